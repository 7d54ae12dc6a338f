#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/storage/atomic_file.h"
#include "platform/storage/temp_dir.h"

namespace {

using testutil::Slurp;
using testutil::Spit;

std::string FloatKey(size_t i) {
    std::string key = "f";
    return key += std::to_string(i);
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class PrefsTest : public ::testing::Test {
  protected:
    testutil::TempDir dir;
    testutil::LogCapture logs{dir};
    std::string path = dir / "prefs";
};

TEST_F(PrefsTest, AllTypesRoundTripWithOddBytesAndExactFloats) {
    const std::string odd[] = {"",
                               "a=b",
                               "tab\there",
                               "line\nbreak\r\n",
                               "100%25",
                               "caf\xC3\xA9",
                               std::string("nul\0in", 6),
                               "end\t0\t0",
                               " lead and trail ",
                               "\xFF\xFE"};
    const float floats[] = {0.1f,        -0.0f,        1.0f / 3.0f,
                            FLT_MIN,     FLT_TRUE_MIN, FLT_MAX,
                            16777217.0f, -2.5e-38f,    std::numeric_limits<float>::infinity()};
    {
        rt::PreferenceStore s(path);
        for (size_t i = 0; i < std::size(odd); ++i) s.SetString("s" + odd[i], odd[i]);
        for (size_t i = 0; i < std::size(floats); ++i) s.SetFloat(FloatKey(i), floats[i]);
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetInt("min", INT32_MIN);
        s.SetInt("max", INT32_MAX);
        s.SetInt(odd[2], -7);
        ASSERT_TRUE(s.Save());
    }
    rt::PreferenceStore s(path);
    EXPECT_EQ(s.quarantinedAs(), "");
    for (const auto& v : odd) EXPECT_EQ(s.GetString("s" + v, "?"), v);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(SameBits(s.GetFloat(FloatKey(i), 42), floats[i])) << i;
    EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
    EXPECT_EQ(s.GetInt("min"), INT32_MIN);
    EXPECT_EQ(s.GetInt("max"), INT32_MAX);
    EXPECT_EQ(s.GetInt(odd[2]), -7);
}

TEST_F(PrefsTest, MissingOrOtherTypeReadsTheDefault) {
    rt::PreferenceStore s;
    s.SetInt("i", 5);
    s.SetFloat("f", 2.5f);
    s.SetString("s", "x");
    EXPECT_EQ(s.GetFloat("i", 9.5f), 9.5f);
    EXPECT_EQ(s.GetString("i", "d"), "d");
    EXPECT_EQ(s.GetInt("f", 3), 3);
    EXPECT_EQ(s.GetInt("s", 4), 4);
    EXPECT_EQ(s.GetInt("absent", 11), 11);
    EXPECT_EQ(s.GetString("absent", "dflt"), "dflt");
    // A new type replaces the old value rather than living beside it.
    s.SetString("i", "now text");
    EXPECT_EQ(s.GetInt("i", -1), -1);
    EXPECT_EQ(s.GetString("i"), "now text");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    {
        rt::PreferenceStore s(path);
        s.SetInt("a", 1);
        s.SetInt("b", 2);
        s.SetString("c", "3");
        s.DeleteKey("b");
        s.DeleteKey("never there");
        EXPECT_TRUE(s.HasKey("a"));
        EXPECT_FALSE(s.HasKey("b"));
        ASSERT_TRUE(s.Save());
    }
    {
        rt::PreferenceStore s(path);
        EXPECT_TRUE(s.HasKey("a"));
        EXPECT_FALSE(s.HasKey("b"));
        EXPECT_EQ(s.GetString("c"), "3");
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("a"));
        ASSERT_TRUE(s.Save());
    }
    rt::PreferenceStore s(path);
    EXPECT_TRUE(s.all().empty());
    EXPECT_EQ(s.quarantinedAs(), "");
}

TEST_F(PrefsTest, MissingFileIsAFreshInstallAndLeftoverTempFilesAreIgnored) {
    Spit(path + ".tmp-1-live", "a save of a process that still runs");
    rt::PreferenceStore s(path);
    EXPECT_TRUE(s.all().empty());
    EXPECT_EQ(s.quarantinedAs(), "");
    EXPECT_EQ(logs.text().find("ERROR"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(path + ".tmp-1-live"));
}

// Killed saves leave temporaries: those of processes gone, and those with our own number (a
// killed process whose pid we now have), go at start; their names never block a save.
TEST_F(PrefsTest, TemporariesOfKilledSavesAreRemovedAtStartAndNeverBlockASave) {
    const std::string ours = path + ".tmp-" + std::to_string(getpid()) + "-0";
    const std::string gone = path + ".tmp-2147483646-7";  // no such process
    const std::string other = dir / "other.tmp-1-0";
    for (const auto& f : {ours, gone, other}) Spit(f, "half-written garbage from a crash");
    rt::PreferenceStore s(path);
    EXPECT_FALSE(std::filesystem::exists(ours));
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::exists(other));
    // Even a leftover under exactly the name an old counter scheme would pick next.
    Spit(ours, "leftover");
    s.SetInt("x", 1);
    ASSERT_TRUE(s.Save()) << s.saveError();
    EXPECT_EQ(rt::PreferenceStore(path).GetInt("x"), 1);
    // A read-only look removes nothing.
    Spit(gone, "again");
    rt::PreferenceStore look(path, rt::PreferenceStore::Access::ReadOnly);
    EXPECT_TRUE(std::filesystem::exists(gone));
}

std::string ValidFile(const std::string& path) {
    rt::PreferenceStore s(path);
    s.SetInt("ENDLESS_LEVEL", 7);
    s.SetString("SELECTED ITEM", "05 - Cat");
    s.SetFloat("GameOverRaceCount", 2);
    s.Save();
    return Slurp(path);
}

TEST_F(PrefsTest, UnreadableFilesAreMovedAsideIntactAndTheStoreStartsEmpty) {
    std::string good = ValidFile(path);
    std::string flipped = good;
    flipped[flipped.find("05")] = '6';
    std::string wrongVersion = good;
    wrongVersion.replace(wrongVersion.find("\t1\n"), 3, "\t0\n");
    const std::pair<const char*, std::string> cases[] = {
        {"truncated mid-way", good.substr(0, good.size() / 2)},
        {"truncated before the last line end", good.substr(0, good.size() - 1)},
        {"one byte changed", flipped},
        {"wrong version", wrongVersion},
        {"empty", ""},
        {"not ours", "<xml>hello</xml>\n"},
    };
    int n = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Spit(path, bytes);
        rt::PreferenceStore s(path);
        std::string aside = path + ".corrupt-" + std::to_string(++n);  // never clobbers
        EXPECT_EQ(s.quarantinedAs(), aside);
        EXPECT_TRUE(s.all().empty());
        EXPECT_EQ(s.GetInt("ENDLESS_LEVEL", 1), 1);
        EXPECT_EQ(Slurp(aside), bytes);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_NE(logs.text().find(aside), std::string::npos);
    }
    // The fresh store saves normally over the vacated name.
    rt::PreferenceStore s(path);
    s.SetInt("x", 1);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(rt::PreferenceStore(path).GetInt("x"), 1);
}

