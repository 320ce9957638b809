/*
 * Exercises DataFiles as a flat folder of named files: whole-text replacement, refused names,
 * failed writes and a process killed while writing. The fixture points the process-wide folder at
 * a temporary one and puts the old one back afterwards. Results are checked both through DataFiles
 * and by looking at the disk directly, so a wrong return value and a stray file both show. Two
 * tests use a child process, because a file size limit or a kill would otherwise hit the test
 * runner itself.
 */
#include "engine/core/DataFiles.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "StoreTestSupport.h"

using engine::DataFiles;
using namespace store_test;

namespace {

class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = DataFiles::Folder();
        DataFiles::SetFolder(folder.path());
    }
    void TearDown() override { DataFiles::SetFolder(previous); }

    std::filesystem::path previous;
    TempFolder folder;
    LogCapture log;
};

TEST_F(DataFilesTest, WriteReadReplaceAndDelete) {
    // 5 bytes of line and newline, a NUL, a 0xff and 4 more bytes make 11, so the text is neither
    // NUL-terminated nor valid UTF-8.
    const std::string binary("line\n\0\xff end", 11);
    EXPECT_FALSE(DataFiles::Exists("save.json"));
    EXPECT_EQ(DataFiles::ReadText("save.json"), std::nullopt);
    EXPECT_FALSE(DataFiles::Delete("save.json"));
    EXPECT_EQ(log.Errors(), 0);  // an absent file is not an error

    ASSERT_TRUE(DataFiles::WriteTextAtomic("save.json", std::string(100000, 'a')));
    ASSERT_TRUE(DataFiles::WriteTextAtomic("save.json", binary));  // shorter text replaces all of it
    EXPECT_EQ(DataFiles::ReadText("save.json"), binary);
    EXPECT_EQ(ReadFile(folder / "save.json"), binary);
    ASSERT_TRUE(DataFiles::WriteTextAtomic(".hidden name", ""));
    EXPECT_EQ(DataFiles::ReadText(".hidden name"), "");
    EXPECT_TRUE(DataFiles::Exists("save.json"));
    // An exact listing also proves that the successful writes left no temporary file behind.
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{".hidden name", "save.json"}));

    EXPECT_TRUE(DataFiles::Delete("save.json"));
    EXPECT_FALSE(DataFiles::Exists("save.json"));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(DataFilesTest, NamesOutsideTheFolderAreRefused) {
    std::filesystem::create_directory(folder / "sub");
    WriteFile(folder / "sub" / "inner", "inner");
    // Two dots are refused even inside a plain name such as x..y, and a backslash counts as a
    // separator here on Linux too.
    const std::vector<std::string> names = {
        "", ".", "..", "../escape", "a/b", "sub/inner", "a\\b", "/tmp/abs", "x..y", "sub/../inner",
        std::string("ok\0.txt", 7), std::string(1, '\0'),
    };
    for (const auto& name : names) {
        SCOPED_TRACE("name: " + name);
        log.Clear();
        EXPECT_FALSE(DataFiles::WriteTextAtomic(name, "x"));
        EXPECT_EQ(DataFiles::ReadText(name), std::nullopt);
        EXPECT_FALSE(DataFiles::Exists(name));
        EXPECT_FALSE(DataFiles::Delete(name));
        EXPECT_EQ(log.Errors(), 4);  // one line per refused call
    }
    // Shows that the refused calls neither created a file nor removed sub/inner.
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"sub"});
    EXPECT_EQ(FileNames(folder / "sub"), std::vector<std::string>{"inner"});
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape"));
}

TEST_F(DataFilesTest, NoFolderSetRefusesEverything) {
    DataFiles::SetFolder({});
    EXPECT_FALSE(DataFiles::WriteTextAtomic("save.json", "x"));
    EXPECT_EQ(DataFiles::ReadText("save.json"), std::nullopt);
    EXPECT_EQ(log.Errors(), 2);
    // With an empty folder, a bare name would resolve against the working directory, so that place
    // is checked as well.
    EXPECT_FALSE(std::filesystem::exists("save.json"));
}

TEST_F(DataFilesTest, FailedWriteKeepsOldTextAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(DataFiles::WriteTextAtomic("save.json", "old"));
    // The child may only grow files to 16 bytes, so the write stops part way.
    const int code = RunInChild([] {
        // By default SIGXFSZ kills the process at the limit; ignored, it lets the write fail with
        // an error that the code under test has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        // Exit code 0 means the write was reported as failed, 1 that it claimed success, and 3
        // that the limit could not be set.
        return DataFiles::WriteTextAtomic("save.json", std::string(4096, 'n')) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(DataFiles::ReadText("save.json"), "old");
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"save.json"});

    // A target that cannot be replaced (a folder) fails the rename.
    std::filesystem::create_directory(folder / "taken");
    // The file inside shows that the folder's contents survive the failed replacement.
    WriteFile(folder / "taken" / "inside", "x");
    log.Clear();
    EXPECT_FALSE(DataFiles::WriteTextAtomic("taken", "new"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(FileNames(folder.path()), (std::vector<std::string>{"save.json", "taken"}));
    EXPECT_EQ(ReadFile(folder / "taken" / "inside"), "x");
    EXPECT_EQ(DataFiles::ReadText("taken"), std::nullopt);
}

TEST_F(DataFilesTest, KillDuringWritesLeavesAWholeFile) {
    // Different letters and lengths make a mixed or cut-off file recognisable as neither text.
    const std::string a(200000, 'a');
    const std::string b(300000, 'b');
    ASSERT_TRUE(DataFiles::WriteTextAtomic("save.json", a));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        ::alarm(60);
        for (int i = 0;; ++i) {
            // Even rounds write b and odd ones a, so each write changes the content; the round
            // number is sent once the write has returned.
            if (!DataFiles::WriteTextAtomic("save.json", i % 2 ? a : b)) ::_exit(2);
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(3);
        }
    }
    ChildGuard child(pid);
    ::close(pipeFds[1]);
    int value = 0;
    // After 20 reports the child keeps writing, so the kill can land at any point of a write.
    for (int n = 0; n < 20; ++n) ASSERT_TRUE(ReadAck(pipeFds[0], value)) << "after " << n << " writes";
    child.Kill();
    ::close(pipeFds[0]);

    const auto text = DataFiles::ReadText("save.json");
    ASSERT_TRUE(text.has_value());
    // Either text is fine, since the kill may come before or after the replacement. A leftover
    // temporary file would not fail this test.
    EXPECT_TRUE(*text == a || *text == b) << "size " << text->size();
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
