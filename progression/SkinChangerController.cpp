/*
 * Keeps the character's outfit in step across three places: the stored record, the materials on
 * the renderers and the stat bonuses. The static operations reach the record through the scene's
 * instance, loading it on first use, and fall back to neutral results when there is no instance.
 * Looks, record and bonuses are changed by separate calls, so a caller that wears an item has to
 * combine SetMaterial, SaveNewIndex and ExchangeBuff. At the end, an adapter offers the bonuses
 * and pump events to the rest of the game through the SkinBonuses service.
 */
#include "progression/SkinChangerController.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/DataFiles.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"
#include "game/FeedbackServices.h"

ISLE_TYPE(SkinChangerController) {
    type.Base<engine::Behaviour>()
        .Field("cap", &SkinChangerController::cap)
        .Field("glass", &SkinChangerController::glass)
        .Field("belt", &SkinChangerController::belt)
        .Field("sneakers", &SkinChangerController::sneakers)
        .Field("body", &SkinChangerController::body)
        .Field("capSkins", &SkinChangerController::capSkins)
        .Field("glassSkins", &SkinChangerController::glassSkins)
        .Field("beltSkins", &SkinChangerController::beltSkins)
        .Field("sneakersSkins", &SkinChangerController::sneakersSkins)
        .Field("bodySkins", &SkinChangerController::bodySkins)
        .Field("defaultMaterialCap", &SkinChangerController::defaultMaterialCap)
        .Field("defaultMaterialGlass", &SkinChangerController::defaultMaterialGlass)
        .Field("defaultMaterialBelt", &SkinChangerController::defaultMaterialBelt)
        .Field("defaultMaterialSneakers", &SkinChangerController::defaultMaterialSneakers)
        .Field("defaultMaterialBody", &SkinChangerController::defaultMaterialBody);
}

using engine::PlayerPrefs;

void SkinChangerController::InitSkins() {
    savedData = LoadSavedData();
    // Set before the visuals are restored, because Record would otherwise read the stored data a
    // second time.
    isLoaded = true;
    ReturnToSavedSkinVisual();
    UpdateBuff();
}

// Reports through `fresh` whether the result was made up here, which LoadSavedData uses to decide
// on writing it. The flag starts as true and is cleared only after a successful parse.
SkinCharacterDTO SkinChangerController::GetSavedData(bool* fresh) const {
    if (fresh) *fresh = true;
    SkinCharacterDTO data;
    if (PlayerPrefs::HasKey(keySkin)) {
        std::string error;
        const std::string text = PlayerPrefs::GetString(keySkin);
        if (engine::JsonRecord::FromJsonOverwrite(text, data, &error)) {
            if (fresh) *fresh = false;
            return data;
        }
        // Kept aside: the free items are written over it below.
        engine::DataFiles::KeepAside(keySkin, text, std::string("SkinChangerController: stored \"") + keySkin +
                                                        "\" is unreadable (" + error + "), starting with the free items");
        // A failed parse may have filled some of the fields, so the defaults are restored before
        // the flags are added.
        data = SkinCharacterDTO{};
    }
    for (SkinPart part : kSkinPartsDressOrder) {
        const AllObjectOfBodyPart* list = Skins(part);
        // A new record already holds the flag of item 0, so the loop starts at 1: a list of 4
        // items adds three unowned flags, and a part without a list adds none.
        const int count = list ? list->Count() : 1;
        for (int i = 1; i < count; ++i) data.Opened(part).push_back(false);
    }
    return data;
}

SkinCharacterDTO SkinChangerController::LoadSavedData() {
    bool fresh = false;
    SkinCharacterDTO data = GetSavedData(&fresh);
    // A record that was read successfully is not rewritten.
    if (fresh) SaveData(data);
    return data;
}

void SkinChangerController::SaveData(const SkinCharacterDTO& data) {
    PlayerPrefs::SetString(keySkin, engine::JsonRecord::ToJson(data));
}

