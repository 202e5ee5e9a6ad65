#include "tools/FileSearchDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/TextFormat.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/StartFolder.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"
#include "text/Utf.h"
#include "tools/ToolTexts.h"

namespace lexicor {
namespace {

enum : int {
    kCancelButton = 2,
    kBrowseButton = 1026,
    kSubfolders = 1126,
    kSearchButton = 1071,
    kActionButton = 1131,
    kUseFilter = 1194,
    kFilterGroup = 1053,
    kPathLabel = 1224,
    kPatternLabel = 1133,
    kFromLabel = 1134,
    kToLabel = 1135,
};

constexpr int kColumnCount = 8;
enum Column { kName, kLang1, kLang2, kAuthor, kComments, kEntries, kModified, kFolder };
// The column titles follow one another in this order of strings, not of columns.
constexpr int kTitle = strings::kSearchColumnTitles;
constexpr int kColumnTitles[kColumnCount] = {kTitle,     kTitle + 1, kTitle + 2, kTitle + 3,
                                             kTitle + 4, kTitle + 5, kTitle + 7, kTitle + 6};
constexpr int kColumnWidths[kColumnCount] = {80, 60, 60, 100, 100, 50, 112, 300};
constexpr int kSortKey = Qt::UserRole;

// The notice of import mode is shown once per run, whichever window adds files.
bool g_addedNoticeShown = false;

QString controlText(int control) {
    return dialogControlText(dialogs::kFileSearch, control);
}

// Sorts the count and the date by their values, the rest by their texts.
class ResultItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == kEntries || column == kModified) {
            return data(column, kSortKey).toLongLong() < other.data(column, kSortKey).toLongLong();
        }
        return QString::localeAwareCompare(text(column), other.text(column)) < 0;
    }
};

// The count stands right, so without a gap its title runs into the date's.
void leaveRoomAfterCount(QTreeWidget& results) {
    results.setColumnWidth(kEntries, results.columnWidth(kEntries) +
                                         2 * results.fontMetrics().averageCharWidth());
}

QString modifiedText(std::int64_t seconds) {
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds);
    const QLocale locale;
    return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(time.time(), QLocale::ShortFormat);
}

QString withSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

QString fsText(const std::filesystem::path& path) {
    return toQString(text::fromUtf8(path.string()));
}

} // namespace

FileSearchDialog::FileSearchDialog(AppSettings& settings, AddFiles addToImport, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_addToImport(std::move(addToImport)),
      m_countTemplate(stringText(strings::kSearchCount)),
      m_statusTemplate(stringText(strings::kSearchStatus)), m_fields(dialogs::kFileSearch) {
    setWindowTitle(dialogTitleText(dialogs::kFileSearch));
    m_path = new QLineEdit;
    m_path->setObjectName(QStringLiteral("path"));
    m_browse = new QPushButton(controlText(kBrowseButton));
    m_browse->setObjectName(QStringLiteral("browse"));
    m_subfolders = new QCheckBox(controlText(kSubfolders));
    m_subfolders->setObjectName(QStringLiteral("subfolders"));
    m_useFilter = new QCheckBox(controlText(kUseFilter));
    m_useFilter->setObjectName(QStringLiteral("useFilter"));
    m_search = new QPushButton(controlText(kSearchButton));
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setDefault(true);
    m_action = new QPushButton(m_addToImport ? stringText(strings::kSearchImportCaption)
                                             : controlText(kActionButton));
    m_action->setObjectName(QStringLiteral("action"));
    m_action->setEnabled(false);
    m_cancel = new QPushButton(controlText(kCancelButton));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("status"));

    auto* pathLabel = new QLabel(controlText(kPathLabel));
    pathLabel->setBuddy(m_path);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(pathLabel);
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_subfolders);
    checks->addWidget(m_useFilter);
    checks->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_search);
    buttons->addWidget(m_action);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addLayout(checks);
    layout->addWidget(buildFilter());
    layout->addWidget(buildResults(), 1);
    layout->addLayout(buttons);
    // The date bounds share their rows with the size bounds; Tab reads each row.
    setTabOrder(m_fields.mini, m_useTo);
    setTabOrder(m_useTo, m_to);
    setTabOrder(m_to, m_fields.useMax);

    connect(m_browse, &QPushButton::clicked, this, &FileSearchDialog::browse);
    connect(m_search, &QPushButton::clicked, this, &FileSearchDialog::startSearch);
    connect(m_action, &QPushButton::clicked, this, &FileSearchDialog::takeSelected);
    connect(m_cancel, &QPushButton::clicked, this, &FileSearchDialog::reject);
    connect(m_useFilter, &QCheckBox::toggled, this, [this] { applyFilterLayout(true, false); });
    connect(m_useFrom, &QCheckBox::toggled, m_from, &QWidget::setEnabled);
    connect(m_useTo, &QCheckBox::toggled, m_to, &QWidget::setEnabled);

    showSettings();
    showCount();
    applyFilterLayout(true, true);
    resize(textSized(*this, 150, 40));
}

