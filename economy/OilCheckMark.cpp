/*
 * Mirrors one pump's stock as a short number on a badge and turns the badge red once the pump runs
 * dry. Start copies the pump's present state and subscribes to its events, so later changes arrive
 * without polling. The badge opens when the pump is bought, or straight away if it already is.
 */
#include "economy/OilCheckMark.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "toolkit/Helper.h"

ISLE_TYPE(OilCheckMark) {
    type.Base<engine::Behaviour>()
        .Field("pump", &OilCheckMark::pump)
        .Field("textCount", &OilCheckMark::textCount)
        .Field("greenBackground", &OilCheckMark::greenBackground)
        .Field("redBackground", &OilCheckMark::redBackground);
}

void OilCheckMark::Start() {
    if (!pump) return;
    pump->OnChangeCounOil.AddListener(this, [this](double stock) { ShowStock(stock); });
    if (textCount) textCount->gameObject()->SetActive(false);
    if (!pump->isShowCounterBeforeBuy) gameObject()->SetActive(false);
    // A negative count means the pump has no stock yet, so the full capacity is shown. Otherwise
    // fill times capacity gives the stock: 0.25 of 800 shows 200.
    const bool setUp = pump->CountOil() >= 0;
    const double shown = setUp ? pump->GetNewValue() * pump->MaxCountOil() : pump->MaxCountOil();
    ShowStock(std::trunc(shown));
    if (setUp && pump->GetNewValue() == 0) SetRed();
    pump->OnOilIsNull.AddListener(this, [this](OilPumpTrigger*) { SetRed(); });
    if (pump->IsBought())
        Reveal();
    else
        pump->OnBuyPump.AddListener(this, [this] { Reveal(); });
}

void OilCheckMark::ShowStock(double stock) {
    if (textCount) textCount->text = Helper::ToShortView(stock);
}

void OilCheckMark::SetRed() {
    if (redBackground) redBackground->SetActive(true);
    if (greenBackground) greenBackground->SetActive(false);
}

void OilCheckMark::Reveal() {
    gameObject()->SetActive(true);
    engine::Transform* t = transform();
    const engine::Vector3 s = t->localScale();
    // Only the width starts at zero; after half a second the number is switched on and the badge
    // widens to 1 in 0.25 s.
    t->SetLocalScale({0, s.y, s.z});
    engine::Ptr<OilCheckMark> self(this);
    engine::Tween::DelayedCall(0.5f, [self] {
        if (!self) return;
        if (self->textCount) self->textCount->gameObject()->SetActive(true);
        engine::TweenExt::DOScaleX(self->transform(), 1.0f, 0.25f);
    }).SetLink(this);
}
