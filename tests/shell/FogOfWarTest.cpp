/*
 * Follows the map fog through its life: the spawner builds the texture or restores it from
 * PlayerPrefs, the map controller clears discs around the character below ground, and a focus loss
 * stores the result for the next GetFog. GetFog also publishes the map limits as static values.
 * SetUp prepares the player and spawner, MakeMap then fetches the fog and starts the map, and
 * MoveTo causes reveals. Texture rows count from the bottom while the tests count depth from the
 * top, so reads flip the row.
 */
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameCoreFixture.h"
#include "shell/FogItemController.h"
#include "shell/FogOfWarSpawn.h"
#include "shell/FogPlayerController.h"
#include "shell/MapFogController.h"
#include "game/OnPlayerTrigger.h"
#include "toolkit/Helper.h"

namespace shell_test {

// A map 20 units wide (x -10 to 10) and 10 deep at 4 fog pixels per unit: an 80 x 40 fog.
class FogOfWar : public game_test::GameCoreFixture {
protected:
    // The player starts at y = 5, above the top barrier at 0, so nothing is revealed until a test
    // moves it below ground.
    void SetUp() override {
        GameCoreFixture::SetUp();
        flags->isMapEnabled = true;
        player = MakeFloatingPlayer({0, 5, 0});
        spawn = Make("Level")->AddComponent<FogOfWarSpawn>();
        spawn->qualityOneUnit = 4;
        spawn->defaultColor = engine::Color::black();
        spawn->leftCameraBarrier = -10;
        spawn->rightCameraBarrier = 10;
        spawn->topCameraBarrier = 0;
        spawn->bottomCameraBarrier = -10;
    }
    // The map screen showing the spawner's fog; set up one frame after its start.
    MapFogController* MakeMap(float fadeRadius = 2) {
        // Kept off until the image, target and camera are wired, because the map's set-up reads
        // them.
        auto* o = Make("Map");
        o->SetActive(false);
        map = o->AddComponent<MapFogController>();
        map->fadeRadius = fadeRadius;
        button = Make("MapButton");
        map->mapButton = button;
        auto* imageObject = Make("Fog");
        imageObject->AddComponent<engine::RectTransform>();
        image = imageObject->AddComponent<engine::RawImage>();
        // The fog must be in the image before the map starts, since the controller takes its
        // texture from there.
        image->texture = spawn->GetFog();
        map->rawImage = image;
        auto* target = Make("Target")->AddComponent<engine::RectTransform>();
        target->sizeDelta = {400, 200};
        map->parentRectTransform = target;
        auto* camera = Make("MapCamera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        map->mapSliderCamera = camera;
        o->SetActive(true);
        Step(2);
        return map;
    }
    // The step after the placement lets the map see the new position; without it no reveal could
    // happen.
    void MoveTo(engine::Vector3 at) {
        player->transform()->SetPosition(at);
        Step(1);
    }
    // Whether the fog is cleared at column i and depth j (depth counted down from the top row).
    bool Clear(int i, int j) const { return map->fog->GetPixel32(i, map->fogHeight - 1 - j).a == 0; }
    // A pixel is cleared when its alpha is 0, whatever its colour.
    int ClearCount() const {
        int n = 0;
        for (const auto& p : map->fog->GetPixels32()) n += p.a == 0;
        return n;
    }

    PlayerController* player = nullptr;
    FogOfWarSpawn* spawn = nullptr;
    // Stays null until MakeMap runs, so Clear and ClearCount may only be used after it.
    MapFogController* map = nullptr;
    engine::GameObject* button = nullptr;
    engine::RawImage* image = nullptr;
};

TEST_F(FogOfWar, AFreshFogCoversTheMapAndSetsTheLimits) {
    // The two offsets work apart: this one pulls each published limit inward by 1, such as -10 to
    // -9, while offsetTextureFog only enlarges the texture.
    spawn->offset = 1;
    spawn->offsetTextureFog = 0.5f;
    engine::Texture2D* fog = spawn->GetFog();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->width(), 84);   // 4 × (20 + 2 × 0.5)
    EXPECT_EQ(fog->height(), 42);  // 4 × |−10 − 0.5|
    EXPECT_TRUE(log.Contains("Size: 84 x 42"));
    EXPECT_EQ(fog->name(), "Fog");
    EXPECT_EQ(fog->filterMode, engine::FilterMode::Trilinear);
    EXPECT_EQ(fog->GetPixel32(0, 0), engine::Color32(0, 0, 0, 255));
    EXPECT_EQ(fog->GetPixel32(83, 41), engine::Color32(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(FogOfWarSpawn::LeftCameraBarrier, -9);
    EXPECT_FLOAT_EQ(FogOfWarSpawn::RightCameraBarrier, 9);
    EXPECT_FLOAT_EQ(FogOfWarSpawn::TopCameraBarrier, -1);
    EXPECT_FLOAT_EQ(FogOfWarSpawn::BottomCameraBarrier, -9);
    EXPECT_FLOAT_EQ(FogOfWarSpawn::QualityOneUnit, 4);
}

TEST_F(FogOfWar, AStoredTextThatIsNotAnImageGivesAFreshFog) {
    // Covers text that fails to decode and text that decodes to bytes which are no image; either
    // way the result is a full 80 x 40 fog.
    for (const std::string stored : {"", "not base64 !!", "AAAA"}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetString(FogOfWarSpawn::mapTag, stored);
        engine::Texture2D* fog = spawn->GetFog();
        ASSERT_NE(fog, nullptr);
        EXPECT_EQ(fog->width(), 80);
        EXPECT_EQ(fog->height(), 40);
    }
}

TEST_F(FogOfWar, SizesOutOfRangeAreRefusedWithoutACrash) {
    // The product is far beyond the int range, where a float conversion is undefined, so the size
    // must be checked first. Callers still get a texture object, but one with no pixels.
    spawn->qualityOneUnit = 1e30f;
    engine::Texture2D* fog = spawn->GetFog();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->width() * fog->height(), 0);
    spawn->qualityOneUnit = -4;
    fog = spawn->GetFog();
    EXPECT_EQ(fog->width() * fog->height(), 0);
}

TEST_F(FogOfWar, WithTheMapOffTheButtonIsHiddenAndNothingClears) {
    flags->isMapEnabled = false;
    MakeMap();
    EXPECT_FALSE(button->activeSelf());
    MoveTo({0, -5, 0});
    MoveTo({3, -6, 0});
    // The controller never takes hold of the texture while the map is off, so Clear can't be used
    // here and the image's pixels are read directly.
    EXPECT_FALSE(map->fog);
    for (const auto& p : image->texture->GetPixels32()) ASSERT_EQ(p.a, 255);
}

TEST_F(FogOfWar, SetUpReadsTheFogAndSizesTheImage) {
    MakeMap();
    // The same texture, not a copy: pixels cleared by the controller show in the image directly.
    ASSERT_EQ(map->fog.get(), image->texture.get());
    EXPECT_EQ(map->fogWidth, 80);
    EXPECT_EQ(map->fogHeight, 40);
    // The fade radius of 2 units times 4 pixels per unit.
    EXPECT_FLOAT_EQ(map->maxRadius, 8);
    // s = 400 / (2 × 5) / 4 = 10
    EXPECT_EQ(image->rectTransform()->sizeDelta, (engine::Vector2{800, 400}));
}

TEST_F(FogOfWar, RevealsADiscBelowGroundOnceTheCharacterMovedFarEnough) {
    MakeMap();
    EXPECT_EQ(ClearCount(), 0) << "on the base nothing clears";
    MoveTo({0, -5, 0});
    // Centre column 0 × 4 + 40, depth 20; radius 8 pixels.
    EXPECT_TRUE(Clear(40, 20));
    // The edge is exclusive: 7 pixels from the centre is cleared, 8 is not.
    EXPECT_TRUE(Clear(47, 20));
    EXPECT_FALSE(Clear(48, 20));
    EXPECT_TRUE(Clear(40, 13));
    EXPECT_FALSE(Clear(40, 12));
    // Offset by 6 on both axes, the squared distance is 72, more than the 64 of radius 8.
    EXPECT_FALSE(Clear(46, 26)) << "outside the disc though inside its box";
    EXPECT_TRUE(log.Contains("Change texture!\nNew Position:40 x 20"));
    const int first = ClearCount();

    MoveTo({0.4f, -5, 0});
    EXPECT_EQ(ClearCount(), first) << "within 0.5 units of the last reveal";
    // The new centre is column 2 × 4 + 40 = 48, so column 55 lies 7 pixels away and is now
    // cleared.
    MoveTo({2, -5, 0});
    EXPECT_GT(ClearCount(), first);
    EXPECT_TRUE(Clear(55, 20));
}

TEST_F(FogOfWar, RevealsAtTheEdgesStayInsideTheTexture) {
    MakeMap();
    // (-9.9 + 10) × 4 = 0.4 drops to column 0, and 0.1 × 4 = 0.4 to depth 0. Most of the disc
    // falls outside the texture and has to be cut off.
    MoveTo({-9.9f, -0.1f, 0});  // column 0, depth 0: the top row
    EXPECT_TRUE(Clear(0, 0));
    EXPECT_TRUE(Clear(7, 0));
    EXPECT_FALSE(Clear(8, 0));
    MoveTo({9.9f, -9.9f, 0});  // column 79, depth 39: the bottom-right corner
    EXPECT_TRUE(Clear(79, 39));
    EXPECT_TRUE(Clear(72, 39));
    MoveTo({12, -5, 0});  // past the right limit: a secret floor, nothing clears
    // This pixel is 19 rows above the previous reveal, out of its reach, so only a reveal from the
    // secret floor could have cleared it.
    EXPECT_FALSE(Clear(79, 20));
}

TEST_F(FogOfWar, AHugeRadiusClearsTheWholeFogAndNoMore) {
    // The pixel box around the character must be limited to the texture before the radius becomes
    // loop bounds.
    MakeMap(1e30f);
    MoveTo({0, -5, 0});
    EXPECT_EQ(ClearCount(), 80 * 40);
}

TEST_F(FogOfWar, TheFogSurvivesARestartOfTheSameIsland) {
    MakeMap();
    MoveTo({0, -5, 0});
    // Losing focus is what writes the fog to PlayerPrefs.
    world->SendApplicationFocus(false);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(FogOfWarSpawn::mapTag));
    // Column 20 is 20 pixels from the first reveal, beyond its radius of 8, so the two discs can
    // be told apart in the restored fog.
    MoveTo({-5, -5, 0});  // after the last focus loss: not kept

