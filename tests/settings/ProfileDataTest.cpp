#include "settings/ProfileData.h"

#include <gtest/gtest.h>

#include "TempProfile.h"
#include "settings/AppSettings.h"
#include "settings/SettingsReport.h"

namespace lexicor::test {

TEST(ProfileData, RecentFilesPlacementAndToolbarSurviveTheFile) {
    TempFolder folder;
    {
        RegistryStore store(folder.file("settings.conf"));
        ProfileData profile(store);
        EXPECT_TRUE(profile.recentFiles().empty());
        EXPECT_FALSE(profile.windowPlacement().complete()) << "a first start has no placement";
        EXPECT_EQ(profile.toolbarState(), std::nullopt);

        std::vector<std::u16string> files;
        for (const char16_t* f :
             {u"/a.gls", u"/b.gls", u"/c.gls", u"/a.gls", u"/d.gls", u"/e.gls"}) {
            ProfileData::addRecentFile(files, f);
        }
        EXPECT_EQ(files, (std::vector<std::u16string>{u"/e.gls", u"/d.gls", u"/a.gls", u"/c.gls"}));
        profile.setRecentFiles(files);
        profile.setWindowPlacement({1, 10, 20, 410, 620});
        profile.setToolbarState({0, 1, 2, 255});
        ASSERT_TRUE(profile.flush());
    }
    RegistryStore store(folder.file("settings.conf"));
    ProfileData profile(store);
    EXPECT_EQ(profile.recentFiles(),
              (std::vector<std::u16string>{u"/e.gls", u"/d.gls", u"/a.gls", u"/c.gls"}));
    EXPECT_EQ(profile.windowPlacement(), (ProfileData::WindowPlacement{1, 10, 20, 410, 620}));
    EXPECT_EQ(profile.toolbarState(), (std::vector<std::uint8_t>{0, 1, 2, 255}));

    const std::u16string winpos = u"Software\\Alder Fen Studios\\Lexicor\\Winpos";
    EXPECT_EQ(*store.findValue(winpos, u"Right"), RegistryValue::dword(620));
    store.setValue(winpos, u"Top", RegistryValue::binary32(5));
    EXPECT_EQ(profile.windowPlacement().top, -1) << "not a profile integer";

    profile.setRecentFiles({u"/only.gls"});
    EXPECT_EQ(profile.recentFiles(), std::vector<std::u16string>{u"/only.gls"});
}

TEST(SettingsReport, OneLinePerStoredValue) {
    TempFolder folder;
    RegistryStore store(folder.file("settings.conf"));
    AppSettings settings(store);
    settings.setDefaults();
    settings.easyKey.keys = {u"é", u"\"q\""};
    settings.quiz.players = u"Anna\nBo";
    const auto lines = settingsReport(settings);
    ASSERT_EQ(lines.size(), 137u);
    EXPECT_EQ(lines.front(), "misc/autoOpen = true");
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("misc/fontSize = 11"));
    EXPECT_TRUE(has("editor/standardComments = \"Skapad %date\""));
    EXPECT_TRUE(has("easykey/keys = [\"é\", \"\\\"q\\\"\"]"));
    EXPECT_TRUE(has("quiz\\quizchallenge/players = \"Anna\\nBo\""));
    EXPECT_TRUE(has("quiz/windowWidth8 = 0"));
    EXPECT_TRUE(has("createTable/colorTableBackground = 0xFFCC99"));
    EXPECT_TRUE(has("find/language = -1"));
    EXPECT_EQ(lines.back(), "find/dictionary = false");
}

} // namespace lexicor::test
