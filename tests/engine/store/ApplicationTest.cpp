/*
 * Checks which links Application::OpenURL hands on, how a browser gets launched, and how the
 * default and chosen data paths are worked out. The URL handler, the environment and the DataFiles
 * folder belong to the whole process, so a test that changes one has to put it back or later tests
 * would see it. Fixture teardown resets the handler, EnvOverride restores variables at scope end,
 * and the last test restores the folder by hand.
 */
#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/core/DataFiles.h"

using engine::Application;
using namespace store_test;

namespace {

// Sets an environment variable for one scope and puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // Copied at once, since the pointer from getenv may stop being valid after the setenv or
        // unsetenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvOverride() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    // Kept as a bare pointer and used again in the destructor, so the name must outlive the
    // object; the tests pass string literals.
    const char* name_;
    // Empty means the variable was unset before, which is not the same as set to an empty string.
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    // A test's handler may capture its locals by reference and must not outlive them.
    void TearDown() override { Application::SetOpenUrlHandler({}); }
    LogCapture log;
};

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyPlainWebLinks) {
    std::vector<std::string> opened;
    Application::SetOpenUrlHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The explicit length 11 in the NUL case keeps the NUL and the b after it; without it the
    // string would end at the NUL.
    const struct {
        std::string url;
        bool accepted;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=%20#top", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://example.com/ünïcode", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://a b", false},
        {"ftp://example.com", false},
        {"https://", false},
        {"http:/example.com", false},
        {" https://example.com", false},
        {"https://example.com\n--help", false},
        {"https://example.com\t", false},
        {std::string("https://a\0b", 11), false},
        {"https://a\x7f", false},
        {"mailto:someone@example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        log.Clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
        EXPECT_EQ(opened, c.accepted ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        EXPECT_EQ(log.Errors(), c.accepted ? 0 : 1);
    }
}

TEST_F(ApplicationTest, DefaultHandlerOnlyLogs) {
    EXPECT_TRUE(Application::OpenURL("https://example.com/x"));
    EXPECT_TRUE(log.Contains("OpenURL: https://example.com/x"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ApplicationTest, LaunchBrowserPassesTheUrlAsOneArgumentWithoutAShell) {
    TempFolder bin;
    const auto script = bin / "xdg-open";
    const std::string out = (bin / "args").string();
    // The stub writes its argument count and first argument to a .part file and then renames it,
    // so the polling loop below can't see a half-written result.
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out + ".part' && mv '" + out + ".part' '" +
                          out + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The stub's folder goes in front so it wins over an installed xdg-open, while the old entries
    // stay because the script still needs mv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    const EnvOverride path("PATH", (bin.path().string() + ":" + oldPath).c_str());

    const std::string pwned = (bin / "pwned").string();
    // Spaces would get the link refused, so ${IFS} stands in for them: a shell would expand it and
    // create the pwned file.
    const std::string url = "https://example.com/?a=$(touch${IFS}" + pwned + ")&b=;touch${IFS}" + pwned + "|`id`";
    Application::SetOpenUrlHandler(&Application::LaunchBrowser);
    ASSERT_TRUE(Application::OpenURL(url));
    // Waits up to 500 x 10 ms = 5 s, as the script may still be running when OpenURL returns.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(out), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(pwned));

    // No opener installed: refused with one line.
    TempFolder empty;
    // Destroyed before the outer override, so PATH goes back to the stub's value first and then to
    // the original.
    const EnvOverride noOpener("PATH", empty.path().c_str());
    log.Clear();
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ApplicationTest, DefaultDataPathFollowsTheUserDataDirectory) {
    const EnvOverride home("HOME", "/home/miner");
    {
        const EnvOverride xdg("XDG_DATA_HOME", "/data/home");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/data/home/islemine");
    }
    {
        // The XDG rules make a relative path invalid, so the result is built from HOME, just as
        // when the variable is unset.
        const EnvOverride xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/miner/.local/share/islemine");
    }
    const EnvOverride xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::DefaultPersistentDataPath(), "/home/miner/.local/share/islemine");
}

TEST_F(ApplicationTest, SetPersistentDataPathCreatesTheFolderForDataFiles) {
    TempFolder root;
    const auto previousFolder = engine::DataFiles::Folder();
    const std::string data = (root / "nested" / "data").string();
    EXPECT_TRUE(Application::SetPersistentDataPath(data));
    EXPECT_EQ(Application::persistentDataPath(), data);
    EXPECT_TRUE(engine::DataFiles::WriteTextAtomic("probe.txt", "ok"));
    EXPECT_EQ(ReadFile(root / "nested" / "data" / "probe.txt"), "ok");

    // A regular file as parent makes creating the folder fail whatever the user's permissions are.
    WriteFile(root / "file", "x");
    EXPECT_FALSE(Application::SetPersistentDataPath((root / "file" / "data").string()));
    EXPECT_EQ(log.Errors(), 1);
    engine::DataFiles::SetFolder(previousFolder);
}

}  // namespace
