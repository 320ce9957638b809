#pragma once
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "progression/AllObjectOfBodyPart.h"
#include "progression/BuffKitSkin.h"
#include "progression/BuffSkin.h"
#include "progression/EventBuffSkin.h"
#include "progression/SkinCharacterDTO.h"
#include "progression/SkinPart.h"
#include "toolkit/Singleton.h"

// Each part's named operations: X(part, material name, item name).
#define ISLE_SKIN_PARTS(X)                \
    X(SkinPart::Cap, Cap, Head)           \
    X(SkinPart::Glass, Glass, Glass)      \
    X(SkinPart::Belt, Belt, Belt)         \
    X(SkinPart::Sneakers, Sneaker, Sneaker) \
    X(SkinPart::Body, Body, Body)

// The character's outfit: the worn and owned items of its five parts (saved under "skinIndexes"),
// their looks on the character, and the stat bonuses of what is worn.
class SkinChangerController : public Singleton<SkinChangerController> {
public:
    static constexpr const char* keySkin = "skinIndexes";

    engine::Ptr<engine::MeshRenderer> cap, glass, belt;
    std::vector<engine::Ptr<engine::MeshRenderer>> sneakers;
    engine::Ptr<engine::SkinnedMeshRenderer> body;
    engine::Ptr<AllObjectOfBodyPart> capSkins, glassSkins, beltSkins, sneakersSkins, bodySkins;
    engine::Ptr<engine::Material> defaultMaterialCap, defaultMaterialGlass, defaultMaterialBelt,
        defaultMaterialSneakers, defaultMaterialBody;
    SkinCharacterDTO savedData;

    // Loads the record, puts the saved items on and applies their bonuses.
    void InitSkins();
    // The stored record; for a missing or unreadable one, a new record (item 0 of every part owned)
    // and `fresh` set. Reads only.
    SkinCharacterDTO GetSavedData(bool* fresh = nullptr) const;
    // The stored record, a new one written first when none could be read.
    SkinCharacterDTO LoadSavedData();
    static void SaveData(const SkinCharacterDTO& data);
    void SaveData() const { SaveData(savedData); }
    // Rebuilds both bonus schemes from the saved outfit.
    void UpdateBuff();
    // Exchanges a part's bonus when `now` replaces `previous` as its worn item; `isWear` for the wear button.
    void ExchangeBuff(SkinPart part, int previous, int now, bool isWear);

    EventBuffSkin& GetEventBuffSkin() { return eventBuffSkin; }
    const BuffKitSkin& GetBuffKitSkin() const { return buffKitSkin; }
    const BuffSkin& GetBuffSkin() const { return buffSkin; }
    // A bonus of the scene's outfit; 0 without a controller.
    static float OutfitBonus(float BuffKitSkin::*stat);
    static float PartBonus(float BuffSkin::*stat);

    static bool IsCompletedLoadInstance();
    static void ReturnToSavedSkinVisual();

    // The part's item list (null when not set).
    AllObjectOfBodyPart* Skins(SkinPart part) const;
    // Puts item `index` of the part on (item 0 shows the part's default look under IsDefaultSkin).
    static void SetMaterial(SkinPart part, int index);
    // Marks the item owned and worn, and writes the record.
    static void SaveNewIndex(SkinPart part, int index);
    static bool GetOpenItem(SkinPart part, int index);
    static bool IsItemSet(SkinPart part, int index);
    static int GetCountMaterials(SkinPart part);
    static int GetCurrentMaterials(SkinPart part);
    // The owned flags of the part (empty without a controller).
    static std::vector<bool> GetOpenedItems(SkinPart part);
    // Gives the renderer the default look when IsDefaultSkin is on; true when it did.
    static bool TryDefaultSkin(engine::Renderer* mesh, const engine::Ptr<engine::Material>& defaultMaterial);

#define ISLE_SKIN_PART_OPS(P, M, I)                                                   \
    static void Set##M##Material(int index) { SetMaterial(P, index); }                \
    static void SaveNewIndexTo##I(int index) { SaveNewIndex(P, index); }              \
    static bool GetOpen##I##Item(int index) { return GetOpenItem(P, index); }         \
    static bool IsThis##I##ItemSet(int index) { return IsItemSet(P, index); }         \
    static int GetCount##M##Materials() { return GetCountMaterials(P); }              \
    static int GetCurrent##M##Materials() { return GetCurrentMaterials(P); }
    ISLE_SKIN_PARTS(ISLE_SKIN_PART_OPS)
#undef ISLE_SKIN_PART_OPS

private:
    std::vector<engine::Renderer*> Renderers(SkinPart part) const;
    const engine::Ptr<engine::Material>& DefaultMaterial(SkinPart part) const;
    static SkinCharacterDTO* Record();

    EventBuffSkin eventBuffSkin;
    BuffKitSkin buffKitSkin;
    BuffSkin buffSkin;
    bool isLoaded = false;
};
