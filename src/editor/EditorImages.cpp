#include "editor/EditorImages.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

static void initEditorResources() {
    Q_INIT_RESOURCE(editor);
}

namespace lexicor::editorImages {
namespace {

QString listImageFile(int index) {
    switch (index) {
    case kUnflagged:
        return QStringLiteral(":/lexicor/editor/images/unflagged.svg");
    case kFlagged:
        return QStringLiteral(":/lexicor/editor/images/flagged.svg");
    case kNewEntry:
        return QStringLiteral(":/lexicor/editor/images/newentry.svg");
    default:
        return {};
    }
}

QString buttonImageFile(int bitmapId) {
    switch (bitmapId) {
    case 172:
        return QStringLiteral(":/lexicor/editor/images/add.svg");
    case 173:
        return QStringLiteral(":/lexicor/editor/images/newword.svg");
    case 176:
        return QStringLiteral(":/lexicor/editor/images/change.svg");
    default:
        return {};
    }
}

QPixmap render(const QString& file, int size, qreal ratio) {
    static bool initialised = false;
    if (!initialised) {
        initEditorResources();
        initialised = true;
    }
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    const int pixels = qMax(1, qRound(size * ratio));
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

QPixmap listImage(int index, int size, qreal devicePixelRatio) {
    const QString file = listImageFile(index);
    if (file.isEmpty())
        return {};
    // Every visible cell draws one of three images; rendering SVG per cell would
    // cost more than the rest of the paint.
    static QHash<QString, QPixmap> cache;
    const QString key = QStringLiteral("%1/%2/%3").arg(index).arg(size).arg(devicePixelRatio);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, render(file, size, devicePixelRatio));
    return it.value();
}

QIcon buttonIcon(int bitmapId) {
    const QString file = buttonImageFile(bitmapId);
    QIcon icon;
    if (file.isEmpty())
        return icon;
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        icon.addPixmap(render(file, 16, ratio));
    return icon;
}

} // namespace lexicor::editorImages