    // Reads the stored image back, standing in for the next start of the game.
    engine::Texture2D* again = spawn->GetFog();
    EXPECT_EQ(again->width(), 80);
    EXPECT_EQ(again->GetPixel32(40, 40 - 1 - 20).a, 0);
    EXPECT_EQ(again->GetPixel32(20, 40 - 1 - 20).a, 255);
}

TEST_F(FogOfWar, StartingInASecretFloorMakesTheMapButtonUnusable) {
    int raised = 0;
    // Weights the two values differently, so a total of 1 means exactly one event, and that it
    // carried false.
    EventManager::OnEnterSecretMine.AddListener([&](bool value) { raised += value ? 100 : 1; });
    // x = 15 is past the right barrier at 10, and it is set before the map starts because the
    // check under test belongs to its set-up.
    player->transform()->SetPosition({15, -5, 0});
    MakeMap();
    EXPECT_EQ(raised, 1);
}

TEST_F(FogOfWar, FogPiecesVanishAndTheFollowerKeepsItsOffset) {
    auto* piece = Make("FogPiece");
    auto* trigger = piece->AddComponent<OnPlayerTrigger>();
    piece->AddComponent<FogItemController>()->trigger = trigger;
    auto* follower = Make("Follower")->AddComponent<FogPlayerController>();
    follower->offsetFollowPlayer = {0, 2, -3};
    // Lets both components start, so the fog piece is listening before the trigger reports.
    Step(1);
    trigger->OnTriggerExit(player->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(piece->activeSelf()) << "a leave report carries no collider";
    trigger->OnTriggerEnter(player->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(piece->activeSelf());

    // The follower should end at the player's position plus its offset: (4, -1, 0) + (0, 2, -3) =
    // (4, 1, -3).
    player->transform()->SetPosition({4, -1, 0});
    RunFor(0.1f);
    EXPECT_EQ(follower->transform()->position(), (engine::Vector3{4, 1, -3}));
}

}  // namespace shell_test