TEST_F(PrefsTest, FailedSaveReturnsFalseLogsAndKeepsTheOldFile) {
    std::string old = ValidFile(path);
    rt::PreferenceStore s(path);
    s.SetInt("ENDLESS_LEVEL", 8);
    // Root ignores permissions; a folder that has gone away refuses the temporary file anyway.
    std::filesystem::rename(dir.path(), dir.path() + "-moved");
    EXPECT_FALSE(s.Save());
    std::filesystem::rename(dir.path() + "-moved", dir.path());
    EXPECT_EQ(Slurp(path), old);
    EXPECT_NE(logs.text().find("preferences not saved"), std::string::npos);
    // Still dirty: the next save that can write does.
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(rt::PreferenceStore(path).GetInt("ENDLESS_LEVEL"), 8);
}

int FailRename(rt::FileStep step) {
    return step == rt::FileStep::Rename ? EROFS : 0;
}

// Every save refused (a read-only folder, as root sees one): each attempt reports the reason,
// keeps the changes pending and the old file whole, and logs the reason once, not per save.
// Anything but a regular file at the store's name (a FIFO would block the read for ever) is
// reported and moved aside; the game starts from the defaults and saves normally.
TEST_F(PrefsTest, AFifoOrAFolderAtTheStoresNameIsMovedAside) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    {
        rt::PreferenceStore s(path);
        EXPECT_EQ(s.loadError(), "cannot read " + path + ": not a regular file");
        EXPECT_EQ(s.quarantinedAs(), path + ".corrupt-1");
        s.SetInt("x", 1);
        ASSERT_TRUE(s.Save()) << s.saveError();
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    rt::PreferenceStore s(path);
    EXPECT_EQ(s.loadError(), "cannot read " + path + ": it is a folder");
    EXPECT_EQ(s.quarantinedAs(), path + ".corrupt-2");
    EXPECT_TRUE(std::filesystem::is_directory(path + ".corrupt-2"));
}