void SkinChangerController::UpdateBuff() {
    // Rebuilt from nothing, so applying the outfit again never adds its bonuses twice.
    buffKitSkin = BuffKitSkin{};
    buffSkin = BuffSkin{};
    // The two schemes are tested separately: each one that is off keeps the empty bonuses set
    // above.
    const bool v1 = ABSettings::IsBuffsV1(), v2 = ABSettings::IsBuffsV2();
    for (SkinPart part : kSkinPartsBuffOrder) {
        const int index = savedData.Index(part);
        if (v1) buffKitSkin.GiveBuffSetSkins(index);
        if (v2) buffSkin.GiveBuffSkins(index, static_cast<int>(part));
    }
}

// Moves the bonuses from the old item to the new one without a full rebuild. It leaves savedData
// alone, so the worn index has to be saved separately.
void SkinChangerController::ExchangeBuff(SkinPart part, int previous, int now, bool isWear) {
    if (ABSettings::IsBuffsV1()) {
        // In the first scheme item 6 of any part also carries the pump bonus, which travels by
        // event. Going from 6 to 2 raises the take-back, then adds set item 2 and removes set item
        // 6; going from 2 to 6 exchanges the items first and raises the give event last.
        if (previous == 6) {
            if (isWear && part == SkinPart::Sneakers) engine::Log::Info("Kekekeke");
            eventBuffSkin.CallOnUnGiveOilPump();
        }
        buffKitSkin.GiveBuffSetSkins(now);
        buffKitSkin.PutAwayBuffSetSkins(previous);
        if (now == 6) eventBuffSkin.CallOnGiveOilPump();
    }
    if (ABSettings::IsBuffsV2()) {
        if (part == SkinPart::Cap) {
            // For the cap, the pump bonus is taken back while the old value is still in place and
            // given again once the new one is set, so a listener that reads the bonus sees the
            // matching value each time.
            eventBuffSkin.CallOnUnGiveOilPump();
            buffSkin.GiveBuffSkins(now, static_cast<int>(part));
            eventBuffSkin.CallOnGiveOilPump();
        } else {
            buffSkin.GiveBuffSkins(now, static_cast<int>(part));
        }
    }
}

// The caller names the stat by a pointer to member, so one function serves every float field of
// the outfit bonuses.
float SkinChangerController::OutfitBonus(float BuffKitSkin::*stat) {
    const SkinChangerController* c = Instance();
    return c ? c->buffKitSkin.*stat : 0.0f;
}

float SkinChangerController::PartBonus(float BuffSkin::*stat) {
    const SkinChangerController* c = Instance();
    return c ? c->buffSkin.*stat : 0.0f;
}

// Only looks at the flag and, unlike Record, never starts a load itself.
bool SkinChangerController::IsCompletedLoadInstance() {
    const SkinChangerController* c = Instance();
    return c && c->isLoaded;
}

// Dresses the character from the record, which drops any look that was put on with SetMaterial but
// not saved.
void SkinChangerController::ReturnToSavedSkinVisual() {
    const SkinCharacterDTO* data = Record();
    if (!data) return;
    for (SkinPart part : kSkinPartsDressOrder) SetMaterial(part, data->Index(part));
}

namespace {

// Pointers to members, so the table below can be a constant shared by all instances and applied to
// whichever controller asks.
struct PartLooks {
    engine::Ptr<AllObjectOfBodyPart> SkinChangerController::*skins;
    engine::Ptr<engine::Material> SkinChangerController::*defaultMaterial;
};

// By part number.
const std::array<PartLooks, 5> kPartLooks{{
    {&SkinChangerController::capSkins, &SkinChangerController::defaultMaterialCap},
    {&SkinChangerController::glassSkins, &SkinChangerController::defaultMaterialGlass},
    {&SkinChangerController::bodySkins, &SkinChangerController::defaultMaterialBody},
    {&SkinChangerController::beltSkins, &SkinChangerController::defaultMaterialBelt},
    {&SkinChangerController::sneakersSkins, &SkinChangerController::defaultMaterialSneakers},
}};

}  // namespace

// The part's number is the row index, so the rows of kPartLooks must stay in the numeric order of
// SkinPart. A number past the table makes at() throw std::out_of_range.
AllObjectOfBodyPart* SkinChangerController::Skins(SkinPart part) const {
    return (this->*kPartLooks.at(static_cast<size_t>(part)).skins).get();
}

const engine::Ptr<engine::Material>& SkinChangerController::DefaultMaterial(SkinPart part) const {
    return this->*kPartLooks.at(static_cast<size_t>(part)).defaultMaterial;
}

