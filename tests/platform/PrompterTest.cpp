#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include "doubles/ScriptedPrompter.h"
#include "platform/QtTranslations.h"
#include "qt/ModalDialogs.h"
#include "qt/QtPrinting.h"

namespace lexicor::test {
namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasIconPixmap = false;
    QStringList buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

SeenBox look(QMessageBox* box) {
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.hasIconPixmap = !box->iconPixmap().isNull();
    for (QAbstractButton* button : box->buttons())
        seen.buttons.append(button->text());
    seen.buttons.sort();
    seen.defaultButton = box->standardButton(box->defaultButton());
    return seen;
}

// Shows `request` with the real prompter, lets `answer` act on the box.
MessageAnswer showAndAnswer(const MessageRequest& request, SeenBox& seen,
                            std::function<void(QMessageBox*)> answer) {
    const auto onMessageBox = whenModal<QMessageBox>([&seen, answer](QMessageBox* box) {
        seen = look(box);
        answer(box);
    });
    return Prompter::standard().message(request);
}

TEST(QtPrompter, MessageBoxShowsTextIconButtonsAndDefault) {
    MessageRequest request;
    request.text = QStringLiteral("Vill du verkligen avsluta förhöret?\r\n\r\nSlut");
    request.buttons = MessageButtons::YesNoCancel;
    request.icon = MessageIcon::Question;
    request.defaultButton = MessageAnswer::Cancel;
    SeenBox seen;
    const MessageAnswer answer = showAndAnswer(
        request, seen, [](QMessageBox* box) { box->button(QMessageBox::No)->click(); });

    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(seen.title, QStringLiteral("Lexicor"));
    EXPECT_EQ(seen.text, QStringLiteral("Vill du verkligen avsluta förhöret?\n\nSlut"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons.size(), 3);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Cancel);
}

TEST(QtPrompter, EnterTakesTheDefaultButtonAndEscapeCancels) {
    struct Case {
        MessageButtons buttons;
        std::optional<MessageAnswer> defaultButton;
        int key;
        MessageAnswer expected;
    };
    const Case cases[] = {
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel, Qt::Key_Return, MessageAnswer::Cancel},
        {MessageButtons::YesNo, std::nullopt, Qt::Key_Return, MessageAnswer::Yes},
        {MessageButtons::YesNo, MessageAnswer::No, Qt::Key_Return, MessageAnswer::No},
        {MessageButtons::YesNoCancel, std::nullopt, Qt::Key_Escape, MessageAnswer::Cancel},
        {MessageButtons::YesNo, std::nullopt, Qt::Key_Escape, MessageAnswer::No},
        {MessageButtons::Ok, std::nullopt, Qt::Key_Escape, MessageAnswer::Ok},
        {MessageButtons::AbortRetryIgnore, MessageAnswer::Retry, Qt::Key_Return,
         MessageAnswer::Retry},
    };
    for (const Case& c : cases) {
        MessageRequest request;
        request.text = QStringLiteral("?");
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        SeenBox seen;
        const int key = c.key;
        const MessageAnswer answer = showAndAnswer(request, seen, [key](QMessageBox* box) {
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        EXPECT_EQ(answer, c.expected) << "buttons " << int(c.buttons) << " key " << key;
    }
}

TEST(QtPrompter, SilentBoxShowsItsIconAsAnImage) {
    MessageRequest request;
    request.text = QStringLiteral("Rätt!");
    request.icon = MessageIcon::Information;
    request.silent = true;
    SeenBox seen;
    showAndAnswer(request, seen, [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_TRUE(seen.hasIconPixmap);
}

TEST(QtPrompter, ABoxWithOneShortLineLeavesRoomForItsTitle) {
    // The window manager puts its icon and three buttons beside the title, some
    // 150 pixels; a box narrower than that elides the title.
    for (const QString& caption : {QString(), QStringLiteral("Kontrollera stavningen")}) {
        MessageRequest request;
        request.text = QStringLiteral("Rätt!");
        request.caption = caption;
        int room = 0;
        const auto onMessageBox = whenModal<QMessageBox>([&room](QMessageBox* box) {
            QFont bold = box->font();
            bold.setBold(true);
            room = box->width() - QFontMetrics(bold).horizontalAdvance(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        });
        Prompter::standard().message(request);
        EXPECT_GE(room, 150) << caption.toStdString();
    }
}

TEST(QtTranslations, StandardButtonsSpeakSwedishAndEnglishComesBack) {
    ASSERT_TRUE(installQtTranslations(QLocale(QLocale::Swedish)));
    MessageRequest request;
    request.text = QStringLiteral("Spara?");
    request.buttons = MessageButtons::YesNoCancel;
    SeenBox seen;
    showAndAnswer(request, seen,
                  [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    QStringList plain;
    for (QString text : seen.buttons)
        plain.append(text.remove(QLatin1Char('&')));
    plain.sort();
    EXPECT_EQ(plain,
              (QStringList{QStringLiteral("Avbryt"), QStringLiteral("Ja"), QStringLiteral("Nej")}));

    // A language without a catalogue removes the earlier one.
    EXPECT_FALSE(installQtTranslations(QLocale(QLocale::Zulu), QStringLiteral("/nonexistent")));
    showAndAnswer(request, seen,
                  [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("Cancel")));
}

TEST(QtTranslations, OurSwedishComesFirstAndServesWithoutQtsCatalogue) {
    struct Case {
        const char* context;
        const char* source;
        const char* disambiguation;
        const char* swedish;
    };
    // Texts Qt's Swedish lacks, or words differently from our windows.
    const Case cases[] = {
        {"QFileDialog", "Look in:", nullptr, "Leta i:"},
        {"QFileDialog", "Parent Directory", nullptr, "Mappen ovanför"},
        {"QFileSystemModel", "Computer", nullptr, "Datorn"},
        {"QFileSystemModel", "Type", "All other platforms", "Typ"},
        {"QAbstractFileIconProvider", "Folder", "All other platforms", "Mapp"},
        {"QColorDialog", "Select Color", nullptr, "Välj färg"},
        {"QFontDialog", "Select Font", nullptr, "Välj teckensnitt"},
        {"QPlatformTheme", "Cancel", nullptr, "Avbryt"},
        {"QWidgetTextControl", "Select All", nullptr, "Markera allt"},
    };
    for (const QString& qtFolder : {QString(), QStringLiteral("/nonexistent")}) {
        ASSERT_TRUE(installQtTranslations(QLocale(QLocale::Swedish), qtFolder));
        for (const Case& c : cases)
            EXPECT_EQ(QCoreApplication::translate(c.context, c.source, c.disambiguation),
                      QString::fromUtf8(c.swedish))
                << c.source << (qtFolder.isEmpty() ? "" : " without Qt's catalogue");
    }
    EXPECT_FALSE(installQtTranslations(QLocale(QLocale::Zulu), QStringLiteral("/nonexistent")));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

class QtFileDialogs : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    FileRequest saveRequest() const {
        FileRequest request;
        request.mode = FileMode::Save;
        request.filter = QStringLiteral("Textdokument|*.txt|Textdokument (Unicode)|*.txt||\n");
        request.filterIndex = 1;
        request.defaultSuffix = QStringLiteral("txt");
        request.startFolder = dir.path();
        return request;
    }
};

TEST_F(QtFileDialogs, SaveAddsTheSuffixAndReportsTheChosenFilter) {
    QStringList shownFilters;
    QString shownSelected;
    const auto onFileDialog = whenModal<QFileDialog>([&](QFileDialog* dialog) {
        shownFilters = dialog->nameFilters();
        shownSelected = dialog->selectedNameFilter();
        dialog->selectFile(QStringLiteral("resultat"));
        static_cast<QDialog*>(dialog)->accept();
    });
    const FileAnswer answer = Prompter::standard().chooseFiles(saveRequest());

    EXPECT_EQ(shownFilters.size(), 2);
    EXPECT_EQ(shownSelected, QStringLiteral("Textdokument (Unicode) (*.txt)"));
    ASSERT_TRUE(answer.accepted);
    EXPECT_EQ(answer.file(), path(QStringLiteral("resultat.txt")));
    EXPECT_EQ(answer.filterIndex, 1);
}

TEST_F(QtFileDialogs, TheColumnsBesideTheNameShowTheirWholeText) {
    ASSERT_TRUE(installQtTranslations(QLocale(QLocale::Swedish)));
    for (const char* name : {"glosor med ett ganska långt namn.gls", "anteckning.txt"}) {
        QFile file(path(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gamla")));
    // The dialog restores the column widths it was last closed with.
    QSettings qtSettings(QSettings::UserScope, QStringLiteral("QtProject"));
    qtSettings.remove(QStringLiteral("FileDialog/treeViewHeader"));
    qtSettings.sync();
    FileRequest request;
    request.mode = FileMode::Open;
    request.filter = QStringLiteral("Alla filer|*||\n");
    request.startFolder = dir.path();
    const auto onFileDialog = whenModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 3; }));
        QTest::qWait(50);
        const QHeaderView* header = details->header();
        for (int column = 1; column < header->count(); ++column) {
            const int needed =
                std::max(header->sectionSizeHint(column),
                         static_cast<QAbstractItemView*>(details)->sizeHintForColumn(column));
            EXPECT_GE(header->sectionSize(column), needed)
                << header->model()->headerData(column, Qt::Horizontal).toString().toStdString();
        }
        EXPECT_GE(header->sectionSize(0), 2 * dialog->fontMetrics().averageCharWidth() * 10);
        const QRect area = dialog->screen()->availableGeometry();
        EXPECT_LE(dialog->width(), area.width());
        EXPECT_LE(dialog->height(), area.height());
        dialog->reject();
    });
    EXPECT_FALSE(Prompter::standard().chooseFiles(request).accepted);
    installQtTranslations(QLocale(QLocale::Zulu), QStringLiteral("/nonexistent"));
}

TEST_F(QtFileDialogs, SaveOverAnExistingFileAsksFirst) {
    QFile existing(path(QStringLiteral("gammal.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    for (const bool replace : {false, true}) {
        bool asked = false;
        const auto onFileDialog = whenModal<QFileDialog>([&](QFileDialog* dialog) {
            const auto onMessageBox = whenModal<QMessageBox>([&](QMessageBox* box) {
                asked = true;
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            dialog->selectFile(QStringLiteral("gammal.txt"));
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
        const FileAnswer answer = Prompter::standard().chooseFiles(saveRequest());
        EXPECT_TRUE(asked);
        EXPECT_EQ(answer.accepted, replace);
    }
}

TEST_F(QtFileDialogs, CancelledDialogAnswersNothing) {
    const auto onFileDialog = whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    FileRequest request;
    request.filter = QStringLiteral("Glosfil|*.gls||");
    request.startFolder = dir.path();
    const FileAnswer answer = Prompter::standard().chooseFiles(request);
    EXPECT_FALSE(answer.accepted);
    EXPECT_TRUE(answer.files.isEmpty());
}

TEST(QtPrompter, FontChooserOffersFaceAndSizeOnly) {
    bool effectsShown = true;
    bool scriptShown = true;
    const auto onFontDialog = whenModal<QFontDialog>([&](QFontDialog* dialog) {
        effectsShown = false;
        for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) {
            if (!group->findChildren<QCheckBox*>().isEmpty() && group->isVisible())
                effectsShown = true;
        }
        scriptShown = false;
        for (QComboBox* combo : dialog->findChildren<QComboBox*>())
            scriptShown = scriptShown || combo->isVisible();
        QFont underlined(QStringLiteral("DejaVu Sans"), 14);
        underlined.setUnderline(true);
        underlined.setStrikeOut(true);
        dialog->setCurrentFont(underlined);
        dialog->accept();
    });
    FontRequest request;
    request.initial = QFont(QStringLiteral("DejaVu Serif"), 9);
    const std::optional<QFont> font = Prompter::standard().chooseFont(request);

    EXPECT_FALSE(effectsShown);
    EXPECT_FALSE(scriptShown);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font->pointSize(), 14);
    EXPECT_FALSE(font->underline());
    EXPECT_FALSE(font->strikeOut());
}

TEST(ScriptedPrompter, AnswersInOrderAndRecordsEveryQuestion) {
    ScriptedPrompter prompter;
    prompter.answer(MessageAnswer::No)
        .answerFiles({QStringLiteral("/tmp/a.gls")}, 1)
        .answerColor(QColor(Qt::red));
    ScopedOverride<Prompter> installed(prompter);

    EXPECT_EQ(ask(nullptr, QStringLiteral("Spara?"), MessageButtons::YesNoCancel),
              MessageAnswer::No);
    FileRequest open;
    open.title = QStringLiteral("Öppna");
    const FileAnswer file = Prompter::current().chooseFiles(open);
    EXPECT_EQ(Prompter::current().chooseColor({}), QColor(Qt::red));

    EXPECT_TRUE(file.accepted);
    EXPECT_EQ(file.file(), QStringLiteral("/tmp/a.gls"));
    EXPECT_EQ(file.filterIndex, 1);
    ASSERT_EQ(prompter.questions().size(), 3u);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, QStringLiteral("Spara?"));
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(std::get<FileRequest>(prompter.questions()[1]).title, QStringLiteral("Öppna"));
    EXPECT_TRUE(prompter.problems().isEmpty());
    EXPECT_EQ(&Prompter::current(), &prompter);
}

MessageRequest box(const char16_t* text, MessageButtons buttons = MessageButtons::Ok) {
    MessageRequest request;
    request.text = QString::fromUtf16(text);
    request.buttons = buttons;
    return request;
}

TEST(ScriptedPrompter, ReportsWhatTheScriptDidNotExpect) {
    ScriptedPrompter prompter;
    // Nothing scripted: a message box is cancelled where it can be.
    EXPECT_EQ(prompter.message(box(u"a", MessageButtons::YesNoCancel)), MessageAnswer::Cancel);
    EXPECT_EQ(prompter.message(box(u"b", MessageButtons::YesNo)), MessageAnswer::No);
    // An answer that is not one of the buttons, and a file answer where a box comes.
    prompter.answer(MessageAnswer::Retry).cancelFiles();
    EXPECT_EQ(prompter.message(box(u"c", MessageButtons::OkCancel)), MessageAnswer::Cancel);
    EXPECT_EQ(prompter.message(box(u"d")), MessageAnswer::Ok);
    // Four surprises, and the file answer is left over.
    EXPECT_EQ(prompter.problems().size(), 5);

    ScriptedPrompter unused;
    unused.answer(MessageAnswer::Ok);
    EXPECT_EQ(unused.problems().size(), 1);
}

} // namespace
} // namespace lexicor::test
