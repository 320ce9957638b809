// The pets' saved list, the keeper and the first pet's chest.
#include <gtest/gtest.h>

#include "game/EventsJsonSaver.h"
#include "game/ScenePet.h"
#include "progression/PetChest.h"
#include "progression/PetFixture.h"
#include "progression/PetShopTutorial.h"

namespace progression_test {

using Pets = PetFixture;

// Checks how pet ownership travels between the saved list, the live pets and the keeper, and how
// the first chest changes it. Tests write a file or none, spawn the pets so the saver reads it,
// then compare flags, visibility and the text written back. Records match pets by position, so the
// order of the saver's array matters. Here a pet's state is held as bought, then equipped, the
// reverse of the order in the file.
struct Owned {
    bool buy, equip;
    bool operator==(const Owned&) const = default;
};

TEST_F(Pets, TheFileIsReadRecordByRecordWhateverItHolds) {
    const struct {
        const char* name;
        const char* text;  // null: no file
        std::vector<Owned> expect;  // Orange, Red, Green, Unique
        // Null means the log is not checked for that row, not that it must be empty.
        const char* logged;
    } cases[] = {
        {"no file", nullptr, {{false, false}, {false, false}, {false, false}, {true, false}}, nullptr},
        {"empty object", "{}", {{false, false}, {false, false}, {false, false}, {true, false}}, nullptr},
        {"short", R"({"Items":[{"Pet":"Orange","IsEquip":true,"IsBuy":true}]})",
         {{true, true}, {false, false}, {false, false}, {true, false}}, nullptr},
        {"garbage", "{\"Items\":[{\"Pet\":", {{false, false}, {false, false}, {false, false}, {true, false}},
         "unreadable list text"},
        {"not a list", R"({"Items":7})", {{false, false}, {false, false}, {false, false}, {true, false}},
         "is not an array"},
        {"extra records",
         R"({"Items":[{"IsBuy":true},{"IsBuy":true,"IsEquip":true},{},{},{"IsBuy":true},{"IsEquip":true}]})",
         {{true, false}, {true, true}, {false, false}, {true, false}}, "the extra records are ignored"},
        {"two equipped", R"({"Items":[{"IsBuy":true,"IsEquip":true},{"IsBuy":true,"IsEquip":true}]})",
         {{true, true}, {true, false}, {false, false}, {true, false}}, "more than one pet equipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row left on disk; without this the "no file" case would depend
        // on the order of the rows.
        engine::DataFiles::Delete("Pets");
        if (c.text) WriteFile(c.text);
        // Cleared just before loading, so a match below comes from this row's file.
        log.Clear();
        SpawnFour();
        const std::vector<Owned> got{{orange->IsBuy, orange->IsEquip}, {red->IsBuy, red->IsEquip},
                                     {green->IsBuy, green->IsEquip}, {unique->IsBuy, unique->IsEquip}};
        EXPECT_EQ(got, c.expect);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // Only the equipped pet is shown, and it is the keeper's active pet.
        int shown = 0;
        for (Pet* p : {orange, red, green, unique}) {
            EXPECT_EQ(p->gameObject()->activeSelf(), p->IsEquip) << p->gameObject()->name();
            shown += p->gameObject()->activeSelf();
            if (p->IsEquip) {
                EXPECT_EQ(keeper->ActivePet(), p);
            }
        }
        // Zero is valid too: most rows equip nobody, and then the active pet is not checked.
        EXPECT_LE(shown, 1);
        // Destroyed at once rather than at the end of a frame, so the next row does not spawn
        // beside the old pets. The saver shares the keeper's object and goes with it.
        for (Pet* p : {orange, red, green, unique}) engine::Object::DestroyImmediate(p->gameObject());
        engine::Object::DestroyImmediate(keeper->gameObject());
    }
}

TEST_F(Pets, TheFileRoundTripsOneRecordPerPetInSaverOrder) {
    SpawnFour();
    // The flags are set directly, without equipping through the keeper: the saver writes what the
    // pets hold at that moment.
    red->IsBuy = red->IsEquip = true;
    saver->SavePets();
    // The whole text is compared, which pins the key order, the record order and the use of
    // _namePet, as in "Red_Dragon". Unique is bought although no file was written.
    EXPECT_EQ(ReadFile(), R"({"Items":[{"Pet":"Orange","IsEquip":false,"IsBuy":false},)"
                          R"({"Pet":"Red_Dragon","IsEquip":true,"IsBuy":true},)"
                          R"({"Pet":"Green","IsEquip":false,"IsBuy":false},)"
                          R"({"Pet":"Unique","IsEquip":false,"IsBuy":true}]})");
    // Written again on the shared save event, on pause and on quit.
    green->IsBuy = true;
    EventsJsonSaver::CallOnSave();
    EXPECT_NE(ReadFile().find(R"({"Pet":"Green","IsEquip":false,"IsBuy":true})"), std::string::npos);
    orange->IsBuy = true;
    world->SendApplicationPause(true);
    EXPECT_NE(ReadFile().find(R"({"Pet":"Orange","IsEquip":false,"IsBuy":true})"), std::string::npos);
    // A pet object already gone keeps what the file said of it.
    engine::Object::DestroyImmediate(red->gameObject());
    world->SendApplicationQuit();
    EXPECT_NE(ReadFile().find(R"({"Pet":"Red_Dragon","IsEquip":true,"IsBuy":true})"), std::string::npos);
}

TEST_F(Pets, TheKeeperAnswersForMissingKindsWithNone) {
    orange = MakePet(Config(PetType::Orange, "Orange"));
    // The null entry stands for an empty slot in both the keeper's and the saver's arrays.
    Spawn({orange, nullptr});
    EXPECT_EQ(keeper->GetPet(PetType::Purple), nullptr);
    // A number cast to the enum must not be used as an unchecked index; the lookup answers null as
    // it does for an absent kind.
    EXPECT_EQ(keeper->GetPet(static_cast<PetType>(42)), nullptr);
    EXPECT_EQ(keeper->GetPet(PetType::Orange), orange);
    keeper->SetActivePetInShop();
    EXPECT_EQ(keeper->ActivePet(), nullptr) << "no pet shown";
    // The keeper is found even when no pet is active, so callers have to handle a null transform.
    EXPECT_EQ(ScenePet::Find(), keeper);
    EXPECT_EQ(keeper->ActivePetTransform(), nullptr);
    // Nothing to compare here: the call has to get through without an active pet.
    keeper->PetToStartPosition();
    saver->SavePets();
    // The empty slot is written as a "Default" record instead of being skipped, which keeps one
    // record per slot.
    EXPECT_EQ(ReadFile(), R"({"Items":[{"Pet":"Orange","IsEquip":false,"IsBuy":false},)"
                          R"({"Pet":"Default","IsEquip":false,"IsBuy":false}]})");
}

class FirstPetChest : public PetFixture {
protected:
    // Starts the release without running a step, so checks right after it see just the immediate
    // effects; the timed part needs RunSeconds.
    PetChest* Release(engine::Vector3 at) {
        auto* o = Make("PetChest");
        o->transform()->SetPosition(at);
        auto* chest = o->AddComponent<PetChest>();
        chest->StartMoveObject(false);
        return chest;
    }
    // Reads all four pointers, so it needs SpawnFour first: a test that spawns fewer pets leaves
    // some of them null.
    int Equipped() const {
        int n = 0;
        for (Pet* p : {orange, red, green, unique}) n += p->IsEquip;
        return n;
    }
};

TEST_F(FirstPetChest, ReleasesTheOrangePetAtTheChestAndSavesAtOnce) {
    flags->SetIsHaveShopPet(true);
    // The mask has to exist before SpawnFour, whose single step is when it hides.
    auto* mask = Make("Mask");
    mask->AddComponent<PetShopTutorial>();
    SpawnFour();
    ASSERT_FALSE(mask->activeSelf()) << "the mask hides when the scene starts";
    PetChest* chest = Release({4, 0, 2});
    EXPECT_TRUE(InventoryController::Pet.Value());
    EXPECT_EQ(keeper->ActivePet(), orange);
    EXPECT_TRUE(orange->IsEquip && orange->IsBuy && orange->gameObject()->activeSelf());
    // The pet appears one unit above the chest and a third of a unit nearer on z: from (4, 0, 2)
    // to (4, 1, 1.667).
    EXPECT_NEAR(engine::Vector3::Distance(orange->transform()->position(), {4, 1, 2 - 1.0f / 3.0f}), 0, 1e-4);
    EXPECT_NEAR(chest->transform()->position().y, -1, 1e-5) << "the chest sinks one unit";
    // Already on disk before any step has run, so leaving during the show keeps the pet.
    EXPECT_NE(ReadFile().find(R"({"Pet":"Orange","IsEquip":true,"IsBuy":true})"), std::string::npos);

    auto* movement = orange->Movement();
    auto* model = movement->Model.get();
    EXPECT_FALSE(movement->IsActiveMovement);
    EXPECT_TRUE(movement->IsStartSpawnMovement);
    // The model starts the show at scale 2 and has grown to 3 by 2.4 s.
    EXPECT_EQ(model->localScale(), engine::Vector3::one() * 2.0f);
    RunSeconds(1.0f);
    EXPECT_NEAR(engine::Vector3::Distance(orange->transform()->position(), {4, 1, 2 - 1.0f / 3.0f}), 0, 1e-4)
        << "the pet holds at the chest while it shows up";
    // At 2.4 s in total, flight is on again. The spawn flag is cleared later, by 2.9 s, so the two
    // flags overlap for a while.
    RunSeconds(1.4f);
    EXPECT_EQ(model->localScale(), engine::Vector3::one() * 3.0f);
    EXPECT_TRUE(movement->IsActiveMovement);
    RunSeconds(0.5f);
    EXPECT_FALSE(movement->IsStartSpawnMovement);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    EXPECT_TRUE(mask->activeSelf()) << "the shop tutorial points at the shop";
}

TEST_F(FirstPetChest, LeavesOnlyTheOrangePetEquippedAfterAResetOrCohortChange) {
    // The save record says no pet was granted, but the pets file still has Red equipped.
    WriteFile(R"({"Items":[{},{"IsBuy":true,"IsEquip":true},{"IsBuy":true}]})");
    SpawnFour();
    ASSERT_TRUE(red->gameObject()->activeSelf());
    Release({0, 0, 0});
    // Counts the flags rather than the shown objects, since a second equipped flag would be saved
    // and come back at the next start.
    EXPECT_EQ(Equipped(), 1);
    EXPECT_TRUE(orange->IsEquip);
    EXPECT_FALSE(red->gameObject()->activeSelf()) << "one pet flies";
    EXPECT_TRUE(red->IsBuy) << "owned pets stay owned";
    EXPECT_NE(ReadFile().find(R"({"Pet":"Red_Dragon","IsEquip":false,"IsBuy":true})"), std::string::npos);
    // Restarting: the Orange pet is shown when the scene starts, every other pet is hidden.
    for (Pet* p : {orange, red, green, unique}) engine::Object::DestroyImmediate(p->gameObject());
    engine::Object::DestroyImmediate(keeper->gameObject());
    SpawnFour();
    EXPECT_TRUE(orange->gameObject()->activeSelf());
    EXPECT_EQ(keeper->ActivePet(), orange);
    for (Pet* p : {red, green, unique}) EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(FirstPetChest, WithoutAnOrangePetTheChestLogsAndGoes) {
    red = MakePet(Config(PetType::Red, "Red"));
    // Just Red is in the scene, so the chest's search for the Orange kind comes up empty.
    Spawn({red});
    PetChest* chest = Release({0, 0, 0});
    EXPECT_TRUE(log.Contains("no Orange pet"));
    EXPECT_FALSE(chest->gameObject()->activeSelf());
    // The grant is not recorded when no pet was released.
    EXPECT_FALSE(InventoryController::Pet.Value());
}

}  // namespace progression_test