FileSearchDialog::~FileSearchDialog() {
    stop(true);
}

QGroupBox* FileSearchDialog::buildFilter() {
    m_filter = new QGroupBox(controlText(kFilterGroup));
    m_filter->setObjectName(QStringLiteral("filter"));
    m_pattern = new QComboBox;
    m_pattern->setObjectName(QStringLiteral("pattern"));
    m_pattern->setEditable(true);
    m_pattern->addItems(stringText(strings::kSearchPatterns).split(QLatin1Char('\n')));
    // A date bound is off unless its box is ticked, as a picker without a date.
    m_useFrom = new QCheckBox(controlText(kFromLabel));
    m_useTo = new QCheckBox(controlText(kToLabel));
    m_useFrom->setObjectName(QStringLiteral("useFrom"));
    m_useTo->setObjectName(QStringLiteral("useTo"));
    m_from = new QDateEdit(QDate::currentDate());
    m_to = new QDateEdit(QDate::currentDate());
    m_from->setObjectName(QStringLiteral("from"));
    m_to->setObjectName(QStringLiteral("to"));
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDateRange(QDateTime::fromSecsSinceEpoch(1).date(),
                           QDateTime::fromSecsSinceEpoch(0x7FFFFFFE).date());
        edit->setEnabled(false);
    }

    const auto label = [](int control, QWidget* buddy) {
        auto* l = new QLabel(controlText(control));
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout(m_filter);
    grid->addWidget(label(kPatternLabel, m_pattern), 0, 0);
    grid->addWidget(m_pattern, 0, 1, 1, 3);
    grid->addWidget(m_useFrom, 0, 4);
    grid->addWidget(m_from, 0, 5);
    m_fields.addBoundRows(*grid, 1);
    grid->addWidget(m_useTo, 1, 4);
    grid->addWidget(m_to, 1, 5);
    m_fields.addHeaderRows(*grid, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    return m_filter;
}

QWidget* FileSearchDialog::buildResults() {
    m_results = new QTreeWidget;
    m_results->setObjectName(QStringLiteral("results"));
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setColumnCount(kColumnCount);
    QStringList titles;
    for (int id : kColumnTitles) {
        titles.append(stringText(id));
    }
    m_results->setHeaderLabels(titles);
    m_results->headerItem()->setTextAlignment(kEntries, Qt::AlignRight | Qt::AlignVCenter);
    // A title wider than its column's usual width (a bigger font, a module's texts)
    // widens the column rather than being cut.
    for (int c = 0; c < kColumnCount; ++c) {
        m_results->setColumnWidth(
            c, std::max(kColumnWidths[c], m_results->header()->sectionSizeHint(c)));
    }
    leaveRoomAfterCount(*m_results);
    // Rows stand in the order they were found until a column title is clicked.
    m_results->header()->setSectionsClickable(true);
    m_results->header()->setSortIndicatorShown(false);
    connect(m_results->header(), &QHeaderView::sectionClicked, this,
            &FileSearchDialog::sortByColumn);
    connect(m_results, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_searching && !m_results->selectedItems().isEmpty()) {
            m_action->setEnabled(true);
        }
    });
    connect(m_results, &QTreeWidget::itemActivated, this, [this] {
        if (!m_searching) {
            takeSelected();
        }
    });
    return m_results;
}

