/*
 * Exercises replacing a file's contents in a temporary folder, on success and on failure. Beyond
 * the bytes, the tests list the folder afterwards, so a leftover working file fails them as surely
 * as wrong contents do. The last test forks, because the resource limit it needs would otherwise
 * hold for the whole test process.
 */
#include "platform/storage/file_replace.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "folder_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::game::testkit::slurp;

class FileReplaceTest : public ::game::testkit::FolderTest {
  protected:
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            found.push_back(entry.path().filename());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(FileReplaceTest, WritesANewFileOrReplacesTheOldOneAndALinkButNotWhatItNames) {
    const fs::path file = dir_ / "picture.png";
    std::string error;
    ASSERT_TRUE(replaceFile(file, "first", &error)) << error;
    EXPECT_EQ(slurp(file), "first");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the file must have mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "the usual permissions, not private ones";
    ASSERT_TRUE(replaceFile(file, "second", &error)) << error;
    EXPECT_EQ(slurp(file), "second");

    const fs::path other = dir_ / "unrelated.txt";
    std::ofstream(other) << "keep me";
    const fs::path link = dir_ / "link.png";
    fs::create_symlink(other, link);
    ASSERT_TRUE(replaceFile(link, "picture", &error)) << error;
    // The link itself gives way to a regular file, and the file it pointed at keeps its text.
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(slurp(link), "picture");
    EXPECT_EQ(slurp(other), "keep me");
    EXPECT_EQ(names(), (std::vector<std::string>{"link.png", "picture.png", "unrelated.txt"}));
}

TEST_F(FileReplaceTest, RefusesWhatIsNoRegularFileAndLeavesNothingBehind) {
    const fs::path fifo = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir_ / "folder");
    // Two devices, a pipe, a folder and a path whose parent does not exist; each error must name
    // its path.
    for (const fs::path& path : {fs::path("/dev/full"), fs::path("/dev/null"), fifo,
                                 dir_ / "folder", dir_ / "missing" / "x.png"}) {
        std::string error;
        EXPECT_FALSE(replaceFile(path, "bytes", &error)) << path;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(names(), (std::vector<std::string>{"folder", "pipe"}));
}

TEST_F(FileReplaceTest, AWriteCutShortByTheFileSizeLimitLeavesTheOldFile) {
    const fs::path file = dir_ / "picture.png";
    std::ofstream(file) << "the good old picture";
    // In a child, so that the limit stays there; ignoring the signal turns the cut into a
    // failed write, as the tool does.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is far below the 100000 written, so the write fails partway.
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        // Leaves without running the test framework's exit handlers or flushing buffers copied
        // from the parent; 3 stands for the expected failure.
        _exit(replaceFile(file, std::string(100000, 'p'), &error) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the write must be reported as failed";
    EXPECT_EQ(slurp(file), "the good old picture");
    EXPECT_EQ(names(), std::vector<std::string>{"picture.png"});
}

}  // namespace
}  // namespace platform
