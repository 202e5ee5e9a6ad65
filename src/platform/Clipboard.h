#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/Installable.h"

namespace lexicor {

// Rich text for word processors.
inline const QString kRtfMimeType = QStringLiteral("text/rtf");

// Several formats of one copy, put on the clipboard together.
class ClipboardData {
public:
    void setText(const QString& text) { m_text = text; }
    void setRtf(const QByteArray& rtf) { setData(kRtfMimeType, rtf); }
    // Any other format by MIME type, such as the program's own.
    void setData(const QString& mimeType, const QByteArray& data) { m_data[mimeType] = data; }

    const std::optional<QString>& text() const { return m_text; }
    const QMap<QString, QByteArray>& data() const { return m_data; }

private:
    std::optional<QString> m_text;
    QMap<QString, QByteArray> m_data;
};

// The system clipboard. Reading asks for one format at a time, since another
// program may offer many and each transfer costs.
class Clipboard : public Installable<Clipboard> {
public:
    virtual ~Clipboard() = default;

    // Replaces everything on the clipboard.
    virtual void put(const ClipboardData& data) = 0;
    virtual bool hasFormat(const QString& mimeType) const = 0;
    // Empty when the format is not offered.
    virtual QByteArray data(const QString& mimeType) const = 0;
    // Plain text, or nothing when the clipboard holds none.
    virtual std::optional<QString> text() const = 0;

    static Clipboard& standard();
};

// A clipboard in memory, for tests that must not touch the system's.
class MemoryClipboard final : public Clipboard {
public:
    void put(const ClipboardData& data) override { m_content = data; }
    bool hasFormat(const QString& mimeType) const override;
    QByteArray data(const QString& mimeType) const override;
    std::optional<QString> text() const override { return m_content.text(); }

    const ClipboardData& content() const { return m_content; }

private:
    ClipboardData m_content;
};

} // namespace lexicor
