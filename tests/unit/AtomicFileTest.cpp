/*
 * Exercises writeFileAtomic and readWholeFile against a real directory on a POSIX system. Each
 * test gets its own temporary directory from the fixture, so listing it shows both the target and
 * anything a write left behind. Ordinary replacement, kept permissions, failures before and during
 * the write, and a reader racing a writer are covered. The failing write runs in a forked child,
 * which reports through its exit status while the parent inspects the files.
 */
#include "platform/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace trinca {
namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters in place, so the template must be a mutable string,
        // and dir_ is taken from it only afterwards.
        std::string tmpl = (fs::temp_directory_path() / "trinca-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return names;
    }

    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    static void writePlain(const fs::path& p, std::string_view bytes) {
        std::ofstream(p, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, ReplacesContentExactlyAndLeavesNoTemporaryFile) {
    const fs::path target = dir_ / "sheet.txt";
    std::string big(3 * 1024 * 1024 + 17, '\0');
    // The pattern repeats every 251 bytes, a prime, so a block of a power-of-two size that is
    // lost, doubled or misplaced changes the content.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = char(i * 131 % 251);
    // Longer, shorter and empty after one another: a write in place without truncation would
    // leave a tail of the previous content.
    const std::string contents[] = {"first", std::string("line\r\nwith\0nul\xff", 15), big, "x",
                                    ""};
    for (const std::string& c : contents) {
        SCOPED_TRACE(c.size());
        writeFileAtomic(target, c);
        EXPECT_EQ(readWholeFile(target), c);
        EXPECT_EQ(entries(), std::set<std::string>{"sheet.txt"});
    }
}

TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    const fs::path target = dir_ / "perm.txt";
    writePlain(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    writeFileAtomic(target, "new");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const fs::path fresh = dir_ / "fresh.txt";
    // The umask belongs to the whole process, so it is fixed for this one write and then restored.
    // A new file is expected at 0666 & ~022 = 0644, whatever the caller's environment.
    const mode_t oldMask = ::umask(022);
    writeFileAtomic(fresh, "new");
    ::umask(oldMask);
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(AtomicFileTest, FailureBeforeReplacingThrowsNamingThePathAndChangesNothing) {
    const fs::path missing = dir_ / "missing" / "out.txt";
    try {
        writeFileAtomic(missing, "data");
        ADD_FAILURE() << "no exception for a missing folder";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(entries().empty());

    const fs::path folder = dir_ / "folder";
    fs::create_directory(folder);
    writePlain(folder / "inside", "kept");
    EXPECT_THROW(writeFileAtomic(folder, "data"), std::system_error);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(readWholeFile(folder / "inside"), "kept");
    EXPECT_EQ(entries(), std::set<std::string>{"folder"});
}

// A file-size limit makes write() fail part way through, the way a full disk would.
TEST_F(AtomicFileTest, FailureWhileWritingRemovesTemporaryFileAndKeepsOldContent) {
    const fs::path target = dir_ / "doc.txt";
    writePlain(target, "old content");

    // The size limit and ignored signal stay in the child, so the parent can still write freely.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // By default SIGXFSZ kills the process; ignored, it lets write() fail with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Every path ends in _exit, so the child never returns into the test runner or reaches
        // TearDown, which would delete the directory the parent still checks.
        try {
            writeFileAtomic(target, std::string(1 << 20, 'n'));
        } catch (const std::system_error& e) {
            ::_exit(e.code().value() == EFBIG ? 0 : 2);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no exception, 2: wrong error, 3: wrong type";
    EXPECT_EQ(readWholeFile(target), "old content");
    EXPECT_EQ(entries(), std::set<std::string>{"doc.txt"});
}

TEST_F(AtomicFileTest, ConcurrentReaderSeesOldOrNewContentNeverAMix) {
    const fs::path target = dir_ / "shared.txt";
    const std::string a(64 * 1024, 'a');
    const std::string b(96 * 1024, 'b');
    // The target must exist before the reader starts, because a read that yields nothing counts as
    // torn.
    writeFileAtomic(target, a);

    std::atomic<bool> done{false};
    // Plain ints suffice: only the reader changes them, and the main thread looks at them after
    // join.
    int reads = 0;
    int torn = 0;
    std::thread reader([&] {
        while (!done.load()) {
            const auto got = readWholeFile(target);
            ++reads;
            if (!got || (*got != a && *got != b))
                ++torn;
        }
    });
    // Starts with b, since a is already in place, so each write changes both content and length.
    for (int i = 0; i < 60; ++i)
        writeFileAtomic(target, i % 2 ? a : b);
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
}

TEST_F(AtomicFileTest, ReadWholeFileAnswersNothingForMissingOrFolderButEmptyForEmptyFile) {
    EXPECT_EQ(readWholeFile(dir_ / "nothing-here"), std::nullopt);
    EXPECT_EQ(readWholeFile(dir_), std::nullopt);
    writePlain(dir_ / "empty", "");
    EXPECT_EQ(readWholeFile(dir_ / "empty"), std::string());
}

} // namespace
} // namespace trinca
