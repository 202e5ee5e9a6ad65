#include "editor/EditorImages.h"

#include "support/IconSource.h"

namespace lexicor::editorImages {
namespace {

QString listImageName(int index) {
    switch (index) {
    case kUnflagged:
        return QStringLiteral("unflagged");
    case kFlagged:
        return QStringLiteral("flagged");
    case kNewEntry:
        return QStringLiteral("newentry");
    default:
        return {};
    }
}

QString buttonImageName(int bitmapId) {
    switch (bitmapId) {
    case 172:
        return QStringLiteral("add-entry");
    case 173:
        return QStringLiteral("newword");
    case 176:
        return QStringLiteral("change");
    default:
        return {};
    }
}

} // namespace

QPixmap listImage(int index, int size, qreal devicePixelRatio, const QPalette& palette,
                  QIcon::Mode mode) {
    const QString name = listImageName(index);
    return name.isEmpty() ? QPixmap()
                          : icons::ownPixmap(name, size, devicePixelRatio, palette, mode);
}

QIcon listIcon(int index) {
    const QString name = listImageName(index);
    return name.isEmpty() ? QIcon() : icons::own(name);
}

QIcon buttonIcon(int bitmapId) {
    const QString name = buttonImageName(bitmapId);
    return name.isEmpty() ? QIcon() : icons::own(name);
}

} // namespace lexicor::editorImages
