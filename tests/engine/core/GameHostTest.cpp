// The host's start and end: the data folder it needs, the stop signals, broken content.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameHost.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace game_host_test {

// Notes what the host tells the game, in order.
class HostProbe : public engine::Behaviour {
public:
    // Set from the scene file's fields; when true, Start asks for the scene registered at index 1.
    bool loadNext = false;
    // Static because the host creates the probe from a scene file and the test holds no pointer to
    // it. It outlives a run, so it is cleared before each one whose calls are compared.
    static inline std::string seen;
    void Start() override {
        seen += "start ";
        if (loadNext) engine::SceneManager::LoadScene(1);
    }
    void OnApplicationPause(bool paused) override { seen += paused ? "pause " : "resume "; }
    void OnApplicationQuit() override { seen += "quit "; }
};
// Registers the type under the name the scene files use, and the field so that their "fields"
// entry can set it.
ISLE_TYPE(HostProbe) { type.Base<engine::Behaviour>().Field("loadNext", &HostProbe::loadNext); }

class GameHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostProbe::seen.clear();
        engine::AssetDatabase::SetContentRoot(content.path());
        engine::SceneManager::ClearRegistry();
        Write("scenes/probe.json", R"({"objects": [{"id": 1, "name": "Probe", "components": [{"type": "HostProbe"}]}]})");
        Write("scenes/loader.json",
              R"({"objects": [{"id": 1, "name": "Probe", "components": [{"type": "HostProbe", "fields": {"loadNext": true}}]}]})");
        // 1e400 is valid JSON syntax but lies beyond the largest double, about 1.8e308.
        Write("scenes/huge-number.json", R"({"objects": [{"id": 1, "name": "A", "position": [1e400, 0, 0]}]})");
        Write("scenes/name-not-text.json", R"({"objects": [{"id": 1, "name": 5}]})");
        Write("prefabs/one.json", R"({"objects": [{"id": 1, "name": "One"}]})");
        Write("scenes/path-not-text.json", R"({"objects": [{"id": 1, "prefab": "prefabs/one.json", "overrides": [{"path": 7}]}]})");
        // A template whose objects hang from one another 300 deep (the walkers over a tree recurse).
        std::string chain = R"({"objects": [{"id": 1, "name": "Link"})";
        // Each link names the one before it as parent, so object 300 sits 299 levels below the
        // first.
        for (int id = 2; id <= 300; ++id)
            chain += R"(, {"id": )" + std::to_string(id) + R"(, "name": "Link", "parent": )" + std::to_string(id - 1) + "}";
        Write("prefabs/deep.json", chain + "]}");
        Write("scenes/deep-template.json", R"({"objects": [{"id": 1, "prefab": "prefabs/deep.json"}]})");
        options.dataFolder = data.path().string();
        // High enough that a run ended by a signal at frame 10 cannot be mistaken for one that
        // reached its limit.
        options.frames = 600;
    }
    // All of this is static state that the next test would otherwise inherit. The temporary
    // folders are members and still exist here, so the content root moves away before its folder
    // goes.
    void TearDown() override {
        engine::SceneManager::ClearRegistry();
        engine::AssetDatabase::ClearAll();
        engine::AssetDatabase::SetContentRoot(ISLE_CONTENT_DIR);
        engine::PlayerPrefs::Close();
        engine::Application::ClearQuitRequest();
    }
    // Creates the parent folders first, since an ofstream does not. The stream closes at the end
    // of the statement, so the text is on disk when a run reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content.path() / path).parent_path());
        std::ofstream(content.path() / path) << text;
    }
    // Indices follow the order of the list from 0, so the first path is the scene a run starts
    // with and the second is the one loadNext asks for.
    void Scenes(std::initializer_list<const char*> paths) {
        int index = 0;
        for (const char* path : paths) engine::SceneManager::RegisterScene(index++, path);
    }

    testing_support::LogCapture log;
    testing_support::TempFolder content;
    testing_support::TempFolder data;
    engine::RunOptions options;
};

