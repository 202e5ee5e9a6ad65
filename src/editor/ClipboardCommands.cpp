#include "editor/ClipboardCommands.h"

#include <string>
#include <vector>

#include <QLineEdit>

#include "editor/EditorCommands.h"
#include "editor/TextFormat.h"
#include "editor/ViewHost.h"
#include "editor/WordListView.h"
#include "files/ClipboardFormats.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "platform/Clipboard.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "support/FormatCount.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"
#include "text/CodePage.h"

namespace lexicor {
namespace {

QString mimeType(std::string_view type) {
    return QString::fromLatin1(type.data(), qsizetype(type.size()));
}

QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Programs on this platform end lines with LF alone; a CR before it would show up
// in their documents. Paste reads either ending.
QString withUnixLineEnds(const std::u16string& text) {
    // One pass: QString::replace moves the rest of the text at every line end.
    QString result(qsizetype(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' || i + 1 == text.size() || text[i + 1] != u'\n')
            *out++ = QChar(text[i]);
    }
    result.truncate(out - result.constData());
    return result;
}

// What the clipboard holds in the first format paste reads. It is fetched on the
// window's thread, as the clipboard wants, and read into records on a worker.
struct PasteSource {
    ClipboardFormat format;
    // The text the clipboard decoded, for plain text; the block, for the others.
    QString text;
    QByteArray bytes;
};

QString blockMimeType(ClipboardFormat format) {
    switch (format) {
    case ClipboardFormat::OwnUnicode:
        return mimeType(kOwnUnicodeClipboardMimeType);
    case ClipboardFormat::OwnAnsi:
        return mimeType(kOwnClipboardMimeType);
    case ClipboardFormat::AnsiText:
        return ansiTextMimeType();
    case ClipboardFormat::UnicodeText:
    case ClipboardFormat::Rtf:
        break;
    }
    return {};
}

std::optional<PasteSource> pasteSource(const Clipboard& clipboard) {
    for (ClipboardFormat format : kPasteOrder) {
        if (format == ClipboardFormat::UnicodeText) {
            // The clipboard decodes whatever encoding the other program offered.
            if (std::optional<QString> text = clipboard.text())
                return PasteSource{format, std::move(*text), {}};
            continue;
        }
        const QString type = blockMimeType(format);
        if (!type.isEmpty() && clipboard.hasFormat(type))
            return PasteSource{format, {}, clipboard.data(type)};
    }
    return std::nullopt;
}

std::vector<ClipboardRecord> readRecords(const PasteSource& source) {
    if (source.format == ClipboardFormat::UnicodeText)
        return parsePlainClipboardText(toU16View(source.text));
    return readClipboardRecords(source.format,
                                std::string_view(source.bytes.constData(), source.bytes.size()));
}

// Every format of a copy of the entries.
ClipboardData clipboardData(const WordList& list, const std::vector<int>& entries, int column) {
    const ClipboardCopy copy = buildClipboardCopy(list, entries, column);
    ClipboardData data;
    data.setText(withUnixLineEnds(copy.text));
    data.setData(ansiTextMimeType(), bytes(ansiClipboardBlock(copy.ansiText)));
    data.setRtf(bytes(copy.rtf));
    if (copy.ownText)
        data.setData(mimeType(kOwnUnicodeClipboardMimeType),
                     bytes(unicodeClipboardBlock(*copy.ownText)));
    if (copy.ownAnsiText)
        data.setData(mimeType(kOwnClipboardMimeType), bytes(ansiClipboardBlock(*copy.ownAnsiText)));
    return data;
}

} // namespace

QString ansiTextMimeType() {
    return QStringLiteral("text/plain;charset=windows-%1").arg(text::activeAnsiCodePage());
}

ClipboardCommands::ClipboardCommands(WordListView& view, WordListHistory& history,
                                     const Resources& resources, Clipboard* clipboard)
    : m_view(view), m_history(history), m_resources(resources), m_clipboard(clipboard) {}

Clipboard& ClipboardCommands::clipboard() const {
    return m_clipboard ? *m_clipboard : Clipboard::current();
}

void ClipboardCommands::copyEntries(int column) {
    const std::vector<int> selected = m_view.selectedEntries();
    if (selected.empty())
        return;
    // Built on a worker from a snapshot, which shares the entries: a million entries
    // in five formats would hold the window for seconds.
    const WordList snapshot = m_history.current();
    ClipboardData data;
    m_view.host().runWhileBusy([&] { data = clipboardData(snapshot, selected, column); });
    clipboard().put(data);
}

void ClipboardCommands::pasteEntries() {
    std::optional<WaitCursor> wait(std::in_place);
    const std::optional<PasteSource> source = pasteSource(clipboard());
    if (!source)
        return;
    // Read and inserted on a worker into a snapshot, which shares the entries, and then
    // made the new state in one undo step: a million lines would hold the window.
    const int first = m_view.insertionRow();
    WordList result = m_history.current();
    int added = 0;
    m_view.host().runWhileBusy(
        [&] { added = insertClipboardRecords(result, readRecords(*source), first); });
    if (added == 0) {
        wait.reset();
        m_view.showStatus(stringText(strings::kNothingPastedStatus, m_resources));
        return;
    }
    m_history.edit() = std::move(result);
    m_view.refreshAll();
    m_view.growNumberColumn();
    m_view.setInsertionRow(first + added);
    m_view.selectEntryRange(first, first + added - 1);
    wait.reset();
    m_view.showStatus(
        fillPlaceholders(stringText(strings::kPastedStatus, m_resources), {formatCount(added)}));
}

void ClipboardCommands::copyCommand() {
    if (QLineEdit* edit = EditorCommands::focusedEdit())
        edit->copy();
    else
        copyEntries(-1);
}

void ClipboardCommands::pasteCommand() {
    if (QLineEdit* edit = EditorCommands::focusedEdit())
        edit->paste();
    else
        pasteEntries();
}

bool ClipboardCommands::canCopy() const {
    if (const QLineEdit* edit = EditorCommands::focusedEdit())
        return edit->hasSelectedText();
    return m_view.selectedEntryCount() > 0;
}

bool ClipboardCommands::canPaste() const {
    return clipboard().hasFormat(QStringLiteral("text/plain"));
}

} // namespace lexicor
