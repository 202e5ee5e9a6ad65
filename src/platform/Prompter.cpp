#include "platform/Prompter.h"

#include <algorithm>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include "platform/FileFilter.h"
#include "platform/StandardInstance.h"

namespace lexicor {

QList<MessageAnswer> answersOf(MessageButtons buttons) {
    using A = MessageAnswer;
    switch (buttons) {
    case MessageButtons::Ok:
        return {A::Ok};
    case MessageButtons::OkCancel:
        return {A::Ok, A::Cancel};
    case MessageButtons::YesNo:
        return {A::Yes, A::No};
    case MessageButtons::YesNoCancel:
        return {A::Yes, A::No, A::Cancel};
    case MessageButtons::RetryCancel:
        return {A::Retry, A::Cancel};
    case MessageButtons::AbortRetryIgnore:
        return {A::Abort, A::Retry, A::Ignore};
    }
    return {A::Ok};
}

namespace {

QMessageBox::StandardButton standardButton(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Retry:
        return QMessageBox::Retry;
    case MessageAnswer::Abort:
        return QMessageBox::Abort;
    case MessageAnswer::Ignore:
        return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QStyle::StandardPixmap stylePixmap(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
    case MessageIcon::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageIcon::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Error:
        return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question:
        return QStyle::SP_MessageBoxQuestion;
    }
    return QStyle::SP_MessageBoxInformation;
}

// What closing the box without a button means: Cancel where there is one, else
// the last button (No of Yes/No, the only button of OK).
MessageAnswer escapeAnswer(const QList<MessageAnswer>& answers) {
    return answers.contains(MessageAnswer::Cancel) ? MessageAnswer::Cancel : answers.last();
}

// A box with one short line and one button is narrower than its title with the
// window manager's buttons beside it, and the title gets elided ("Le…or"). A strut
// in the box's grid widens it enough for the title.
void keepTitleReadable(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4 + 160;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Qt's own file dialog opens narrow, with fixed column widths: a Swedish type
// ("vanligt textdokument") and a full date are cut off. The columns besides the
// name follow their contents, the name takes the rest, and the dialog opens wide
// enough for all of them where the screen allows.
void fitFileDialog(QFileDialog& dialog) {
    auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : QSize(800, 600);
    const int em = dialog.fontMetrics().averageCharWidth();
    dialog.resize(
        std::min(room.width(), std::max(dialog.width(), 110 * em)),
        std::min(room.height(), std::max(dialog.height(), 36 * dialog.fontMetrics().height())));
    // The places beside the list are as wide as their names.
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (splitter && places && splitter->count() == 2) {
        const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 2 * em;
        splitter->setSizes({needed, std::max(dialog.width() - needed, needed)});
    }
}

class QtPrompter final : public Prompter {
public:
    MessageAnswer message(const MessageRequest& request) override {
        QMessageBox box(request.owner);
        box.setWindowTitle(request.caption.isEmpty() ? Prompter::defaultCaption()
                                                     : request.caption);
        box.setTextFormat(Qt::PlainText);
        // The string table ends lines with CR LF; a label wants LF alone.
        QString text = request.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box.setText(text);
        if (request.silent && request.icon != MessageIcon::None) {
            const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
            box.setIconPixmap(box.style()
                                  ->standardIcon(stylePixmap(request.icon), nullptr, &box)
                                  .pixmap(size, size));
        } else {
            box.setIcon(boxIcon(request.icon));
        }
        const QList<MessageAnswer> answers = answersOf(request.buttons);
        QMessageBox::StandardButtons buttons;
        for (MessageAnswer answer : answers)
            buttons |= standardButton(answer);
        box.setStandardButtons(buttons);
        const MessageAnswer preferred =
            request.defaultButton && answers.contains(*request.defaultButton)
                ? *request.defaultButton
                : answers.first();
        box.setDefaultButton(standardButton(preferred));
        box.setEscapeButton(standardButton(escapeAnswer(answers)));
        keepTitleReadable(box);
        box.exec();
        const QAbstractButton* clicked = box.clickedButton();
        for (MessageAnswer answer : answers) {
            if (clicked && clicked == box.button(standardButton(answer)))
                return answer;
        }
        return escapeAnswer(answers);
    }

    FileAnswer chooseFiles(const FileRequest& request) override {
        QFileDialog dialog(request.owner, request.title);
        const QStringList names = qtNameFilters(parseFileFilter(request.filter));
        if (!names.isEmpty()) {
            dialog.setNameFilters(names);
            dialog.selectNameFilter(
                names.value(std::clamp<qsizetype>(request.filterIndex, 0, names.size() - 1)));
        }
        switch (request.mode) {
        case FileMode::Open:
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            break;
        case FileMode::OpenMany:
            dialog.setFileMode(QFileDialog::ExistingFiles);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            break;
        case FileMode::Save:
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
            break;
        }
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (request.mode == FileMode::Save && !request.defaultSuffix.isEmpty()) {
            // A name typed without an extension gets the one of the chosen format.
            const QList<FileFilter> filters = parseFileFilter(request.filter);
            const auto follow = [&dialog, filters, names,
                                 fallback = request.defaultSuffix](const QString& name) {
                dialog.setDefaultSuffix(suffixOf(filters.value(names.indexOf(name)), fallback));
            };
            follow(dialog.selectedNameFilter());
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
        }
        if (!request.startFolder.isEmpty())
            dialog.setDirectory(request.startFolder);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        fitFileDialog(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        FileAnswer answer;
        answer.accepted = true;
        answer.files = dialog.selectedFiles();
        answer.filterIndex = std::max<qsizetype>(0, names.indexOf(dialog.selectedNameFilter()));
        return answer;
    }

    std::optional<QString> chooseFolder(const FolderRequest& request) override {
        const QString folder = QFileDialog::getExistingDirectory(
            request.owner, request.title, request.startFolder, QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    }

    std::optional<QFont> chooseFont(const FontRequest& request) override {
        QFontDialog dialog(request.initial, request.owner);
        if (!request.title.isEmpty())
            dialog.setWindowTitle(request.title);
        hideEffectsAndScript(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        QFont font = dialog.selectedFont();
        font.setUnderline(false);
        font.setStrikeOut(false);
        return font;
    }

    std::optional<QColor> chooseColor(const ColorRequest& request) override {
        const QColor color = QColorDialog::getColor(request.initial, request.owner, request.title);
        if (!color.isValid())
            return std::nullopt;
        return color;
    }

private:
    // The dialog font is a face and a size only; Qt's font dialog has no switch
    // for its effects box and writing-system list, so they are hidden by kind.
    static void hideEffectsAndScript(QFontDialog& dialog) {
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            if (!group->findChildren<QCheckBox*>().isEmpty())
                group->hide();
        }
        for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
            combo->hide();
            for (QLabel* label : dialog.findChildren<QLabel*>()) {
                if (label->buddy() == combo)
                    label->hide();
            }
        }
    }
};

} // namespace

namespace {
QString& defaultCaptionText() {
    static QString caption;
    return caption;
}
} // namespace

void Prompter::setDefaultCaption(const QString& caption) {
    defaultCaptionText() = caption;
}

QString Prompter::defaultCaption() {
    return defaultCaptionText().isEmpty() ? QGuiApplication::applicationName()
                                          : defaultCaptionText();
}

Prompter& Prompter::standard() {
    return detail::standardInstance<QtPrompter>();
}

MessageAnswer showMessage(QWidget* owner, const QString& text, MessageIcon icon) {
    MessageRequest request;
    request.text = text;
    request.icon = icon;
    request.owner = owner;
    return Prompter::current().message(request);
}

MessageAnswer ask(QWidget* owner, const QString& text, MessageButtons buttons, MessageIcon icon,
                  std::optional<MessageAnswer> defaultButton) {
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    request.owner = owner;
    return Prompter::current().message(request);
}

} // namespace lexicor