void FileSearchDialog::showSettings() {
    const FileSearchSettings& s = m_settings.fileSearch;
    QString path = toQString(s.path);
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    QString pattern = toQString(s.filetype);
    if (pattern.isEmpty() || pattern == QLatin1String("*.*")) {
        pattern = QStringLiteral("*.gls");
    }
    m_path->setText(path);
    m_useFilter->setChecked(s.useFilter);
    m_fields.show(s);
    m_subfolders->setChecked(s.searchSubDirectories);
    m_pattern->setCurrentText(pattern);
    m_fields.updateBoundsEnabling();
}

void FileSearchDialog::takeSettings() {
    FileSearchSettings& s = m_settings.fileSearch;
    s.useFilter = m_useFilter->isChecked();
    m_fields.store(s, false);
    s.searchSubDirectories = m_subfolders->isChecked();
    s.filetype = toU16(m_pattern->currentText());
    s.path = toU16(m_path->text());
}

void FileSearchDialog::applyFilterLayout(bool idle, bool touchButtons) {
    m_filter->setVisible(m_useFilter->isChecked() && idle);
    m_filter->setEnabled(idle);
    if (touchButtons) {
        for (QWidget* w : std::initializer_list<QWidget*>{m_subfolders, m_useFilter, m_search,
                                                          m_browse, m_path}) {
            w->setEnabled(idle);
        }
    }
}

void FileSearchDialog::showCount() {
    m_status->setText(
        fillPlaceholders(m_countTemplate, {formatCount(m_results->topLevelItemCount())}));
}

void FileSearchDialog::browse() {
    FolderRequest request;
    request.title = stringText(strings::kSearchFolderTitle);
    request.startFolder = startFolderAt(QDir::fromNativeSeparators(m_path->text()));
    request.owner = this;
    if (const auto folder = Prompter::current().chooseFolder(request)) {
        m_path->setText(QDir::toNativeSeparators(*folder));
    }
}

void FileSearchDialog::startSearch() {
    if (hasThread()) {
        return;
    }
    // A search of a folder that is not there would end quietly with no files.
    if (!QFileInfo(m_path->text()).isDir()) {
        QString text = stringText(strings::kNoSuchFolder);
        text.replace(QStringLiteral("%s"), m_path->text());
        showMessage(this, text, MessageIcon::Warning);
        m_path->setFocus();
        return;
    }
    m_searching = true;
    m_cancel->setText(stringText(strings::kCancel));
    m_cancel->setFocus();
    m_action->setEnabled(false);
    applyFilterLayout(false, true);
    if (m_pattern->currentText().isEmpty()) {
        m_pattern->setCurrentText(QStringLiteral("*.gls"));
    }
    m_results->clear();
    m_results->header()->setSortIndicatorShown(false);
    takeSettings();

    const FileSearchSettings& s = m_settings.fileSearch;
    m_job = {};
    m_job.folder = std::filesystem::path(text::toUtf8(s.path));
    m_job.recurse = s.searchSubDirectories;
    if (s.useFilter) {
        m_job.author = s.author;
        m_job.comments = s.comments;
        m_job.lang1 = s.lang1;
        m_job.lang2 = s.lang2;
        m_job.minWords = s.useMiniValue ? std::optional<int>(s.miniValue) : std::nullopt;
        m_job.maxWords = s.useMaxValue ? std::optional<int>(s.maxValue) : std::nullopt;
        m_job.pattern = s.filetype;
        // The pickers bound whole days: from the start of the earliest to the end of
        // the latest.
        if (m_useFrom->isChecked()) {
            m_job.modifiedFrom = m_from->date().startOfDay().toSecsSinceEpoch();
        }
        if (m_useTo->isChecked()) {
            m_job.modifiedTo = m_to->date().endOfDay().toSecsSinceEpoch();
        }
    } else {
        m_job.pattern = u"*." + toU16(stringText(strings::kDefaultExtension));
    }
    showCount();
    setCursor(Qt::BusyCursor);
    start();
}