TEST_F(GameHostTest, AStopSignalEndsTheRunThroughPauseAndQuit) {
    Scenes({"scenes/probe.json"});
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        HostProbe::seen.clear();
        log.Clear();
        // Written anew for each signal, because every run is expected to remove it at its start.
        std::ofstream(data / ".Quests.tmp-Ab12Cd") << "cut short";
        // The handler in place before the run (a background job starts with SIGINT ignored).
        struct sigaction before {};
        // With a null new action, sigaction only reports the current handler and changes nothing.
        sigaction(signal, nullptr, &before);
        engine::HeadlessBackend backend;
        int frame = 0;
        backend.AddFrameHook([&](engine::World&) {
            // raise delivers the signal to the calling thread before it returns, so the request is
            // already noted when frame 10 goes on. A later frame would push the counter past 10.
            if (++frame == 10) ::raise(signal);
        });
        EXPECT_EQ(engine::GameHost::Run(backend, options), 0);
        EXPECT_EQ(HostProbe::seen, "start pause quit ");
        EXPECT_EQ(frame, 10) << "the run stops at the signal, not at the frame limit";
        EXPECT_TRUE(log.Contains("Stopping on SIG"));
        EXPECT_FALSE(std::filesystem::exists(data / ".Quests.tmp-Ab12Cd")) << "stale temporary files go at start";
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, before.sa_handler) << "the handler is the host's only while it runs";
    }
    // A run that reaches its limit ends the same way.
    HostProbe::seen.clear();
    engine::HeadlessBackend backend;
    // No signal this time: five frames run out, and the game still hears pause before quit and the
    // host returns 0.
    options.frames = 5;
    EXPECT_EQ(engine::GameHost::Run(backend, options), 0);
    EXPECT_EQ(HostProbe::seen, "start pause quit ");
}

// Runs the host once per broken file and expects the result 1. Where next is set, the loader scene
// starts well and its probe then asks for the broken one, so the failure comes in the middle of a
// run; with null the very first scene fails.
TEST_F(GameHostTest, ContentThatCannotBeLoadedEndsTheRunWithAnErrorNamingTheFile) {
    struct Case {
        const char* next;  // loaded by the first scene; or the first scene itself when that is null
        const char* file;
    };
    const Case cases[] = {
        {"scenes/huge-number.json", "scenes/huge-number.json"},
        {"scenes/name-not-text.json", "scenes/name-not-text.json"},
        {"scenes/path-not-text.json", "scenes/path-not-text.json"},
        {"scenes/deep-template.json", "prefabs/deep.json"},
        {nullptr, "scenes/huge-number.json"},
        {"scenes/missing.json", "scenes/missing.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case registers from index 0 again, so the scenes of the case before are cleared
        // first.
        engine::SceneManager::ClearRegistry();
        if (c.next)
            Scenes({"scenes/loader.json", c.next});
        else
            Scenes({c.file});
        log.Clear();
        engine::HeadlessBackend backend;
        EXPECT_EQ(engine::GameHost::Run(backend, options), 1);
        EXPECT_TRUE(log.Contains(c.file));
        // This message is expected only when the failure comes from a later load, not from the
        // first scene.
        if (c.next) {
            EXPECT_TRUE(log.Contains("Stopped: the content could not be loaded"));
        }
    }
}

TEST_F(GameHostTest, ADataFolderThatCannotKeepProgressStopsBeforeTheGameStarts) {
    Scenes({"scenes/probe.json"});
    const auto plainFile = data / "not-a-folder";
    std::ofstream(plainFile) << "x";
    // On Linux /proc/self is a folder in which no file can be created; the other path exists but
    // is a plain file. Either way the host has to give up before any Start runs, which the empty
    // record shows.
    for (const std::string& folder : {std::string("/proc/self"), plainFile.string()}) {
        SCOPED_TRACE(folder);
        log.Clear();
        options.dataFolder = folder;
        engine::HeadlessBackend backend;
        EXPECT_EQ(engine::GameHost::Run(backend, options), 1);
        EXPECT_EQ(HostProbe::seen, "") << "no fresh game is played";
        EXPECT_TRUE(log.Contains(folder));
        EXPECT_GE(log.Errors(), 1);
    }
}

}  // namespace game_host_test
