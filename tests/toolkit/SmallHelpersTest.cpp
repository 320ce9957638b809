/*
 * Checks several small helpers: number abbreviations, a list whose entries expire, self-creating
 * singletons, field copies between components, and particle settings. Apart from the
 * abbreviations, the tests share a fixture that has already advanced one frame when a test body
 * starts. Expiry is driven by running the world for a stretch of time in steps of a tenth of a
 * second. The singleton tests load an empty scene in place of the current one to see which
 * instances live on.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "support/WorldFixture.h"
#include "toolkit/AbbreviationUtility.h"
#include "toolkit/ExtensionFBXGroundHelper.h"
#include "toolkit/ParticleSystemUtils.h"
#include "toolkit/SelfCreatingSingleton.h"
#include "toolkit/TemporalMemorizer.h"

namespace small_helpers_test {

using Addons::Modules::AbbreviationUtilities::AbbreviationUtility;

class SmallHelpersTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Step(1, dt);
    }
    // Single mode replaces the current scene, so objects that aren't kept across loads go with it.
    // Success is a non-null result; the error text is dropped, and callers assert on the returned
    // flag.
    bool LoadEmptyScene() {
        std::string error;
        return engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": []})"), "next", 1,
                                                           engine::LoadSceneMode::Single, error) != nullptr;
    }
    static constexpr float dt = 0.1f;
};

TEST(AbbreviationUtilityTest, ShortTexts) {
    // Digits are cut, not rounded: 999999 gives 999.9K and never 1000K. Below 10 two decimals are
    // kept, from 10 on one, and trailing zeros disappear, so 1000 is 1K. Double letters begin at
    // 1e24 with AA and count like digits: 26 steps of 1000 later, at 1e102, comes BA. The flag
    // only chooses upper or lower case.
    const struct {
        double number;
        bool capital;
        const char* text;
    } cases[] = {
        {999, true, "999"},         {12.345, true, "12.3"},      {1000, true, "1K"},        {1234, true, "1.23K"},
        {1234, false, "1.23k"},     {12345, true, "12.3K"},      {123456, true, "123.4K"},  {999999, true, "999.9K"},
        {1234567, true, "1.23M"},   {1e18, true, "1A"},          {2.5e21, true, "2.5S"},    {1e24, true, "1AA"},
        {1e27, false, "1ab"},       {1e102, true, "1BA"},        {1e306, true, "1DQ"},      {0, true, "0"},
        {-1234, true, "-1.23K"},    {-12.345, true, "-12.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(c.number, c.capital), c.text) << c.number;
    // One suffix per factor of 1000 from 1e3 to 1e306: 306 / 3 = 102.
    EXPECT_EQ(AbbreviationUtility::abbreviations().size(), 102u);
    EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(int64_t{5000000000}), "5B");
    EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(1500), "1.5K");
}

TEST_F(SmallHelpersTest, MemorizedItemsExpireOneOccurrenceEach) {
    Addons::Modules::TemporalMemorizer::TemporalMemorizer<int> memory;
    // A duration of zero or less leaves nothing in the list, instead of an entry that would wait
    // for the next frame.
    memory.Memorize(7, 0);
    memory.Memorize(7, -1);
    EXPECT_TRUE(memory.empty());
    // The same value may be held several times, and each entry has its own time. After 0.6 s only
    // the entry with 0.5 s has run out, so a single 7 goes and the other stays with the 8.
    memory.Memorize(7, 1);
    memory.Memorize(7, 0.5f);
    memory.Memorize(8, 1);
    EXPECT_EQ(memory, (std::vector<int>{7, 7, 8}));
    RunFor(0.6f, dt);
    EXPECT_EQ(memory, (std::vector<int>{7, 8}));
    // Finished routines leave this list as well, so it matches the entries still waiting.
    EXPECT_EQ(memory.activeDelayRoutines.size(), 2u);
    RunFor(0.5f, dt);
    EXPECT_TRUE(memory.empty());
    EXPECT_TRUE(memory.activeDelayRoutines.empty());
}

TEST_F(SmallHelpersTest, DisposeEmptiesAtOnceAndNothingExpiresLater) {
    Addons::Modules::TemporalMemorizer::TemporalMemorizer<std::string> memory;
    memory.Memorize("a", 1);
    // Disposing also cancels the pending expiry; clearing the list alone would let it remove an
    // equal entry added later.
    memory.Dispose();
    EXPECT_TRUE(memory.empty());
    memory.push_back("a");  // added by hand: no expiry of the old entry may take it
    RunFor(2, dt);
    EXPECT_EQ(memory, std::vector<std::string>{"a"});
    {
        // The list is destroyed at the end of this block with an expiry still pending. Running on
        // past that time must not touch the dead list.
        Addons::Modules::TemporalMemorizer::TemporalMemorizer<int> shortLived;
        shortLived.Memorize(1, 1);
    }
    RunFor(2, dt);  // the destroyed list's expiry never runs
}

namespace made {
// The nested namespace is there for the object name checked below, which contains the fully
// qualified type name.
struct SmallHelpersTestService : Utilities::Patterns::SelfCreatingSingleton<SmallHelpersTestService> {};
}  // namespace made
struct SmallHelpersTestPlaced : Utilities::Patterns::SelfCreatingSingleton<SmallHelpersTestPlaced> {};
ISLE_TYPE(SmallHelpersTestPlaced) { type.Base<engine::Behaviour>(); }
// Asks for itself while it is being made.
struct SmallHelpersTestEager : Utilities::Patterns::SelfCreatingSingleton<SmallHelpersTestEager> {
    void Awake() override { Initialize(); }
};
ISLE_TYPE(SmallHelpersTestEager) { type.Base<engine::Behaviour>(); }
}  // namespace small_helpers_test

namespace small_helpers_test::made {
ISLE_TYPE(SmallHelpersTestService) { type.Base<engine::Behaviour>(); }
}  // namespace small_helpers_test::made

namespace small_helpers_test {

TEST_F(SmallHelpersTest, SelfCreatingSingletonMakesOneKeptInstance) {
    using Service = made::SmallHelpersTestService;
    // Nothing of this type exists yet, so the call itself makes the object. Later calls return the
    // same one.
    Service* a = Service::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "(singleton) small_helpers_test::made::SmallHelpersTestService");
    EXPECT_EQ(Service::Instance(), a);
    ASSERT_TRUE(LoadEmptyScene());
    EXPECT_EQ(Service::Instance(), a) << "a made instance survives scene loads";
    EXPECT_EQ(world->FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SmallHelpersTest, SelfCreatingSingletonMayAskForItselfWhileMade) {
    // The request from within Awake arrives before this call has returned. It must not start a
    // second object, hence the count of one below.
    SmallHelpersTestEager* made = SmallHelpersTestEager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SmallHelpersTestEager::instance.get(), made);
    EXPECT_EQ(world->FindObjectsOfType<SmallHelpersTestEager>().size(), 1u);
}

TEST_F(SmallHelpersTest, SingletonPlacedInASceneGivesNothingOnceDestroyed) {
    auto* placed = Make("Placed")->AddComponent<SmallHelpersTestPlaced>();
    // An instance already in the scene is taken over and none is made. It belongs to that scene,
    // so unlike a made one it doesn't survive the load.
    EXPECT_EQ(SmallHelpersTestPlaced::Instance(), placed);
    ASSERT_TRUE(LoadEmptyScene());  // unloads the scene it stood in
    // Once a known instance has been destroyed the answer stays null. A replacement made here
    // could appear while a scene is being torn down.
    EXPECT_EQ(SmallHelpersTestPlaced::Instance(), nullptr);
    EXPECT_TRUE(world->FindObjectsOfType<SmallHelpersTestPlaced>().empty()) << "nothing is made afterwards";
}

struct SmallHelpersTestTuning : engine::Behaviour {
    float speed = 1;
    std::string label = "a";
    engine::Ptr<engine::GameObject> target;
};
ISLE_TYPE(SmallHelpersTestTuning) {
    type.Base<engine::Behaviour>()
        .Field("speed", &SmallHelpersTestTuning::speed)
        .Field("label", &SmallHelpersTestTuning::label)
        .Field("target", &SmallHelpersTestTuning::target);
}

TEST_F(SmallHelpersTest, CopyOfFieldsNeedsTheSameType) {
    auto* from = Make("From")->AddComponent<SmallHelpersTestTuning>();
    auto* to = Make("To")->AddComponent<SmallHelpersTestTuning>();
    from->speed = 4;
    from->label = "fast";
    from->target = Make("Target");
    // The copy returns its destination, which is how callers tell success from the null of a
    // refused copy.
    EXPECT_EQ(ExtensionFBXGroundHelper::GetCopyOf(to, from), to);
    EXPECT_EQ(to->speed, 4);
    EXPECT_EQ(to->label, "fast");
    // The reference is copied, not the object: both components now point to the same target.
    EXPECT_EQ(to->target.get(), from->target.get());
    EXPECT_TRUE(to->enabled());

    auto* other = Make("Other")->AddComponent<engine::MeshRenderer>();
    // 9 differs from the source's 4, so the last check would notice a copy that was refused only
    // after writing some fields.
    to->speed = 9;
    // The template argument is given as the common base because the two components have different
    // types; the real types are compared at run time.
    EXPECT_EQ(ExtensionFBXGroundHelper::GetCopyOf<engine::Component>(other, from), nullptr);
    EXPECT_EQ(ExtensionFBXGroundHelper::GetCopyOf<engine::Component>(to, other), nullptr);
    EXPECT_EQ(to->speed, 9);
}

TEST_F(SmallHelpersTest, ParticleColourReachesLiveParticlesAndFadesOverLifetime) {
    auto* p = Make("Sparks")->AddComponent<engine::ParticleSystem>();
    p->colorOverLifetime.enabled = true;
    // The particles are emitted before the colour is set, so they can only get it through the
    // change to live particles.
    p->Emit(4);
    Utilities::ParticleSystemUtils::SetColor(p, engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(p->main.startColor.colorMax, engine::Color(1, 0.5f, 0, 1));
    const auto live = Utilities::ParticleSystemUtils::GetParticles(p);
    ASSERT_EQ(live.size(), 4u);
    // The live colour has gone through 8 bits per channel: 0.5 * 255 = 127.5 becomes 128. The
    // start colour above keeps the exact 0.5.
    for (const auto& particle : live) EXPECT_NEAR(particle.color.g, 128 / 255.0f, 1e-6f);
    const auto& alphas = p->colorOverLifetime.color.alphaKeys();
    // One key at full alpha and one at zero make the particles fade out over their lifetime.
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_EQ(alphas[0].alpha, 1);
    EXPECT_EQ(alphas[1].alpha, 0);
    Utilities::ParticleSystemUtils::SetMaxParticlesCount(p, 3);
    EXPECT_EQ(p->main.maxParticles, 3);
    // No material was assigned, so the getter answers with null.
    EXPECT_EQ(Utilities::ParticleSystemUtils::GetMaterial(p), nullptr);
}

}  // namespace small_helpers_test
