#include "platform/ShippedFiles.h"

#include "TestApp.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace trinca {
namespace {

// An installed prefix laid out as the package lays it out: PREFIX/bin and PREFIX/share/trinca.
TEST(ShippedFilesTest, FindsTheFoldersUnderTheProgramsPrefixElseTheFallback) {
    test::TempDir prefix;
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share/trinca/documentos");
    std::ofstream(prefix.path() / "share/trinca/imagenes") << "not a folder";
    const fs::path bin = prefix.path() / "bin";
    const fs::path fallback = "/build/share/trinca/x";

    EXPECT_EQ(shippedFolder(bin, "documentos", fallback),
              fs::canonical(prefix.path() / "share/trinca/documentos"));
    // Reached through a path that is not in its shortest form, the answer still is.
    EXPECT_EQ(shippedFolder(bin / "." / ".." / "bin", "documentos", fallback),
              fs::canonical(prefix.path() / "share/trinca/documentos"));
    struct Case {
        fs::path dir;
        const char* sub;
    };
    for (const Case& c : {Case{bin, "ayuda"}, Case{bin, "imagenes"}, Case{{}, "documentos"},
                          Case{prefix.path(), "documentos"}})
        EXPECT_EQ(shippedFolder(c.dir, c.sub, fallback), fallback) << c.dir << " " << c.sub;
}

TEST(ShippedFilesTest, TheRunningExecutableIsInItsFolder) {
    const fs::path dir = runningExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::exists(dir / "trinca_tests"));
}

} // namespace
} // namespace trinca
