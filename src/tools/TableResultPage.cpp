#include "tools/TableResultPage.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/TableBuilder.h"
#include "files/TextStream.h"
#include "platform/Clipboard.h"
#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "support/StartFolder.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"
#include "tools/PreviewFolder.h"
#include "tools/TableGuide.h"

namespace lexicor {
namespace {

enum : int {
    kShow = 1617,
    kCopy = 1143,
    kSave = 1111,
    kHint = 1525,
};

constexpr int kHtmlFilter = 0;
constexpr int kAnsiTextFilter = 1;
constexpr int kUnicodeTextFilter = 2;
const QString kPreviewName = QStringLiteral("lexicorTableTemp.html");

bool writeText(const QString& path, std::u16string_view text, TextEncoding encoding) {
    TextStream stream;
    if (!stream.openForWriting(toU16(path), encoding)) {
        return false;
    }
    stream.writeText(text);
    return stream.close();
}

// Laying out text costs the window's thread time by the line: a million rows would
// hold it for seconds. A longer table shows its first rows; copy and save take it all.
constexpr std::size_t kShownLength = 60000;

QString shownPart(std::u16string_view output) {
    if (output.size() <= kShownLength) {
        return toQString(output);
    }
    const std::size_t lineEnd = output.rfind(u'\n', kShownLength - 1);
    return toQString(
        output.substr(0, lineEnd == std::u16string_view::npos ? kShownLength : lineEnd + 1));
}

} // namespace

TableResultPage::TableResultPage(TableGuide& guide)
    : m_guide(guide), m_show(new QPushButton(dialogControlText(dialogs::kTableResultPage, kShow))),
      m_copy(new QPushButton(dialogControlText(dialogs::kTableResultPage, kCopy))),
      m_save(new QPushButton(dialogControlText(dialogs::kTableResultPage, kSave))),
      m_hint(new QLabel(dialogControlText(dialogs::kTableResultPage, kHint))),
      m_result(new QPlainTextEdit) {
    setTitle(dialogTitleText(dialogs::kTableResultPage));
    m_show->setObjectName(QStringLiteral("show"));
    m_copy->setObjectName(QStringLiteral("copy"));
    m_save->setObjectName(QStringLiteral("save"));
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setReadOnly(true);
    m_result->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_hint->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_show);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_result, 1);
    layout->addWidget(m_hint);
    layout->addLayout(buttons);

    connect(m_show, &QPushButton::clicked, this, [this] { showInBrowser(); });
    connect(m_copy, &QPushButton::clicked, this, &TableResultPage::copyOutput);
    connect(m_save, &QPushButton::clicked, this, &TableResultPage::saveOutput);
}

TableResultPage::~TableResultPage() {
    stop(true);
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
    }
}

void TableResultPage::setButtonsEnabled(bool enabled) {
    for (QPushButton* button : {m_show, m_copy, m_save}) {
        button->setEnabled(enabled);
    }
}

void TableResultPage::initializePage() {
    const bool html = m_guide.table().htmlFormat;
    setButtonsEnabled(false);
    m_show->setVisible(html);
    m_hint->setVisible(!html);
    m_output.clear();
    m_result->setPlainText(stringText(strings::kTableBuilding));
    if (!m_waitCursor) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_waitCursor = true;
    }
    stop(true);
    m_jobList = m_guide.list();
    m_jobSettings = m_guide.table();
    m_jobRows = m_guide.rows();
    m_jobDate = todayText();
    start();
}

void TableResultPage::cleanupPage() {
    stop(false);
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
}

unsigned TableResultPage::run(std::uint32_t) {
    const TableBuilder builder(m_jobList, m_jobSettings, m_jobRows, windowCountText(), m_jobDate);
    const auto output = builder.build(&keepRunningFlag());
    if (!output || !isRunning()) {
        return 0;
    }
    // Shared, so the queued call need not copy the text.
    auto text = std::make_shared<std::u16string>(std::move(*output));
    QMetaObject::invokeMethod(
        this, [this, text] { outputReady(std::move(*text)); }, Qt::QueuedConnection);
    return 0;
}

QString TableResultPage::output() const {
    return toQString(m_output);
}

void TableResultPage::outputReady(std::u16string output) {
    m_output = std::move(output);
    if (m_guide.table().htmlFormat) {
        m_result->setPlainText(stringText(strings::kTableOpenedInBrowser));
        showInBrowser();
    } else {
        m_result->setPlainText(shownPart(m_output));
    }
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    setButtonsEnabled(true);
    Q_EMIT finished();
}

QString TableResultPage::showInBrowser() {
    const QString folder = previewFolder();
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(kPreviewName);
    if (path.isEmpty() || !writeOutput(path, TextEncoding::Utf16LE)) {
        showMessage(
            this, toQString(fillTemplate(loadString(strings::kSaveFailed), {toU16(kPreviewName)})),
            MessageIcon::Warning);
        return {};
    }
    // Without a browser the page would say it had opened the table when it had not.
    const QPointer<TableResultPage> page(this);
    const auto failed = [page, path] {
        if (page)
            page->m_result->clear();
        showMessage(page.data(),
                    toQString(fillTemplate(loadString(strings::kOpenFailed), {toU16(path)})),
                    MessageIcon::Warning);
    };
    if (!Shell::current().openFile(path, failed))
        failed();
    return path;
}

bool TableResultPage::writeOutput(const QString& path, TextEncoding encoding) {
    // The output stays as it is meanwhile: the busy state holds the buttons' clicks.
    bool written = false;
    m_busyWork.run([&] { written = writeText(path, m_output, encoding); });
    return written;
}

void TableResultPage::copyOutput() {
    WaitCursor wait;
    ClipboardData data;
    data.setText(toQString(m_output));
    Clipboard::current().put(data);
}

void TableResultPage::saveOutput() {
    const bool html = m_guide.table().htmlFormat;
    FileRequest request;
    request.mode = FileMode::Save;
    request.filter = stringText(strings::kTableSaveFilter);
    request.filterIndex = html ? kHtmlFilter : kUnicodeTextFilter;
    request.defaultSuffix =
        stringText(html ? strings::kTableHtmlSuffix : strings::kTableTextSuffix);
    request.startFolder = m_guide.saveFolder();
    request.confirmOverwrite = true;
    request.owner = this;
    const FileAnswer answer = Prompter::current().chooseFiles(request);
    if (!answer.accepted || answer.file().isEmpty()) {
        return;
    }
    QString path = answer.file();
    path.remove(QLatin1Char('"'));
    path.remove(QLatin1Char('\n'));
    const TextEncoding encoding =
        answer.filterIndex == kAnsiTextFilter ? TextEncoding::Ansi : TextEncoding::Utf16LE;
    if (!writeOutput(path, encoding)) {
        showMessage(this, toQString(fillTemplate(loadString(strings::kSaveFailed), {toU16(path)})),
                    MessageIcon::Warning);
    }
}

} // namespace lexicor
