/*
 * Checks how a trigger volume acts on rigid bodies that enter or leave it: changes to drag,
 * velocity and layer, removal at once or after a delay, and the event that reports the body. The
 * fixture builds one volume whose listener fills a list; a test then adjusts the settings or the
 * component, makes a body and calls the enter or exit handler directly. Results are read back from
 * the body, the list, the log and the component's own list of objects awaiting removal. The world
 * is stepped just where a delay or a deferred destroy has to run its course.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "modules/EffectorTrigger.h"
#include "support/WorldFixture.h"

namespace modules_test {

using Addons::Modules::AutoRemoveType;
using Addons::Modules::EffectorTrigger;
using Addons::Modules::EffectorTriggerSettings;

class EffectorTriggerTest : public testing_support::WorldFixture {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr int kBodyLayer = 9;
    static constexpr int kMovedLayer = 10;

    void SetUp() override {
        WorldFixture::SetUp();
        engine::LayerMask::SetLayerName(kMovedLayer, "EffectorTriggerTestMoved");
        // The mask holds one bit per layer, so layer 9 becomes 1 << 9 = 512.
        settings.layerMaskToEffect = 1 << kBodyLayer;
        auto* volume = Make("Volume");
        volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
        trigger = volume->AddComponent<EffectorTrigger>();
        trigger->settings = &settings;
        trigger->TriggerEvent.AddListener([this](engine::Rigidbody* b) { reported.push_back(b); });
    }
    // A body on the handled layer, away from the volume.
    engine::BoxCollider* Body(const std::string& name, int layer = kBodyLayer) {
        auto* go = Make(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({0, 50, 0});
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        // A velocity other than zero, so that a reset can be told from a body that never moved.
        rb->SetVelocity({1, 2, 3});
        return go->AddComponent<engine::BoxCollider>();
    }

    EffectorTriggerSettings settings;
    EffectorTrigger* trigger = nullptr;
    std::vector<engine::Rigidbody*> reported;
};

TEST_F(EffectorTriggerTest, ActsOnABodyOfTheMaskAndReportsIt) {
    settings.changeDrag = true;
    settings.dragToSetOnEvent = 4;
    settings.resetVelocityOnEvent = true;
    settings.changeLayerMask = true;
    settings.layerMaskToSetOnEvent = "EffectorTriggerTestMoved";
    auto* body = Body("Crate");
    trigger->OnTriggerEnter(body);
    trigger->OnTriggerExit(body);  // enter only
    auto* rb = body->attachedRigidbody();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->drag, 4);
    EXPECT_EQ(rb->velocity(), engine::Vector3::zero());
    EXPECT_EQ(body->gameObject()->layer(), kMovedLayer);
    EXPECT_EQ(reported, std::vector<engine::Rigidbody*>{rb});

    // Layer 3 is bit 8, which is not in the mask of 512, so this body must keep its drag and layer
    // and add no report.
    auto* outside = Body("Outside", 3);
    trigger->OnTriggerEnter(outside);
    EXPECT_EQ(outside->attachedRigidbody()->drag, 0);
    EXPECT_EQ(outside->gameObject()->layer(), 3);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(EffectorTriggerTest, ExitSettingActsOnLeaving) {
    settings.useExitEventInsteadOfEnter = true;
    auto* body = Body("Crate");
    trigger->OnTriggerEnter(body);
    EXPECT_TRUE(reported.empty());
    trigger->OnTriggerExit(body);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(EffectorTriggerTest, ScriptableEventWinsOverThePlainOne) {
    Addons::Modules::ScriptableVariables::ScriptableRigidbodyEvent shared;
    std::vector<engine::Rigidbody*> sharedReports;
    shared.Event.AddListener([&](engine::Rigidbody* b) { sharedReports.push_back(b); });
    trigger->useScriptableEvent = true;
    trigger->scriptableRigidbodyEventInvoke = &shared;
    auto* body = Body("Crate");
    trigger->OnTriggerEnter(body);
    EXPECT_EQ(sharedReports, std::vector<engine::Rigidbody*>{body->attachedRigidbody()});
    // The listener on TriggerEvent stays connected, so an empty list proves that the shared event
    // replaces it and is not raised beside it.
    EXPECT_TRUE(reported.empty());
}

TEST_F(EffectorTriggerTest, DelayedRemovalIgnoresTheWaitingObject) {
    settings.autoRemoveType = AutoRemoveType::Disable;
    settings.delayBeforeRemove = 0.1f;
    auto* body = Body("Crate");
    trigger->OnTriggerEnter(body);
    // The second entry comes while the object still waits for removal: it must neither report
    // again nor queue a second removal.
    trigger->OnTriggerEnter(body);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(trigger->gameobjectsToRemove.size(), 1u);
    // Three steps make 0.06 s, short of the 0.1 s delay; five more make 0.16 s, past it.
    Step(3, kStep);
    EXPECT_TRUE(body->gameObject()->activeSelf());
    Step(5, kStep);
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_TRUE(trigger->gameobjectsToRemove.empty());
    // Disable leaves the object alive, so it can be switched on again and enter a second time.
    body->gameObject()->SetActive(true);
    trigger->OnTriggerEnter(body);  // handled again once removed
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(EffectorTriggerTest, ImmediateRemovalComesBeforeTheForce) {
    settings.autoRemoveType = AutoRemoveType::Destroy;
    settings.forceToAddOnEnter = {0, 10, 0};
    settings.forceMode = engine::ForceMode::VelocityChange;
    auto* body = Body("Crate");
    // A raw pointer could not tell that the object is gone; this handle turns false once it is
    // destroyed.
    engine::Ptr<engine::GameObject> object(body->gameObject());
    trigger->OnTriggerEnter(body);
    // The destroy is requested during the call but carried out by the next step, so the body can
    // still be reported here.
    EXPECT_TRUE(object->IsDestroyRequested());
    EXPECT_TRUE(trigger->gameobjectsToRemove.empty());
    EXPECT_EQ(reported.size(), 1u);
    Step(1, kStep);
    EXPECT_FALSE(object);
}

TEST_F(EffectorTriggerTest, FaultyInputIsLoggedNotFatal) {
    // A direct call throws on an unknown type, while the same value met through OnTriggerEnter
    // below ends up in the log.
    EXPECT_THROW(trigger->RemoveGameobject(nullptr, static_cast<AutoRemoveType>(7)), std::out_of_range);

    settings.autoRemoveType = static_cast<AutoRemoveType>(7);
    auto* body = Body("Crate");
    trigger->OnTriggerEnter(body);
    EXPECT_TRUE(log.Contains("unknown autoRemoveType 7"));
    EXPECT_TRUE(trigger->gameobjectsToRemove.empty());

    auto* bare = Make("Bare");
    bare->SetLayer(kBodyLayer);
    auto* collider = bare->AddComponent<engine::BoxCollider>();
    trigger->OnTriggerEnter(collider);
    EXPECT_TRUE(log.Contains("'Bare' has no rigid body"));

    trigger->settings = nullptr;
    trigger->OnTriggerEnter(body);
    trigger->OnTriggerEnter(body);
    // Two calls without settings log one message, so a volume that is entered often does not flood
    // the log.
    EXPECT_EQ(log.Count("has no settings"), 1);
    // Four entries were made in this test and one report is expected.
    EXPECT_EQ(reported.size(), 1u);
}

}  // namespace modules_test