// A link at the store's name (to a good store or a damaged file elsewhere) is read through
// but never written through: saving or moving aside replaces the link, not what it names.
TEST_F(PrefsTest, ALinkAtTheStoresNameIsReplacedNeverWrittenThrough) {
    std::string good;
    {
        rt::PreferenceStore s(dir / "source");
        s.SetInt("_DIAMOND", 7);
        ASSERT_TRUE(s.Save());
        good = Slurp(dir / "source");
    }
    for (const std::string& outsideText : {good, std::string("damaged")}) {
        SCOPED_TRACE(outsideText);
        testutil::TempDir elsewhere;
        const std::string outside = elsewhere / "prefs";
        Spit(outside, outsideText);
        std::filesystem::remove(path);
        std::filesystem::create_symlink(outside, path);
        {
            rt::PreferenceStore s(path);
            EXPECT_EQ(s.GetInt("_DIAMOND"), outsideText == good ? 7 : 0);
            s.SetInt("_DIAMOND", 8);
            ASSERT_TRUE(s.Save()) << s.saveError();
        }
        EXPECT_EQ(Slurp(outside), outsideText);
        EXPECT_FALSE(std::filesystem::is_symlink(path));
        EXPECT_EQ(rt::PreferenceStore(path).GetInt("_DIAMOND"), 8);
    }
}

TEST_F(PrefsTest, EverySaveFailingIsReportedAndRetried) {
    std::string old = ValidFile(path);
    rt::PreferenceStore s(path);
    rt::SetFileStepHook(&FailRename);
    for (int i = 0; i < 3; ++i) {
        s.SetInt("ENDLESS_LEVEL", 8 + i);
        EXPECT_FALSE(s.Save());
        EXPECT_TRUE(s.unsaved());
        EXPECT_NE(s.saveError().find("Read-only file system"), std::string::npos) << s.saveError();
    }
    rt::SetFileStepHook(nullptr);
    EXPECT_EQ(Slurp(path), old);
    EXPECT_EQ(testutil::CountOf(logs.text(), "preferences not saved"), 1);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(s.saveError(), "");
    EXPECT_EQ(rt::PreferenceStore(path).GetInt("ENDLESS_LEVEL"), 10);
}

// A store of a later format is neither moved aside nor overwritten; reading it read-only
// leaves a damaged store where it is.
TEST_F(PrefsTest, NewerOrDamagedStoresAreLeftInPlaceWhenTheyMustBe) {
    std::string newer = ValidFile(path);
    newer.replace(newer.find("\t1\n"), 3, "\t2\n");
    Spit(path, newer);
    {
        rt::PreferenceStore s(path);
        EXPECT_TRUE(s.savingDisabled());
        EXPECT_EQ(s.quarantinedAs(), "");
        EXPECT_NE(s.loadError(), "");
        s.SetInt("ENDLESS_LEVEL", 1);
        EXPECT_FALSE(s.Save());
        EXPECT_NE(s.saveError().find("newer version"), std::string::npos);
    }
    EXPECT_EQ(Slurp(path), newer);

    Spit(path, "garbage\n");
    rt::PreferenceStore look(path, rt::PreferenceStore::Access::ReadOnly);
    EXPECT_NE(look.loadError(), "");
    EXPECT_EQ(look.quarantinedAs(), "");
    EXPECT_EQ(Slurp(path), "garbage\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

// Printed as the file stores them: one line and exactly three fields per key.
TEST_F(PrefsTest, PrintTextIsSortedTypedAndEscapedLikeTheFile) {
    rt::PreferenceStore s;
    s.SetString("b key", "two\tparts\nand 100%");
    s.SetInt("_DIAMOND", 12);
    s.SetFloat("a", 0.1f);
    EXPECT_EQ(s.PrintText(),
              "_DIAMOND\tint\t12\n"
              "a\tfloat\t0.1\n"
              "b%20key\tstring\ttwo%09parts%0Aand%20100%25\n");
}

}  // namespace
