/*
 * Runs ColorAnimation's fades on sprites, images, texts, meshes and particles through their alpha
 * adapters, and checks the resulting colours, callbacks and enabled flags. A fade takes its first
 * step inside the Animate call and the rest as the world is stepped in 0.1 s frames, so the
 * expected values depend on the number of frames. Alpha and colour fades on one target run side by
 * side, and a new one replaces a running one of its own kind. The last tests cover the shared
 * handler object and two small helpers.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"
#include "toolkit/AlphaAnimatedImage.h"
#include "toolkit/AlphaAnimatedMesh.h"
#include "toolkit/AlphaAnimatedParticles.h"
#include "toolkit/AlphaAnimatedSprite.h"
#include "toolkit/AlphaAnimatedUiText.h"
#include "toolkit/ColorAnimation.h"
#include "toolkit/ColorUtil.h"
#include "toolkit/IEnumeratorUtils.h"

namespace toolkit_test {

class ColorAnimationTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Gives the clock a frame delta of 0.1 before the test body, because a fade's first step
        // runs inside the call that starts it.
        Step(1, dt);
    }
    // Hides the fixture's Make, which is why the body names WorldFixture::Make. The braced return
    // is evaluated left to right, so the element is on the object before its adapter is added.
    template <class Element, class Adapter>
    std::pair<Element*, Adapter*> Make(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = WorldFixture::Make(name);
        if (parent) go->transform()->SetParent(parent, false);
        return {go->AddComponent<Element>(), go->AddComponent<Adapter>()};
    }
    static constexpr float dt = 0.1f;
};

TEST_F(ColorAnimationTest, InstantHideFadesTheWholeTreeAndSwitchesUiElementsOff) {
    auto [image, cursor] = Make<engine::Image, AlphaAnimatedImage>("Cursor");
    auto [text, label] = Make<engine::Text, AlphaAnimatedUiText>("Label", image->transform());
    auto [sprite, dot] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Dot", image->transform());
    text->gameObject()->SetActive(false);  // inactive ones are faded too

    // With zero time the result is in place when the call returns; no frame is stepped before the
    // checks.
    ColorAnimation::AnimateAlpha(cursor, 0, 0, false, 0, {});
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(text->color.a, 0);
    EXPECT_EQ(sprite->color.a, 0);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(text->enabled());
    EXPECT_TRUE(cursor->DisabledFromAnimator);
    EXPECT_TRUE(sprite->enabled()) << "sprites are never switched";

    bool shown = false;
    ColorAnimation::AnimateAlpha(cursor, 1, 0.2f, false, 0, [&] { shown = true; });
    EXPECT_TRUE(image->enabled()) << "switched on again above alpha 0";
    // The first step has already been taken: 0.1 s of 0.2 s gives alpha 0.5.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-5f);
    Step(2, dt);
    EXPECT_EQ(image->color.a, 1);
    EXPECT_TRUE(shown);
}

TEST_F(ColorAnimationTest, UpperBoundCapsTheAlpha) {
    auto [sprite, adapter] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Glow");
    sprite->color.a = 0;
    // Caps the value written, not the target asked for: the fade aims at 1 and stops at 0.6.
    adapter->UpperBound = 0.6f;
    ColorAnimation::AnimateAlpha(adapter, 1, 0.5f, false, 0, {});
    RunFor(1, dt);
    EXPECT_NEAR(sprite->color.a, 0.6f, 1e-5f);
}

TEST_F(ColorAnimationTest, NewFadeReplacesTheRunningOneOfItsKindOnly) {
    auto [sprite, adapter] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Sign");
    bool firstDone = false, colourDone = false;
    // This callback must stay silent for good: a replaced fade is dropped, not finished early. The
    // 2 s run is longer than its full time, so a late call would be noticed.
    ColorAnimation::AnimateAlpha(adapter, 0, 1, false, 0, [&] { firstDone = true; });
    ColorAnimation::AnimateColor(adapter, engine::Color(1, 0, 0, 1), 0.5f, [&] { colourDone = true; });
    ColorAnimation::AnimateAlpha(adapter, 1, 0.3f, false, 0, {});
    RunFor(2, dt);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(colourDone);
    EXPECT_NEAR(sprite->color.a, 1, 1e-5f);
    EXPECT_NEAR(sprite->color.g, 0, 1e-5f);

    colourDone = false;
    bool alphaDone = false;
    ColorAnimation::AnimateAlpha(adapter, 0, 1, false, 0, [&] { alphaDone = true; });
    ColorAnimation::AnimateColor(adapter, engine::Color(0, 0, 1, 1), 1, [&] { colourDone = true; });
    ColorAnimation::StopAllAlphaAnimations(adapter);
    // Read after the stop, since the fade may already have moved the alpha. The colour fade runs
    // on for its full second and must not touch this value.
    const float stoppedAt = sprite->color.a;
    RunFor(1.5f, dt);
    EXPECT_FALSE(alphaDone);
    EXPECT_EQ(sprite->color.a, stoppedAt);
    EXPECT_TRUE(colourDone);
    EXPECT_NEAR(sprite->color.b, 1, 1e-5f);
}

TEST_F(ColorAnimationTest, DestroyingFadeRemovesItsObjectAFrameAfterItsEndThenCallsBack) {
    auto [sprite, adapter] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Puff");
    // A tracking pointer that turns false once the object is destroyed, so it can be tested
    // afterwards where a raw pointer could not.
    engine::Ptr<engine::GameObject> puff(sprite->gameObject());
    bool done = false;
    ColorAnimation::AnimateAlpha(adapter, 0, 0.2f, true, 0, [&] {
        done = true;
        EXPECT_TRUE(puff->IsDestroyRequested());
    });
    // The start call covers 0.1 s and this frame reaches 0.2 s, the end of the fade, yet the
    // object is still there. The next frame requests the destroy, runs the callback while the
    // object can still be reached, and then removes it.
    Step(1, dt);
    EXPECT_TRUE(puff);
    Step(1, dt);
    EXPECT_TRUE(done);
    EXPECT_FALSE(puff);
}

TEST_F(ColorAnimationTest, DeactivatedTargetEndsTheFadeWithItsActionAndWithoutDestroy) {
    auto [sprite, adapter] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Flag");
    engine::Ptr<engine::GameObject> flag(sprite->gameObject());
    bool done = false;
    ColorAnimation::AnimateAlpha(adapter, 0, 1, true, 0.3f, [&] { done = true; });
    Step(4, dt);
    // Cuts the fade short: its action runs on the next frame, but the requested destroy is
    // dropped. The 20 further frames outlast the fade's whole time, so a late destroy would show.
    flag->SetActive(false);
    Step(1, dt);
    EXPECT_TRUE(done);
    Step(20, dt);
    EXPECT_TRUE(flag);
}

TEST_F(ColorAnimationTest, DestroyedElementIsLeftAlone) {
    auto [parentSprite, parent] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Parent");
    auto [childSprite, child] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Child", parentSprite->transform());
    bool done = false;
    ColorAnimation::AnimateAlpha(parent, 0, 0.5f, false, 0, [&] { done = true; });
    // The child goes after the fade has started on the tree, so the fade has to skip a dead
    // element and still finish the parent and call back.
    engine::Object::DestroyImmediate(childSprite->gameObject());
    RunFor(1, dt);
    EXPECT_TRUE(done);
    EXPECT_EQ(parentSprite->color.a, 0);
}

TEST_F(ColorAnimationTest, ColourFadeKeepsAlpha) {
    auto [sprite, adapter] = Make<engine::SpriteRenderer, AlphaAnimatedSprite>("Ghost");
    sprite->color = engine::Color(1, 1, 1, 0.5f);
    // The target's alpha of 1 is ignored; the sprite keeps its 0.5.
    ColorAnimation::AnimateColor(adapter, engine::Color(0, 0, 0, 1), 0.4f, {});
    RunFor(1, dt);
    EXPECT_EQ(sprite->color, engine::Color(0, 0, 0, 0.5f));
}

TEST_F(ColorAnimationTest, MeshAdapterSwitchesItsRendererWithoutAFlag) {
    auto [renderer, adapter] = Make<engine::MeshRenderer, AlphaAnimatedMesh>("Rock");
    renderer->material()->SetColor("_Color", engine::Color(1, 1, 1, 1));
    adapter->SetColor(engine::Color(1, 1, 1, 0));
    EXPECT_FALSE(renderer->enabled());
    // Unlike the image adapter, this one switches the renderer without setting the flag.
    EXPECT_FALSE(adapter->DisabledFromAnimator);
    adapter->SetColor(engine::Color(1, 1, 1, 0.2f));
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(renderer->material()->GetColor("_Color").a, 0.2f);
}

TEST_F(ColorAnimationTest, ParticleAlphaLivesInTheInnerGradientKeys) {
    auto [particles, adapter] = Make<engine::ParticleSystem, AlphaAnimatedParticles>("Sparks");
    particles->colorOverLifetime.enabled = true;
    // The outer alpha keys are 0, so particles fade in and out. An alpha written through the
    // adapter goes to the two inner keys and must leave the ends at 0.
    particles->colorOverLifetime.color.SetKeys({{engine::Color::white(), 0}},
                                               {{0, 0}, {1, 0.3f}, {1, 0.7f}, {0, 1}});
    particles->Emit(3);
    EXPECT_FLOAT_EQ(adapter->GetColor().a, 1);
    adapter->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    std::vector<float> alphas;
    for (const auto& k : particles->colorOverLifetime.color.alphaKeys()) alphas.push_back(k.alpha);
    EXPECT_EQ(alphas, (std::vector<float>{0, 0.5f, 0.5f, 0}));
    ASSERT_EQ(particles->particleCount(), 3);
    // Particles already emitted are recoloured too. Blue 0.6 is stored as 0.6 * 255 = 153.
    for (const auto& p : particles->particles()) EXPECT_NEAR(p.startColor.b, 153 / 255.0f, 1e-6f) << "8-bit colour";

    // A plain start colour is no gradient: logged once, nothing thrown.
    auto [plain, plainAdapter] = Make<engine::ParticleSystem, AlphaAnimatedParticles>("Smoke");
    plainAdapter->SetColor(engine::Color(1, 1, 1, 0));
    plainAdapter->GetColor();
    EXPECT_EQ(log.Count("not a gradient"), 1);
}

TEST_F(ColorAnimationTest, OneHandlerLivesAcrossScenesAndASecondDestroysItself) {
    ColorAnimationHandler* handler = ColorAnimation::ColorAnimationHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->gameObject()->hideFlags(), engine::HideFlags::HideInHierarchy);
    EXPECT_EQ(ColorAnimation::ColorAnimationHandler(), handler);
    engine::Ptr<engine::GameObject> second(WorldFixture::Make("Second"));
    // The extra handler removes its whole object within a frame and must leave `instance` pointing
    // at the first.
    second->AddComponent<ColorAnimationHandler>();
    Step(1, dt);
    EXPECT_FALSE(second);
    EXPECT_EQ(ColorAnimationHandler::instance.get(), handler);
}

TEST_F(ColorAnimationTest, SmallHelpers) {
    EXPECT_EQ(ColorUtil::SetAlpha(engine::Color(1, 0, 0, 1), 2.0f), engine::Color(1, 0, 0, 2.0f)) << "not clamped";
    EXPECT_EQ(ColorUtil::ToArray(engine::Color(0.1f, 0.2f, 0.3f, 0.4f)), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));

    // Steps through 0 and 1, then MoveNext returns false. A cycled move has to reset it and move
    // again, so the third call lands on 0 and still returns true.
    struct Cursor {
        int i = -1, n = 2;
        bool MoveNext() { return ++i < n; }
        void Reset() { i = -1; }
    } cursor;
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(IEnumeratorUtils::MoveNextCycled(cursor));
        seen.push_back(cursor.i);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 1, 0}));
}

}  // namespace toolkit_test
