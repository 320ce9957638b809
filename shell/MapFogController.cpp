/*
 * Clears fog from the map texture along the character's path and sizes the map image to match the
 * map camera. Start keeps Update off until SetUp has read the texture and the FogOfWarSpawn
 * statics, which must be set by then. Update turns the character's position into a pixel column
 * and depth, Reveal clears a disc there, and Save stores the result.
 */
#include "shell/MapFogController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/PlayerController.h"
#include "shell/FogOfWarSpawn.h"
#include "toolkit/Helper.h"

ISLE_TYPE(MapFogController) {
    type.Base<engine::Behaviour>()
        .Field("mapButton", &MapFogController::mapButton)
        .Field("fadeRadius", &MapFogController::fadeRadius)
        .Field("mapSliderCamera", &MapFogController::mapSliderCamera)
        .Field("parentRectTransform", &MapFogController::parentRectTransform)
        .Field("offsetPlayer", &MapFogController::offsetPlayer)
        .Field("rawImage", &MapFogController::rawImage);
}

void MapFogController::Start() {
    SetEnabled(false);
    StartCoroutine(SetUp());
}

engine::Routine MapFogController::SetUp() {
    if (!ABSettings::IsMapEnabled()) {
        if (mapButton) mapButton->SetActive(false);
        co_return;
    }
    // Waits a frame so that other components can first supply the texture, the barriers and the
    // pixel density read below.
    co_await engine::NextFrame{};
    SetEnabled(true);
    fog = rawImage ? rawImage->texture : engine::Ptr<engine::Texture2D>();
    // Lies 10 above ground, so the first position below y = 0 is always more than kRevealStep away
    // and gets revealed.
    lastPlayerPosition = {0, 10};
    fogWidth = fog ? fog->width() : 0;
    fogHeight = fog ? fog->height() : 0;
    // Converts the radius from world units to pixels: 2 units at 4 pixels per unit give 8.
    maxRadius = fadeRadius * FogOfWarSpawn::QualityOneUnit;
    SizeImage();
    const float x = PlayerController::Position().x;
    // A character starting outside the side barriers raises the event with false; Update reveals
    // nothing out there either.
    if (x < FogOfWarSpawn::LeftCameraBarrier || x > FogOfWarSpawn::RightCameraBarrier) EventManager::OnEnterSecretMine.Invoke(false);
}

void MapFogController::SizeImage() {
    if (!rawImage || !parentRectTransform || !mapSliderCamera) return;
    // The camera's view span in fog pixels, matched to the parent's width below. Size 5 at 4
    // pixels per unit gives 40; a parent 400 wide then gives a scale of 10, and a 100 x 200
    // texture is drawn at 1000 x 2000.
    const float view = 2 * mapSliderCamera->orthographicSize * FogOfWarSpawn::QualityOneUnit;
    // Written as a negation so that NaN is rejected along with zero and negative values before the
    // division.
    if (!(view > 0)) return;
    const float s = parentRectTransform->rect().width / view;
    if (auto* rect = rawImage->GetComponent<engine::RectTransform>())
        rect->sizeDelta = {s * static_cast<float>(fogWidth), s * static_cast<float>(fogHeight)};
}

namespace {
// Pixel coordinates far outside any texture stay outside it without overflowing the conversion.
int PixelIndex(float value) {
    constexpr float kFar = 1e6f;
    // NaN would pass through std::clamp, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp(value, -kFar, kFar));
}
}  // namespace

void MapFogController::Update() {
    if (!fog || fogWidth <= 0 || fogHeight <= 0) return;
    const engine::Vector3 character = PlayerController::Position();
    const engine::Vector2 p{character.x, character.y + offsetPlayer};
    if (p.x < FogOfWarSpawn::LeftCameraBarrier || p.x > FogOfWarSpawn::RightCameraBarrier) return;
    // Skips positions at or above ground and small moves. Distance is measured from the last
    // reveal, not the last frame, so slow movement still adds up to a step.
    if (p.y >= 0 || engine::Vector2::Distance(p, lastPlayerPosition) <= kRevealStep) return;
    const float q = FogOfWarSpawn::QualityOneUnit;
    // World x = 0 falls on the middle column: at 4 pixels per unit and width 100, x = -3 gives 50
    // - 12 = 38, and y = -2.5 gives depth 10.
    const int c = PixelIndex(p.x * q + static_cast<float>(fogWidth / 2));
    const int d = PixelIndex(std::abs(p.y * q));
    Reveal(c, d);
    fog->Apply();
    lastPlayerPosition = p;
    engine::Log::Info("Change texture!\nNew Position:" + std::to_string(c) + " x " + std::to_string(d));
}

void MapFogController::Reveal(int c, int d) {
    if (!fog) return;
    // Capping the radius at width plus height keeps the loop bounds small for a huge radius while
    // still reaching each pixel from any centre on the texture. Clipping to the edges then leaves
    // an empty range when the disc lies wholly outside.
    const int reach = PixelIndex(std::ceil(std::min(maxRadius, static_cast<float>(fogWidth + fogHeight))));
    const int left = std::max(0, c - reach), right = std::min(fogWidth - 1, c + reach);
    const int top = std::max(0, d - reach), bottom = std::min(fogHeight - 1, d + reach);
    for (int i = left; i <= right; ++i)
        for (int j = top; j <= bottom; ++j) {
            // The comparison is strict, so a radius of 1 clears only the centre pixel. Depth
            // counts down from the top while texture rows count up, hence the flip: depth 10 in a
            // height of 200 is row 189.
            const float di = static_cast<float>(i - c), dj = static_cast<float>(j - d);
            if (std::abs(di) < maxRadius && std::abs(dj) < maxRadius && std::sqrt(di * di + dj * dj) < maxRadius)
                fog->SetPixel32(i, fogHeight - 1 - j, engine::Color32{});
        }
}

// Without a texture, as before SetUp finishes or with the map disabled, nothing is written and the
// stored fog stays as it was.
void MapFogController::Save() {
    if (fog) Helper::SaveTexture(FogOfWarSpawn::mapTag, *fog);
}

void MapFogController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Save();
}

void MapFogController::OnApplicationQuit() { Save(); }
