/*
 * Checks where the game keeps its data and that the folder gets made. ResolveDataDir only works
 * out a path from the values it is given, while PrepareDataDir also reads the environment and
 * creates the folder.
 */
#include "platform/storage/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/storage/temp_dir.h"

namespace {

TEST(DataDir, ResolvesOverrideThenXdgThenHome) {
    // An override is used exactly as given, even when relative, while the other two sources get a
    // subfolder added. An empty XDG value counts the same as one that is not set.
    struct Case {
        const char* override;
        const char* xdg;
        const char* home;
        const char* want;
    } cases[] = {
        {"/d", "/x", "/h", "/d"},
        {"", "/x", "/h", "/x/pogward"},
        {"", nullptr, "/h", "/h/.local/share/pogward"},
        {"", "", "/h", "/h/.local/share/pogward"},
        {"", "relative", "/h", "/h/.local/share/pogward"},  // relative XDG values are ignored
        {"rel/dir", nullptr, nullptr, "rel/dir"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(rt::ResolveDataDir(c.override, c.xdg, c.home, &error), c.want)
            << c.override << "|" << (c.xdg ? c.xdg : "null");
        EXPECT_EQ(error, "");
    }
    std::string error;
    // With no source left the result is empty, and the error names the option that would help.
    EXPECT_EQ(rt::ResolveDataDir("", nullptr, nullptr, &error), "");
    EXPECT_NE(error.find("--data-dir"), std::string::npos);
}

TEST(DataDir, PrepareCreatesTheFolderFromTheEnvironment) {
    testutil::TempDir dir;
    // Neither deep nor er exists yet, so missing parents have to be created as well.
    std::string xdg = dir / "deep/er";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    std::string error;
    auto got = rt::PrepareDataDir("", &error);
    // Cleared before the ASSERT, which would leave the test early and pass the variable on to
    // later tests.
    unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(got) << error;
    EXPECT_EQ(*got, xdg + "/pogward");
    EXPECT_TRUE(std::filesystem::is_directory(*got));
    // Existing folders are fine too.
    EXPECT_TRUE(rt::PrepareDataDir(*got, &error));
}

TEST(DataDir, AFileInTheWayIsAClearError) {
    testutil::TempDir dir;
    testutil::Spit(dir / "file", "x");
    // A file blocks the path in two ways: as the target itself and as the parent of the target.
    for (std::string target : {dir / "file", dir / "file/sub"}) {
        std::string error;
        EXPECT_FALSE(rt::PrepareDataDir(target, &error));
        EXPECT_NE(error.find("cannot create data folder " + target), std::string::npos) << error;
    }
}

}  // namespace