// Gathers the renderers that show a part, since sneakers have several and the others one. Unset
// references are left out, so callers can use the pointers without a check.
std::vector<engine::Renderer*> SkinChangerController::Renderers(SkinPart part) const {
    std::vector<engine::Renderer*> out;
    auto add = [&out](engine::Renderer* r) {
        if (r) out.push_back(r);
    };
    switch (part) {
        case SkinPart::Cap: add(cap.get()); break;
        case SkinPart::Glass: add(glass.get()); break;
        case SkinPart::Body: add(body.get()); break;
        case SkinPart::Belt: add(belt.get()); break;
        case SkinPart::Sneakers:
            for (const auto& s : sneakers) add(s.get());
            break;
    }
    return out;
}

// Gives access to the live record, loading it if InitSkins has not run yet. The pointer leads into
// the controller, so it must not outlive it, and changes made through it reach storage only with
// SaveData.
SkinCharacterDTO* SkinChangerController::Record() {
    SkinChangerController* c = Instance();
    if (!c) return nullptr;
    if (!c->isLoaded) {
        c->savedData = c->LoadSavedData();
        c->isLoaded = true;
    }
    return &c->savedData;
}

// False means the renderer was left untouched, and the caller has to choose a material itself.
bool SkinChangerController::TryDefaultSkin(engine::Renderer* mesh, const engine::Ptr<engine::Material>& defaultMaterial) {
    if (!mesh || !ABSettings::IsDefaultSkin()) return false;
    mesh->SetMaterial(defaultMaterial);
    return true;
}

// Changes only the look, so an item can be shown without being owned or saved. An index missing
// from the list leaves the current material in place.
void SkinChangerController::SetMaterial(SkinPart part, int index) {
    const SkinChangerController* c = Instance();
    if (!c) return;
    const AllObjectOfBodyPart* list = c->Skins(part);
    if (!list || !list->Has(index)) {
        engine::Log::Warning("SkinChangerController: part " + std::to_string(static_cast<int>(part)) + " has no item " +
                             std::to_string(index) + "; its look is kept");
        return;
    }
    for (engine::Renderer* r : c->Renderers(part)) {
        // Item 0 takes the default material when that setting is on; otherwise it falls through to
        // the first entry of the list like any other item.
        if (index == 0 && TryDefaultSkin(r, c->DefaultMaterial(part))) continue;
        r->SetMaterial(list->Item(index).material);
    }
}

void SkinChangerController::SaveNewIndex(SkinPart part, int index) {
    SkinCharacterDTO* data = Record();
    if (!data) return;
    if (index < 0) {
        engine::Log::Warning("SkinChangerController: no item " + std::to_string(index) + " to save");
        return;
    }
    // With 4 flags and index 6 the vector grows to 7: items 4 and 5 stay unowned, and 6 is marked
    // owned below.
    std::vector<bool>& opened = data->Opened(part);
    // An item added after the record was made gets its flag now.
    if (static_cast<size_t>(index) >= opened.size()) opened.resize(static_cast<size_t>(index) + 1, false);
    data->Index(part) = index;
    opened[static_cast<size_t>(index)] = true;
    SaveData(*data);
}

// Item 0 counts as owned even without a controller. An index past the stored flags, such as an
// item added after the record was made, counts as not owned.
bool SkinChangerController::GetOpenItem(SkinPart part, int index) {
    if (index == 0) return true;
    const SkinCharacterDTO* data = Record();
    if (!data || index < 0) return false;
    const std::vector<bool>& opened = data->Opened(part);
    return static_cast<size_t>(index) < opened.size() && opened[static_cast<size_t>(index)];
}

bool SkinChangerController::IsItemSet(SkinPart part, int index) {
    const SkinCharacterDTO* data = Record();
    return data && data->Index(part) == index;
}

// Counts the entries of the item list, not the stored flags, so it needs no loaded record.
int SkinChangerController::GetCountMaterials(SkinPart part) {
    const SkinChangerController* c = Instance();
    const AllObjectOfBodyPart* list = c ? c->Skins(part) : nullptr;
    return list ? list->Count() : 0;
}

