#include "editor/ClipboardCommands.h"

#include <string>
#include <vector>

#include <QLineEdit>

#include "editor/EditorCommands.h"
#include "editor/TextFormat.h"
#include "editor/ViewHost.h"
#include "editor/WordListView.h"
#include "files/ClipboardFormats.h"
#include "model/WordListHistory.h"
#include "platform/Clipboard.h"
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

// The records of one format, or nothing when the clipboard does not offer it.
std::optional<std::vector<ClipboardRecord>> readRecords(const Clipboard& clipboard,
                                                        ClipboardFormat format) {
    QString type;
    switch (format) {
    case ClipboardFormat::OwnUnicode:
        type = mimeType(kOwnUnicodeClipboardMimeType);
        break;
    case ClipboardFormat::OwnAnsi:
        type = mimeType(kOwnClipboardMimeType);
        break;
    case ClipboardFormat::UnicodeText: {
        // The clipboard decodes whatever encoding the other program offered.
        const std::optional<QString> text = clipboard.text();
        if (!text)
            return std::nullopt;
        return parsePlainClipboardText(text->toStdU16String());
    }
    case ClipboardFormat::AnsiText:
        type = ansiTextMimeType();
        break;
    case ClipboardFormat::Rtf:
        return std::nullopt;
    }
    if (!clipboard.hasFormat(type))
        return std::nullopt;
    const QByteArray data = clipboard.data(type);
    return readClipboardRecords(format, std::string_view(data.constData(), data.size()));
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
    const Clipboard& source = clipboard();
    std::optional<std::vector<ClipboardRecord>> records;
    for (ClipboardFormat format : kPasteOrder) {
        records = readRecords(source, format);
        if (records)
            break;
    }
    if (!records)
        return;
    const int first = m_view.insertionRow();
    const int added = pasteClipboardRecords(m_history, *records, first);
    if (added == 0) {
        wait.reset();
        m_view.showStatus(stringText(strings::kNothingPastedStatus, m_resources));
        return;
    }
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
