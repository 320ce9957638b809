/*
 * Adds to the quest fixture a character that can wear items and a shop to change them in.
 * MakeOutfit wires the renderers, item lists and default materials to a new controller; MakeRow
 * adds shop rows, and OpenShop then lets them start. Lists and materials are owned by the
 * fixture's vectors, while the controller and shop pointers refer to objects in the scene. Objects
 * are filled in while inactive, so their components go active with their fields set.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/InventoryController.h"
#include "progression/AllObjectOfBodyPart.h"
#include "progression/BuffShower.h"
#include "progression/QuestFixture.h"
#include "progression/SkinChangerBelt.h"
#include "progression/SkinChangerBody.h"
#include "progression/SkinChangerCap.h"
#include "progression/SkinChangerController.h"
#include "progression/SkinChangerGlass.h"
#include "progression/SkinChangerItemController.h"
#include "progression/SkinChangerSneakers.h"
#include "progression/VisualCostSkinItem.h"

namespace progression_test {

// The character's five part renderers, the outfit controller with its item lists (materials made in
// code, prices given per item), and shop rows on demand.
class SkinFixture : public QuestFixture {
public:
    void SetUp() override {
        QuestFixture::SetUp();
        // Gems is static and would carry counts over from another test. Three entries give gem
        // kinds 0 to 2 a place.
        InventoryController::Gems.SetValue({0, 0, 0});
    }

    // Item list of a part: item i costs `prices[i]`; item 0 is free whatever is given.
    AllObjectOfBodyPart* List(const std::string& name, std::vector<std::vector<PairCostSkinItem>> prices) {
        // The reference is good only until `lists` grows again, but the object behind the
        // unique_ptr does not move, so the returned pointer stays valid.
        auto& list = lists.emplace_back(std::make_unique<AllObjectOfBodyPart>());
        list->Name = name;
        for (size_t i = 0; i < prices.size(); ++i) {
            auto& m = materials.emplace_back(std::make_unique<engine::Material>());
            m->SetName(name + std::to_string(i));
            // The material is named part plus index, such as "cap2", so a test can tell by name
            // which item is worn. The price given for item 0 is dropped.
            list->items.push_back({m.get(), i == 0 ? std::vector<PairCostSkinItem>{} : prices[i]});
        }
        return list.get();
    }
    // The same single price for each item: Priced(3) passed to List gives a free item 0 and items
    // 1 and 2 at 10.
    static std::vector<std::vector<PairCostSkinItem>> Priced(int count, std::uint32_t gems = 10) {
        return std::vector<std::vector<PairCostSkinItem>>(static_cast<size_t>(count), {{0, gems}});
    }
    engine::Material* Default(const std::string& name) {
        auto& m = materials.emplace_back(std::make_unique<engine::Material>());
        m->SetName(name);
        return m.get();
    }

    // The controller with 3 caps, 4 glasses, 5 belts, 7 sneakers and 7 bodies unless lists are given.
    // A controller made before is destroyed first, so the scene holds one.
    SkinChangerController* MakeOutfit() {
        // Pointers to the previous controller are dead after this, so callers must fetch what they
        // need from `outfit` again.
        if (outfit) engine::Object::DestroyImmediate(outfit->gameObject());
        auto* o = Make("Character");
        o->SetActive(false);
        outfit = o->AddComponent<SkinChangerController>();
        outfit->cap = Make("Cap")->AddComponent<engine::MeshRenderer>();
        outfit->glass = Make("Glass")->AddComponent<engine::MeshRenderer>();
        outfit->belt = Make("Belt")->AddComponent<engine::MeshRenderer>();
        for (int i = 0; i < 2; ++i) outfit->sneakers.emplace_back(Make("Sneaker")->AddComponent<engine::MeshRenderer>());
        outfit->body = Make("Body")->AddComponent<engine::SkinnedMeshRenderer>();
        // A test that wants its own caps sets capList before the call. The lists are made anew
        // each time, and earlier ones stay in `lists` until the fixture ends.
        outfit->capSkins = capList ? capList : List("cap", Priced(3));
        outfit->glassSkins = List("glass", Priced(4));
        outfit->beltSkins = List("belt", Priced(5));
        outfit->sneakersSkins = List("sneakers", Priced(7));
        outfit->bodySkins = List("body", Priced(7));
        outfit->defaultMaterialCap = Default("defaultCap");
        outfit->defaultMaterialGlass = Default("defaultGlass");
        outfit->defaultMaterialBelt = Default("defaultBelt");
        outfit->defaultMaterialSneakers = Default("defaultSneakers");
        outfit->defaultMaterialBody = Default("defaultBody");
        // Activated last, when the renderers, lists and default materials are in place.
        o->SetActive(true);
        return outfit;
    }

    // Gives "" for a null renderer or one without a material, so tests can compare names without
    // checking first.
    std::string MaterialName(engine::Renderer* r) const {
        return r && r->sharedMaterial() ? r->sharedMaterial()->name() : "";
    }

    // A shop row of kind Row with six price widgets and a bonus label; the shop controller holds every row.
    template <class Row>
    Row* MakeRow() {
        // One shop serves all rows of a test and stays closed until OpenShop, so rows added before
        // that do not start half wired.
        if (!shop) {
            auto* s = Make("Shop");
            s->SetActive(false);
            shop = s->AddComponent<SkinChangerItemController>();
            shopObject = s;
        }
        auto* o = Make("Row");
        // Parented before the row component is added, so a row made under a closed shop stays
        // inactive while its fields are set.
        o->transform()->SetParent(shopObject->transform(), false);
        auto* row = o->AddComponent<Row>();
        row->counterSkin = Make("Counter")->AddComponent<engine::Text>();
        row->openButton = Make("Buy")->AddComponent<engine::Button>();
        row->setButton = Make("Set")->AddComponent<engine::Button>();
        auto* widget = Make("Price");
        widget->SetActive(false);
        auto* cost = widget->AddComponent<VisualCostSkinItem>();
        auto* text = Make("PriceText");
        text->transform()->SetParent(widget->transform(), false);
        cost->cost = text->AddComponent<engine::Text>();
        auto* gem = Make("PriceGem");
        gem->transform()->SetParent(widget->transform(), false);
        cost->gem = gem->AddComponent<engine::Image>();
        row->visualCostSkinItem = cost;
        row->parentVisualCost = Make("Prices")->transform();
        // On the same object as the row, where tests find it through GetComponent.
        auto* label = o->AddComponent<BuffShower>();
        auto* icon = Make("BuffIcon");
        label->_imageBuff = icon->AddComponent<engine::Image>();
        label->_buffValueText = Make("BuffText")->AddComponent<engine::Text>();
        for (int i = 0; i < 6; ++i) label->_spritesBuffs.emplace_back();
        shop->items.emplace_back(row);
        return row;
    }
    // Opens the shop (rows start on the next frame).
    void OpenShop() {
        // Needs at least one MakeRow before it, since that creates shopObject. If the shop is
        // already open, the step still lets newly added rows start.
        shopObject->SetActive(true);
        Step();
    }
    // Like OpenShop, this relies on a shop made by MakeRow.
    void CloseShop() { shopObject->SetActive(false); }

    static std::string Stored() { return engine::PlayerPrefs::GetString(SkinChangerController::keySkin); }

    SkinChangerController* outfit = nullptr;
    SkinChangerItemController* shop = nullptr;
    engine::GameObject* shopObject = nullptr;
    // Not owned here; a list made with List() lives long enough, as `lists` holds it.
    AllObjectOfBodyPart* capList = nullptr;
    std::vector<std::unique_ptr<AllObjectOfBodyPart>> lists;
    // Renderers and item lists hold plain pointers to these, so entries are added but not removed
    // during a test.
    std::vector<std::unique_ptr<engine::Material>> materials;
};

}  // namespace progression_test
