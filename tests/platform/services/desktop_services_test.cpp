/*
 * Builds the whole set of desktop services over one temporary folder and uses it the way the game
 * would, through the global registry. The config goes in first, Install publishes the services,
 * and the calls then run through the pointers in rt::Services. Once the set has gone out of scope,
 * the test reads back the files it left in the folder.
 */
#include "platform/services/desktop_services.h"

#include <gtest/gtest.h>

#include "platform/services/services.h"
#include "platform/storage/temp_dir.h"

namespace {

TEST(DesktopServices, InstallsEveryServiceOverOneDataFolder) {
    testutil::TempDir dir;
    rt::log::SetQuiet(true);
    // Written before the services exist, so the preference store meets an unreadable file as it
    // loads and has to move it to prefs.corrupt-1.
    testutil::Spit(dir / "prefs", "scrambled");
    {
        rt::DesktopServicesConfig config;
        config.dataDir = dir.path();
        // Nothing creates this folder, so a translation service must be installed even without
        // tables.
        config.translationsDir = dir / "no-translations";
        config.device.apiLevel = 22;
        rt::DesktopServices services(config);
        services.Install();
        auto& s = rt::Services::Get();
        ASSERT_EQ(s.prefs, &services.prefs);
        EXPECT_EQ(s.device->apiLevel, 22);
        EXPECT_NE(s.analytics, nullptr);
        EXPECT_NE(s.haptics, nullptr);
        EXPECT_NE(s.notifications, nullptr);
        EXPECT_NE(s.translation, nullptr);
        s.prefs->SetInt("k", 1);
        EXPECT_TRUE(s.prefs->Save());
        s.analytics->CustomEvent("e", {});
    }
    // The services lived in the block above; their end must clear the registry, or it would keep
    // pointers to destroyed objects.
    EXPECT_EQ(rt::Services::Get().prefs, nullptr);
    EXPECT_EQ(rt::PreferenceStore(dir / "prefs").GetInt("k"), 1);
    EXPECT_NE(testutil::Slurp(dir / "analytics.jsonl").find("\"name\": \"e\""), std::string::npos);
    // The quarantine of the scrambled store went to the log file in the same folder.
    EXPECT_NE(testutil::Slurp(dir / "pogward.log").find(dir / "prefs.corrupt-1"),
              std::string::npos);
}

}  // namespace