unsigned FileSearchDialog::run(std::uint32_t) {
    const GlossarySearchQuery job = m_job;
    GlossarySearchEvents events;
    events.folderEntered = [this](const std::filesystem::path& folder) {
        const QString status = fillPlaceholders(m_statusTemplate, {withSeparator(fsText(folder))});
        QMetaObject::invokeMethod(
            this, [this, status] { m_status->setText(status); }, Qt::QueuedConnection);
    };
    events.found = [this](const FoundGlossary& found) {
        QMetaObject::invokeMethod(
            this, [this, found] { addRow(found); }, Qt::QueuedConnection);
    };
    searchGlossaries(job, events, &keepRunningFlag());
    QMetaObject::invokeMethod(
        this, [this] { searchEnded(); }, Qt::QueuedConnection);
    return 0;
}

void FileSearchDialog::addRow(const FoundGlossary& found) {
    const QString path = fsText(found.path);
    auto* item = new ResultItem({fileNamePart(path), toQString(found.languageName[0]),
                                 toQString(found.languageName[1]), toQString(found.author),
                                 toQString(found.comments), formatCount(found.entryCount),
                                 modifiedText(found.modified), folderPart(path)});
    item->setTextAlignment(kEntries, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(kEntries, kSortKey, found.entryCount);
    item->setData(kModified, kSortKey, static_cast<qlonglong>(found.modified));
    m_results->addTopLevelItem(item);
}

void FileSearchDialog::searchEnded() {
    m_searching = false;
    // The widths fit what was found; the folder, last, takes what is left.
    for (int c = 0; c < kFolder; ++c) {
        m_results->resizeColumnToContents(c);
    }
    leaveRoomAfterCount(*m_results);
    showCount();
    m_cancel->setText(stringText(strings::kClose));
    applyFilterLayout(true, true);
    m_fields.updateBoundsEnabling();
    unsetCursor();
    m_action->setEnabled(!m_results->selectedItems().isEmpty());
    Q_EMIT searchFinished();
}

void FileSearchDialog::sortByColumn(int column) {
    QHeaderView* header = m_results->header();
    const bool again = header->isSortIndicatorShown() && header->sortIndicatorSection() == column;
    const Qt::SortOrder order = again && header->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    header->setSortIndicatorShown(true);
    m_results->sortItems(column, order);
}

QString FileSearchDialog::rowPath(const QTreeWidgetItem* item) {
    return item->text(kFolder) + item->text(kName);
}

void FileSearchDialog::takeSelected() {
    takeSettings();
    if (!m_addToImport) {
        if (QTreeWidgetItem* item = m_results->currentItem()) {
            m_resultPath = rowPath(item);
            accept();
        }
        return;
    }
    QStringList paths;
    for (int i = 0; i < m_results->topLevelItemCount(); ++i) {
        if (m_results->topLevelItem(i)->isSelected()) {
            paths.append(rowPath(m_results->topLevelItem(i)));
        }
    }
    if (paths.isEmpty()) {
        return;
    }
    m_addToImport(paths);
    if (!g_addedNoticeShown) {
        g_addedNoticeShown = true;
        showMessage(this, stringText(strings::kSearchAddedNotice), MessageIcon::Information);
    }
}

void FileSearchDialog::reject() {
    // Until the worker's end has restored the window, cancel only asks it to stop.
    if (m_searching) {
        stop(false);
        return;
    }
    QDialog::reject();
}

} // namespace lexicor
