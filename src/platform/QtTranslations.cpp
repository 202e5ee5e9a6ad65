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

std::unique_ptr<QtCatalogue>& installed() {
    static std::unique_ptr<QtCatalogue> catalogue;
    return catalogue;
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
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    if (!loaded)
        return false;
    QCoreApplication::installTranslator(catalogue.get());
    installed() = std::move(catalogue);
    return true;
}

} // namespace lexicor
