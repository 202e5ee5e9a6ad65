#include "app/LanguageSelectDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/WaitCursor.h"

namespace lexicor {

namespace {

constexpr int kQuestionId = 1098;
constexpr int kInfoId = 1445;
constexpr char16_t kInstalledModules[] = u"../share/lexicor/lexmod/";

// A resource bitmap as an icon; black is transparent.
QIcon symbolIcon(const Image& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgb = image.pixel(x, y);
            result.setPixel(x, y, rgb == 0 ? 0u : (0xFF000000u | rgb));
        }
    }
    return QIcon(QPixmap::fromImage(result));
}

QString itemText(const LanguageModule& module) {
    const QString name = toQString(module.languageName);
    if (module.path.empty())
        return name;
    return QStringLiteral("%1 (%2)").arg(name, toQString(module.path));
}

} // namespace

namespace {

class DialogLanguageChooser final : public LanguageChooser {
public:
    void choose(AppSettings& settings, bool firstRunMode, QWidget* owner) override {
        const QString abbreviation =
            toQString(localeLanguageAbbreviation(QLocale::system().name().toStdString()));
        LanguageSelectDialog dialog(settings, firstRunMode, programFolder(), abbreviation, owner);
        dialog.exec();
    }
};

} // namespace

LanguageChooser& LanguageChooser::standard() {
    static DialogLanguageChooser chooser;
    return chooser;
}

QString programFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

LanguageSelectDialog::LanguageSelectDialog(AppSettings& settings, bool firstRunMode,
                                           const QString& programFolder,
                                           const QString& localeAbbreviation, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_firstRunMode(firstRunMode),
      m_list(new QListWidget(this)), m_question(new QLabel(this)), m_info(new QLabel(this)) {
    WaitCursor wait;
    m_question->setObjectName(QString::number(kQuestionId));
    m_info->setObjectName(QString::number(kInfoId));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    {
        // The template's captions are the program's own; the entries replace them.
        BuiltinResourcesScope builtin;
        const Resources& r = currentResources();
        setWindowTitle(toQString(r.dialogTitle(kDialogId)));
        m_question->setText(toQString(r.dialogText(kDialogId, kQuestionId)));
        m_info->setText(toQString(r.dialogText(kDialogId, kInfoId)));
        m_ok->setText(toQString(r.dialogText(kDialogId, 1)));
        m_cancel->setText(toQString(r.dialogText(kDialogId, 2)));
    }
    const std::u16string folder = toU16(programFolder);
    m_modules = findLanguageModules(folder);
    // An installed program keeps its modules with its other data.
    findModules(folder + kInstalledModules, folder, true, m_modules);
    const QIcon unusable = symbolIcon(*builtinResources().findImage(bitmaps::kUnusableModule));
    m_list->setIconSize(QSize(16, 16));
    for (const LanguageModule& module : m_modules) {
        auto* item =
            new QListWidgetItem(module.valid && module.image ? symbolIcon(*module.image) : unusable,
                                itemText(module), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    m_list->setMinimumWidth(std::max(200, m_list->sizeHintForColumn(0) + 24));

    auto* layout = new QVBoxLayout(this);
    // A chooser of a few rows has nothing to gain from resizing; a fixed size also
    // spares it the resize strip that window managers add under resizable windows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_question);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_info);
    layout->addWidget(buttons);
    m_info->setWordWrap(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &LanguageSelectDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LanguageSelectDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &LanguageSelectDialog::select);
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });

    std::u16string loaded = loadedModulePath();
    if (loaded.starts_with(folder))
        loaded.erase(0, folder.size());
    const std::size_t initial =
        initialLanguageEntry(m_modules, firstRunMode, toU16(localeAbbreviation), loaded);
    m_list->setCurrentRow(int(initial));
    m_list->scrollToItem(m_list->currentItem());
    select(int(initial));
    m_list->setFocus();
}

void LanguageSelectDialog::select(int row) {
    if (row < 0 || std::size_t(row) >= m_modules.size())
        return;
    const LanguageModule& module = m_modules[std::size_t(row)];
    if (!module.valid) {
        m_info->setText(m_invalidText);
        m_ok->setEnabled(false);
        return;
    }
    setWindowTitle(toQString(module.dialogTitle));
    m_question->setText(toQString(module.question));
    m_info->setText(toQString(module.selectedInfo));
    m_cancel->setText(toQString(module.cancelText));
    m_ok->setText(toQString(module.okText));
    m_ok->setEnabled(true);
    m_invalidText = toQString(module.invalidText);
}

void LanguageSelectDialog::accept() {
    const int row = m_list->currentRow();
    if (row < 0 || std::size_t(row) >= m_modules.size() || !m_modules[std::size_t(row)].valid)
        return;
    const LanguageModule& module = m_modules[std::size_t(row)];
    m_settings.misc.languageFile = module.path;
    m_settings.misc.plugInUse = !module.path.empty();
    if (!m_firstRunMode)
        showMessage(this, toQString(module.nextStartText), MessageIcon::Information);
    QDialog::accept();
}

} // namespace lexicor
