#include "platform/ShippedFiles.h"

#include "TestApp.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace trinca {
namespace {

// An installed prefix laid out as the package lays it out: PREFIX/bin and PREFIX/share/trinca.
// Nothing outside the prefix is ever an answer: where the folder is missing, the answer is
// where it was looked for.
TEST(ShippedFilesTest, FindsTheFoldersUnderTheProgramsPrefixOnly) {
    test::TempDir prefix;
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share/trinca/documentos");
    std::ofstream(prefix.path() / "share/trinca/imagenes") << "not a folder";
    const fs::path bin = prefix.path() / "bin";
    const fs::path documents = fs::canonical(prefix.path() / "share/trinca/documentos");

    EXPECT_EQ(shippedFolder(bin, "documentos"), documents);
    // Reached through a path that is not in its shortest form, the answer still is.
    EXPECT_EQ(shippedFolder(bin / "." / ".." / "bin", "documentos"), documents);
    // A build tree's program folder links the prefix's folder in (see InstallLayout.cmake).
    fs::create_directories(prefix.path() / "src/gui");
    fs::create_directory_symlink("../share", prefix.path() / "src/share");
    EXPECT_EQ(shippedFolder(prefix.path() / "src/gui", "documentos"), documents);

    struct Case {
        fs::path dir;
        const char* sub;
        fs::path expected;
    };
    for (const Case& c : {Case{bin, "ayuda", prefix.path() / "share/trinca/ayuda"},
                          Case{bin, "imagenes", prefix.path() / "share/trinca/imagenes"},
                          Case{{}, "documentos", {}},
                          Case{prefix.path(), "documentos",
                               prefix.path().parent_path() / "share/trinca/documentos"}})
        EXPECT_EQ(shippedFolder(c.dir, c.sub), c.expected) << c.dir << " " << c.sub;
}

TEST(ShippedFilesTest, TheRunningExecutableIsInItsFolder) {
    const fs::path dir = runningExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::exists(dir / "trinca_tests"));
}

} // namespace
} // namespace trinca
