#include "platform/QtTranslations.h"

#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lexicor {

namespace {

// Since Qt 6 the standard button texts come from the "QPlatformTheme" context,
// but some languages' catalogues (Swedish among them) still carry them only
// under "QDialogButtonBox", the context of the same texts in earlier versions.
class QtCatalogue final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && context && std::strcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
};

// Qt's catalogue, and ours, which is searched first.
struct Catalogues {
    std::unique_ptr<QtCatalogue> qt;
    std::unique_ptr<QTranslator> ours;
};

Catalogues& installed() {
    static Catalogues catalogues;
    return catalogues;
}

// Puts `next` in the place of `slot` among the application's translators, at the
// front; nothing when it did not load.
template <class Translator>
void replace(std::unique_ptr<Translator>& slot, std::unique_ptr<Translator> next, bool loaded) {
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot.reset();
    if (!loaded)
        return;
    QCoreApplication::installTranslator(next.get());
    slot = std::move(next);
}

} // namespace

bool installQtTranslations(const QLocale& language, const QString& folder) {
    const QString dir =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto catalogue = std::make_unique<QtCatalogue>();
    // "qt_xx" is the whole of Qt for the language (a list of the module
    // catalogues where Qt ships them so); "qtbase_xx" alone serves too.
    const bool loaded =
        catalogue->load(language, QStringLiteral("qt"), QStringLiteral("_"), dir) ||
        catalogue->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), dir);
    auto ours = std::make_unique<QTranslator>();
    const bool oursLoaded = ours->load(language, QStringLiteral("lexicor_qt"), QStringLiteral("_"),
                                       QStringLiteral(":/lexicor/translations"));
    replace(installed().qt, std::move(catalogue), loaded);
    replace(installed().ours, std::move(ours), oursLoaded);
    return loaded || oursLoaded;
}

} // namespace lexicor
