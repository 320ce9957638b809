// What the log shows on the console and writes to its file: by default warnings, errors and the run's
// status lines; every line when verbose; the full log in the file either way.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "shell/ProcessState.h"
#include "support/TempFolder.h"

namespace {

using engine::Log;

class LogConsole : public ::testing::Test {
protected:
    void SetUp() override { ProcessState::Reset(); }
    void TearDown() override { ProcessState::Reset(); }

    // The console text while the four kinds of line are written.
    static std::string WriteEachKind() {
        ::testing::internal::CaptureStderr();
        Log::Info("diagnostic detail");
        Log::Status("1:00 island 1");
        Log::Warning("odd value");
        Log::Error("broken file");
        return ::testing::internal::GetCapturedStderr();
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LogConsole, QuietByDefaultEverythingWhenVerbose) {
    struct Case {
        bool verbose;
        bool showsInfo;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.verbose ? "verbose" : "default");
        Log::SetVerbose(c.verbose);
        const std::string console = WriteEachKind();
        EXPECT_EQ(console.find("diagnostic detail") != std::string::npos, c.showsInfo) << console;
        EXPECT_NE(console.find("[info] 1:00 island 1\n"), std::string::npos) << console;
        EXPECT_NE(console.find("[warning] odd value\n"), std::string::npos) << console;
        EXPECT_NE(console.find("[error] broken file\n"), std::string::npos) << console;
    }
}

TEST_F(LogConsole, TheFileGetsTheFullLogFromAQuietConsole) {
    testing_support::TempFolder folder;
    std::string error;
    ASSERT_TRUE(Log::SetFile((folder / "run.log").string(), error)) << error;
    WriteEachKind();
    EXPECT_EQ(Read(folder / "run.log"), "[info] diagnostic detail\n[info] 1:00 island 1\n[warning] odd value\n[error] broken file\n");

    // The reset closes it: later lines stay out.
    ProcessState::Reset();
    Log::Info("after the run");
    EXPECT_EQ(Read(folder / "run.log").find("after the run"), std::string::npos);
}

TEST_F(LogConsole, AFileThatCannotBeWrittenSaysWhy) {
    testing_support::TempFolder folder;
    std::string error;
    EXPECT_FALSE(Log::SetFile((folder / "no such folder" / "run.log").string(), error));
    EXPECT_NE(error.find("no such folder"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
