#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/StandardInstance.h"

namespace lexicor {

namespace {

const QString kPlainText = QStringLiteral("text/plain");

class QtClipboard final : public Clipboard {
public:
    void put(const ClipboardData& content) override {
        auto* mime = new QMimeData;
        if (content.text())
            mime->setText(*content.text());
        for (auto it = content.data().begin(); it != content.data().end(); ++it)
            mime->setData(it.key(), it.value());
        QGuiApplication::clipboard()->setMimeData(mime);
    }

    bool hasFormat(const QString& mimeType) const override {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime && mime->hasFormat(mimeType);
    }

    QByteArray data(const QString& mimeType) const override {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        return mime ? mime->data(mimeType) : QByteArray();
    }

    std::optional<QString> text() const override {
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        if (!mime || !mime->hasText())
            return std::nullopt;
        return mime->text();
    }
};

} // namespace

Clipboard& Clipboard::standard() {
    return detail::standardInstance<QtClipboard>();
}

bool MemoryClipboard::hasFormat(const QString& mimeType) const {
    if (mimeType == kPlainText)
        return m_content.text().has_value();
    return m_content.data().contains(mimeType);
}

QByteArray MemoryClipboard::data(const QString& mimeType) const {
    if (mimeType == kPlainText)
        return m_content.text() ? m_content.text()->toUtf8() : QByteArray();
    return m_content.data().value(mimeType);
}

} // namespace lexicor
