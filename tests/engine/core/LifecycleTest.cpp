/*
 * Pins down which callbacks the engine makes on a behaviour and in what order, and what happens
 * around them to objects, handles, time and errors. Recording behaviours append one line per
 * callback to a journal shared by the whole process; a test drives the world frame by frame and
 * compares what it takes from the journal with an exact list. Taking the journal also empties it,
 * so a comparison covers just the callbacks since the last take. The number of fixed steps depends
 * on time carried over from earlier frames, so tests either choose a frame length with a known
 * count or filter those lines out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "support/WorldFixture.h"

namespace lifecycle_test {

using engine::Behaviour;
using engine::GameObject;
using engine::Ptr;

// The function-local static is built on first use and then outlives every test, which is why SetUp
// has to clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every callback to the journal as "<tag>.<callback>".
class Recorder : public Behaviour {
public:
    // Read at the moment of each callback. Those that run inside AddComponent therefore still show
    // this default, and later ones show the tag that Add assigned.
    std::string tag = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) { Journal().push_back(tag + "." + what); }
};

// Early and Late add no behaviour of their own. They exist so that the registrations below can
// give them different execution orders.
class Early : public Recorder {};
class Late : public Recorder {};

// Re-enters SetActive from its own OnEnable.
class SelfDisabler : public Recorder {
public:
    void OnEnable() override {
        // Noted before the switch-off, because SetActive(false) runs OnDisable while this call is
        // still on the stack; the other way round the journal would show OnDisable first.
        Recorder::OnEnable();
        gameObject()->SetActive(false);
    }
};

class Thrower : public Behaviour {
public:
    // Throws in every frame, so the number of logged errors should equal the number of frames
    // stepped.
    void Update() override { throw std::runtime_error("boom"); }
};

// Reads its partner through `*` every frame, as code that forgot the null check would.
class PartnerReader : public Behaviour {
public:
    Ptr<GameObject> partner;
    // The name is thrown away; the dereference is the point. With a dead partner `*` throws, so
    // name() is never reached.
    void Update() override { (*partner).name(); }
};

// Scene documents refer to components by these registered names. A lower Order runs earlier, and a
// type that sets none counts as 0, between Early and Late.
ISLE_TYPE(Recorder) { type.Base<engine::Behaviour>(); }
ISLE_TYPE(Early) { type.Base<Recorder>().Order(-100); }
ISLE_TYPE(Late) { type.Base<Recorder>().Order(100); }

class Lifecycle : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Journal().clear();
    }
    template <class T>
    T* Add(GameObject* go, const std::string& tag) {
        // On an active object Awake and OnEnable have already run when this returns, so they are
        // noted under the default tag. On an inactive object they are still to come and will carry
        // the given tag.
        T* r = go->AddComponent<T>();
        r->tag = tag;
        return r;
    }
    // Hands over the lines and leaves an empty journal behind in one step.
    std::vector<std::string> Take() { return std::exchange(Journal(), {}); }
    // The journal without fixed steps (their count depends on the time carried between frames).
    std::vector<std::string> TakeFrame() {
        // Takes everything first, so the fixed-step lines are discarded for good and do not turn
        // up in the next take.
        auto all = Take();
        std::erase_if(all, [](const std::string& s) { return s.ends_with(".FixedUpdate"); });
        return all;
    }
};

TEST_F(Lifecycle, AddComponentRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
    GameObject* go = Make();
    Add<Recorder>(go, "a");  // tag is set after Awake ran, so Awake shows the default tag
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // A frame of 0.02 s holds exactly one fixed step. Start has to come before that step too, not
    // just before Update.
    Step(1, 0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, SceneCreationFollowsExecutionOrderThenFileOrder) {
    // Late is listed first in the file on purpose: file order alone would put it ahead of Early.
    const auto doc = engine::Json::parse(R"({"objects": [
        {"id": 1, "name": "A", "components": [{"type": "Late"}, {"type": "Recorder"}]},
        {"id": 2, "name": "B", "components": [{"type": "Early"}, {"type": "Recorder"}]}
    ]})");
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(doc, "order", 1, engine::LoadSceneMode::Single, error))
        << error;
    // Early (-100) first, then the two order-0 recorders in file order, then Late (100).
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Awake", "r.OnEnable", "r.Awake",
                                                "r.OnEnable", "r.Awake", "r.OnEnable"}));
    // All tags were still "r" during the load, so the check above shows only the pairing: each
    // behaviour gets OnEnable right after its own Awake, rather than all Awakes running first. The
    // order between behaviours is checked below, once they have distinct tags.
    auto all = world->FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 4u);
    // The find returns the components in file order (Late, Recorder, Early, Recorder), not in
    // execution order, and the tags rely on that.
    all[0]->tag = "late";
    all[1]->tag = "a0";
    all[2]->tag = "early";
    all[3]->tag = "b0";
    Step(1, 0.01f);  // no fixed step at 0.01 s
    // Each phase passes through all four behaviours before the next one begins: every Start, then
    // every Update, then every LateUpdate.
    EXPECT_EQ(Take(), (std::vector<std::string>{"early.Start", "a0.Start", "b0.Start", "late.Start", "early.Update",
                                                "a0.Update", "b0.Update", "late.Update", "early.LateUpdate",
                                                "a0.LateUpdate", "b0.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndChildrenFollow) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // The child's own switch is still on; it is inactive only through its parent. That is enough
    // to hold back Awake as well as OnEnable.
    Add<Recorder>(child, "c");
    EXPECT_TRUE(Take().empty()) << "no callbacks while inactive in the hierarchy";
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    // Awake and OnEnable have run but Start has not, because the object was off again before any
    // frame. A pending Start must not fire while it is inactive.
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, SetActiveFromInsideOnEnableLeavesTheObjectInactive) {
    GameObject* go = Make();
    // Switched off first so that Awake and OnEnable run inside the later SetActive(true), which
    // makes the nested call a true re-entry and lets the tag be set in time.
    go->SetActive(false);
    Add<SelfDisabler>(go, "s");
    // OnEnable calls SetActive(false) before this call has returned. The inner call must win:
    // finishing the outer one may not switch the object back on.
    go->SetActive(true);
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty()) << "a behaviour disabled before its first frame never starts";
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdatesAndStartsOnlyOnce) {
    GameObject* go = Make();
    Recorder* r = Add<Recorder>(go, "r");
    // Uses up the one Start, so that a second one after re-enabling would show in the last
    // comparison.
    Step();
    Take();
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable"}));
    r->SetEnabled(true);
    Step(1, 0.01f);
    // OnEnable repeats with each enabling, but there is no second "r.Start" in the list.
    EXPECT_EQ(TakeFrame(), (std::vector<std::string>{"r.OnEnable", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoNull) {
    GameObject* go = Make();
    GameObject* child = Make("child");
    child->transform()->SetParent(go->transform());
    // The recorder sits on the child while the parent is destroyed, so its callbacks also prove
    // that destruction reaches down the hierarchy.
    Recorder* r = Add<Recorder>(child, "r");
    Ptr<GameObject> goHandle(go);
    Ptr<Recorder> rHandle(r);
    Step();
    Take();
    engine::Object::Destroy(go);
    EXPECT_TRUE(goHandle) << "still there until the frame ends";
    EXPECT_TRUE(go->IsDestroyRequested());
    Step(1, 0.01f);
    // An object marked for destruction still gets its full last frame; OnDisable and OnDestroy
    // follow after LateUpdate.
    EXPECT_EQ(TakeFrame(), (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(goHandle);
    EXPECT_FALSE(rHandle);
    // Both a dead handle and one that was never set test false. IsDestroyed tells them apart: it
    // is true only for the handle that once had an object.
    EXPECT_TRUE(rHandle.IsDestroyed());
    EXPECT_FALSE(Ptr<Recorder>().IsDestroyed());
    EXPECT_EQ(world->FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(Lifecycle, DestroyWithDelayWaitsForScaledTime) {
    GameObject* go = Make();
    Ptr<GameObject> h(go);
    engine::Object::Destroy(go, 0.5f);
    engine::Time::SetTimeScale(0.5f);
    // At half speed the 0.5 s delay lasts 1.0 s of real time. After 0.9 s only 0.45 s of game time
    // has passed and the object lives; after 1.1 s it is 0.55 s and the object is gone.
    RunFor(0.9f);
    EXPECT_TRUE(h);
    RunFor(0.2f);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, InstanceIdsAreNeverReused) {
    GameObject* a = Make();
    const int first = a->GetInstanceID();
    // Destroyed at once, before the second object is made, so an id tied to a freed slot or
    // address could come round again here.
    engine::Object::DestroyImmediate(a);
    GameObject* b = Make();
    EXPECT_NE(b->GetInstanceID(), first);
    EXPECT_GT(b->GetInstanceID(), first);
}

TEST_F(Lifecycle, CallbackExceptionIsLoggedAndTheFrameGoesOn) {
    expectCallbackErrors = true;
    GameObject* go = Make("bad");
    go->AddComponent<Thrower>();
    // Sits on a separate object to show that one behaviour's exception does not stop the others.
    Add<Recorder>(Make(), "r");
    Step(2, 0.01f);
    // One error per frame: the throwing behaviour is not switched off after its first exception.
    EXPECT_EQ(world->callbackErrors(), 2);
    EXPECT_TRUE(log.Contains("Exception in Update on 'bad': boom"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Update"), 2);
}

// `*` on a handle whose object is gone is a clear error the world reports, never a read of freed memory.
TEST_F(Lifecycle, DereferencingADeadHandleIsAReportedError) {
    expectCallbackErrors = true;
    GameObject* partner = Make("partner");
    auto* reader = Make("reader")->AddComponent<PartnerReader>();
    reader->partner = partner;
    Add<Recorder>(Make(), "r");
    // With a live partner the same read causes no error, so the one counted later comes from the
    // destruction alone.
    Step(1, 0.01f);
    EXPECT_EQ(world->callbackErrors(), 0);
    // Immediate destruction makes the handle dead before the next frame begins; a deferred one
    // would leave the partner alive through that frame's Update.
    engine::Object::DestroyImmediate(partner);
    Step(1, 0.01f);
    EXPECT_EQ(world->callbackErrors(), 1);
    EXPECT_TRUE(log.Contains("Exception in Update on 'reader': dereferenced a handle whose object was destroyed"));
    // A handle that was never set throws as well, here straight to the caller because no world
    // callback is around it to catch the exception.
    EXPECT_THROW(*Ptr<GameObject>(), engine::MissingReferenceError);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Update"), 2) << "the frame goes on";
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndAreBounded) {
    Recorder* r = Add<Recorder>(Make(), "f");
    (void)r;
    Step(1, 0.1f);  // five fixed steps of 0.02 s
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "f.FixedUpdate"), 5);
    Take();
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 no game time passes, so 0.3 s of real frames must add no fixed step.
    Step(3, 0.1f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "f.FixedUpdate"), 0);
    engine::Time::SetTimeScale(1.0f);
    Step(1, 10.0f);  // a long hitch is cut to maximumDeltaTime
    // Uncut, 10 s would mean 500 steps of 0.02 s; 17 steps cover 0.34 s. It is an upper bound
    // because time carried over can shift the exact count.
    EXPECT_LE(std::count(Journal().begin(), Journal().end(), "f.FixedUpdate"), 17);
    EXPECT_NEAR(engine::Time::deltaTime(), engine::Time::maximumDeltaTime(), 1e-6);
}

// Only game time is bounded after a long frame: unscaled time, unscaled delayed calls and
// real-seconds waits keep pace with the real clock, and with each other.
engine::Routine MarkAfterRealSeconds(float seconds, int* firedAt) {
    // The code after the wait runs in a later frame, so firedAt must point to something that lives
    // until then.
    co_await engine::WaitForSecondsRealtime{seconds};
    *firedAt = engine::Time::frameCount();
}

TEST_F(Lifecycle, LongFramesBoundGameTimeOnly) {
    struct Host : Behaviour {};
    Host* host = Make("host")->AddComponent<Host>();
    // -1 means "not fired yet"; no frame compared below has that number.
    int callAt = -1, waitAt = -1;
    engine::Tween::DelayedCall(3.0f, [&] { callAt = engine::Time::frameCount(); });
    host->StartCoroutine(MarkAfterRealSeconds(3.0f, &waitAt));
    const float unscaledBefore = engine::Time::unscaledTime(), timeBefore = engine::Time::time();
    // The number the first of the two coming frames will have.
    const int first = engine::Time::frameCount() + 1;
    // Real time stands at 2 s after the first frame and 4 s after the second, so both 3 s waits
    // fall due in the second.
    Step(2, 2.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 2.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime() - unscaledBefore, 4.0f);
    EXPECT_NEAR(engine::Time::time() - timeBefore, 2 * engine::Time::maximumDeltaTime(), 1e-5);
    EXPECT_EQ(waitAt, first + 1) << "the real-seconds wait is due in the second frame";
    EXPECT_EQ(callAt, first + 1) << "the unscaled delayed call too";
}

TEST_F(Lifecycle, ApplicationCallbacksReachActiveEnabledBehaviours) {
    // Counts just the direction the test sends: pausing, not resuming, and losing focus, not
    // gaining it.
    struct App : Behaviour {
        int pauses = 0, focus = 0, quits = 0;
        void OnApplicationPause(bool p) override { pauses += p ? 1 : 0; }
        void OnApplicationFocus(bool f) override { focus += f ? 0 : 1; }
        void OnApplicationQuit() override { ++quits; }
    };
    App* on = Make("on")->AddComponent<App>();
    GameObject* offObject = Make("off");
    App* off = offObject->AddComponent<App>();
    offObject->SetActive(false);
    world->SendApplicationPause(true);
    world->SendApplicationFocus(false);
    world->SendApplicationQuit();
    // One pause, one loss of focus and one quit.
    EXPECT_EQ(on->pauses + on->focus + on->quits, 3);
    EXPECT_EQ(off->pauses + off->focus + off->quits, 0);
}

TEST_F(Lifecycle, FindsUseTheIndexAndMatchBasesAndInterfaces) {
    struct Iface {
        virtual ~Iface() = default;
    };
    // Neither type is registered, and Iface is not an engine type at all, so the finds have to
    // match through C++ inheritance.
    struct Impl : Recorder, Iface {};
    GameObject* a = Make("a");
    a->AddComponent<Impl>();
    GameObject* b = Make("b");
    b->AddComponent<Recorder>();
    b->SetActive(false);
    // The Impl on "a" counts as a Recorder. The plain one on "b" is inactive and joins only when
    // inactive objects are asked for.
    EXPECT_EQ(world->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_NE(world->FindObjectOfType<Iface>(), nullptr);
    EXPECT_NE(a->GetComponent<Iface>(), nullptr);
    Ptr<Iface> viaInterface(a->GetComponent<Iface>());
    EXPECT_TRUE(viaInterface);
    engine::Object::DestroyImmediate(a);
    // The handle was made from an interface that knows nothing of the engine, yet it must still
    // notice that the component behind it is gone.
    EXPECT_FALSE(viaInterface);
    EXPECT_EQ(world->FindObjectOfType<Iface>(), nullptr);
    // The search includes the object itself: "b" has no children, and its own Recorder is what the
    // second call finds.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr) << "inactive skipped unless asked";
    EXPECT_NE(b->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesASingleSceneLoad) {
    GameObject* keep = Make("keep");
    GameObject* lose = Make("lose");
    engine::Object::DontDestroyOnLoad(keep);
    // Handles rather than raw pointers, because "lose" no longer exists after the load and may not
    // be touched.
    Ptr<GameObject> k(keep), l(lose);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(engine::Json::parse(R"({"objects": []})"), "next", 1,
                                                            engine::LoadSceneMode::Single, error));
    EXPECT_TRUE(k);
    // No frame has been stepped since, so a single-mode load removes the old objects before it
    // returns.
    EXPECT_FALSE(l);
    EXPECT_EQ(engine::GameObject::Find("keep"), keep);
}

}  // namespace lifecycle_test