// Without a controller the result is 0, which is also the index of the first item.
int SkinChangerController::GetCurrentMaterials(SkinPart part) {
    const SkinCharacterDTO* data = Record();
    return data ? data->Index(part) : 0;
}

std::vector<bool> SkinChangerController::GetOpenedItems(SkinPart part) {
    const SkinCharacterDTO* data = Record();
    return data ? data->Opened(part) : std::vector<bool>{};
}

namespace {

// The skins' side of the bonuses the game and the economy ask for.
class SkinChangerBonuses final : public SkinBonuses {
public:
    float Outfit(SkinBuff buff) const override {
        const auto stat = OutfitStat(buff);
        // A null member pointer means that this scheme has no such bonus, which reads as 0.
        return stat ? SkinChangerController::OutfitBonus(stat) : 0.0f;
    }
    float Part(SkinBuff buff) const override {
        const auto stat = PartStat(buff);
        return stat ? SkinChangerController::PartBonus(stat) : 0.0f;
    }
    void Init(const engine::Object* owner, std::function<void()> bagChanged) override {
        SkinChangerController* skins = SkinChangerController::Instance();
        if (!skins) return;
        // The listener is attached before InitSkins, so it is in place when the saved outfit is
        // applied. Without a controller the callback is dropped.
        skins->GetEventBuffSkin().OnUpdateBag.AddListener(owner, std::move(bagChanged));
        skins->InitSkins();
    }
    // True only tells that the event was raised, not that anyone was listening.
    bool UpdateBag() override {
        SkinChangerController* skins = SkinChangerController::Instance();
        if (!skins) return false;
        skins->GetEventBuffSkin().CallOnUpdateBag();
        return true;
    }
    // Both callbacks are needed as a pair: ExchangeBuff raises the take-back before a change and
    // the give after it.
    void ListenPumpBonus(const engine::Object* owner, std::function<void()> give, std::function<void()> takeBack) override {
        SkinChangerController* skins = SkinChangerController::Instance();
        if (!skins) return;
        skins->GetEventBuffSkin().OnGiveOilPump.AddListener(owner, std::move(give));
        skins->GetEventBuffSkin().OnUnGiveOilPump.AddListener(owner, std::move(takeBack));
    }

private:
    static float BuffKitSkin::*OutfitStat(SkinBuff buff) {
        switch (buff) {
            case SkinBuff::SpeedMovement: return &BuffKitSkin::BuffSpeedMovementValue;
            case SkinBuff::PowerDig: return &BuffKitSkin::BuffPowerDigValue;
            case SkinBuff::MoreGems: return &BuffKitSkin::BuffMoreGemsValue;
            case SkinBuff::CapacityBag: return &BuffKitSkin::BuffCapacityBagValue;
            case SkinBuff::CountIncomeMine: return &BuffKitSkin::BuffCountIncomeMineValue;
            case SkinBuff::CountIncomeIdle: return &BuffKitSkin::BuffCountIncomeIdleValue;
            // Oil income exists only in the per-part scheme.
            case SkinBuff::CountIncomeOil: return nullptr;
        }
        return nullptr;
    }
    static float BuffSkin::*PartStat(SkinBuff buff) {
        switch (buff) {
            case SkinBuff::SpeedMovement: return &BuffSkin::BuffSpeedMovementValue;
            case SkinBuff::PowerDig: return &BuffSkin::BuffPowerDigValue;
            case SkinBuff::MoreGems: return &BuffSkin::BuffMoreGemsValue;
            case SkinBuff::CapacityBag: return &BuffSkin::BuffCapacityBagValue;
            case SkinBuff::CountIncomeOil: return &BuffSkin::BuffCountIncomeOilValue;
            // Mine and idle income exist only in the outfit scheme.
            case SkinBuff::CountIncomeMine:
            case SkinBuff::CountIncomeIdle: return nullptr;
        }
        return nullptr;
    }
};

SkinChangerBonuses bonuses;
// Fills the service during static initialization, before main uses it. Objects in one source file
// are initialized in order of definition, so this line has to stay below `bonuses`; the comma
// expression merely supplies a value for the constant.
[[maybe_unused]] const bool filled = (Feedback<SkinBonuses>::Fill(bonuses), true);

}  // namespace
