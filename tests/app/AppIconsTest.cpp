#include "app/AppIcons.h"

#include <gtest/gtest.h>

#include "qt/IconThemeFixture.h"
#include "resources/ResourceIds.h"

namespace lexicor::test {
namespace {

// A theme that has a picture for every name, also ones we do not ask it for.
TEST(CommandIcons, StandardActionsTakeTheDesktopThemeAndOurCommandsKeepOurs) {
    struct Case {
        int id;
        const char* themeName;
    };
    using namespace cmd;
    const Case standard[] = {
        {kFileNew, "document-new"}, {kFileOpen, "document-open"}, {kFileSave, "document-save"},
        {kEditCut, "edit-cut"},     {kEditCopy, "edit-copy"},     {kEditPaste, "edit-paste"},
        {kDelete, "edit-delete"},   {kEditUndo, "edit-undo"},     {kEditRedo, "edit-redo"},
        {kEditFind, "edit-find"},   {kHelp, "help-contents"},
    };
    QStringList names = {QStringLiteral("flag"), QStringLiteral("go-up"),
                         QStringLiteral("mail-send"), QStringLiteral("edit-find-next")};
    for (const Case& c : standard)
        names << QLatin1String(c.themeName);
    const IconThemeFixture theme(names);

    for (const Case& c : standard)
        EXPECT_EQ(commandIcon(c.id).name(), QLatin1String(c.themeName)) << c.themeName;
    const int ours[] = {kFlag,         kRemoveFlags, kMoveUp,         kMoveDown,
                        kMoveLeft,     kMoveRight,   kFindNext,       kSpecialCharacters,
                        kQuizSettings, kQuizFirst,   kQuizFirst + 8,  kFileSendMail,
                        kCreateTable,  kImport,      kInsertionPoint, kDocumentProperties};
    for (int id : ours) {
        const QIcon icon = commandIcon(id);
        EXPECT_FALSE(icon.isNull()) << id;
        EXPECT_TRUE(icon.name().isEmpty()) << id;
    }
}

} // namespace
} // namespace lexicor::test
