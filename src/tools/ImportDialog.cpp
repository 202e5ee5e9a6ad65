#include "tools/ImportDialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "editor/TextFormat.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "platform/Sound.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/StartFolder.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"
#include "tools/FileSearchDialog.h"
#include "tools/ToolTexts.h"

namespace lexicor {
namespace {

enum : int {
    kImportButton = 1,
    kCancelButton = 2,
    kChooseButton = 1070,
    kRemoveButton = 1071,
    kSearchButton = 1072,
    kUseFilter = 1194,
    kFilterGroup = 1053,
    kIgnoreDuplicates = 1037,
    kLanguageLabel = 1057,
    kFirstTotalLabel = 1064,
    kProgressTemplate = 1051,
    kCountTemplate = 1069,
};

// The order of the totals on screen: imported, ignored and bad files, then entries.
enum Total { kImportedFiles, kIgnoredFiles, kBadFiles, kImportedWords, kIgnoredWords };

// The state images of a file in the list.
enum class FileState { waiting, reading, imported, ignored, unreadable };
constexpr int kStateCount = 5;

QIcon stateIcon(FileState state) {
    QStyle* style = QApplication::style();
    switch (state) {
    case FileState::waiting:
        return style->standardIcon(QStyle::SP_FileIcon);
    case FileState::reading:
        return style->standardIcon(QStyle::SP_ArrowRight);
    case FileState::imported:
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    case FileState::ignored:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case FileState::unreadable:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    }
    return {};
}

QString text(int control) {
    return dialogControlText(dialogs::kImport, control);
}

} // namespace

QStringList glossaryFilesIn(const QString& folder) {
    const QString pattern = QStringLiteral("*.") + stringText(strings::kDefaultExtension);
    QDir dir(folder);
    QStringList found;
    const QFileInfoList files =
        dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& file : files) {
        found.append(file.absoluteFilePath());
    }
    const QFileInfoList folders = dir.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& sub : folders) {
        found.append(glossaryFilesIn(sub.absoluteFilePath()));
    }
    return found;
}

ImportDialog::ImportDialog(WordListHistory& history, AppSettings& settings, int insertAt,
                           QString chooserFolder, QWidget* parent)
    : QDialog(parent), m_history(history), m_settings(settings), m_insertAt(insertAt),
      m_chooserFolder(std::move(chooserFolder)), m_progressTemplate(text(kProgressTemplate)),
      m_countTemplate(text(kCountTemplate)), m_fields(dialogs::kImport) {
    setWindowTitle(dialogTitleText(dialogs::kImport));
    setAcceptDrops(true);
    // Looked up once: the style builds an icon anew on every request, twice per file.
    for (int i = 0; i < kStateCount; ++i) {
        m_icons[i] = stateIcon(static_cast<FileState>(i));
    }
    m_import = new QPushButton(text(kImportButton));
    m_cancel = new QPushButton(text(kCancelButton));
    m_import->setObjectName(QStringLiteral("import"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_import->setDefault(true);
    m_import->setEnabled(false);

    m_useFilter = new QCheckBox(text(kUseFilter));
    m_useFilter->setObjectName(QStringLiteral("useFilter"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFileArea(), 1);
    layout->addWidget(m_useFilter);
    layout->addWidget(buildFilter());
    layout->addWidget(buildResults());
    // The duplicates box shares the first row with the smallest size; Tab reads it.
    setTabOrder(m_fields.mini, m_ignoreDuplicates);
    setTabOrder(m_ignoreDuplicates, m_fields.useMax);
    layout->addLayout(buttons);
    m_results->hide();

    connect(m_import, &QPushButton::clicked, this, &ImportDialog::startImport);
    connect(m_cancel, &QPushButton::clicked, this, &ImportDialog::reject);
    connect(m_useFilter, &QCheckBox::toggled, this, &ImportDialog::applyFilterLayout);

    showSettings();
    refreshFileList();
    applyFilterLayout();
    m_cancel->setFocus();
}

ImportDialog::~ImportDialog() {
    stop(true);
    applyImport();
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
    }
}

QWidget* ImportDialog::buildFileArea() {
    auto* area = new QWidget;
    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("files"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHeaderLabels({stringText(strings::kImportFileColumn),
                             stringText(strings::kImportImportedColumn),
                             stringText(strings::kImportIgnoredColumn)});
    // The counts stand right, under titles that stand right too.
    for (int column : {1, 2}) {
        m_list->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setMinimumSectionSize(m_list->fontMetrics().averageCharWidth() * 10);
    m_list->setColumnHidden(1, true);
    m_list->setColumnHidden(2, true);
    // Long paths lose their middle, so both the folder and the file name show.
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setMinimumSize(textSized(*m_list, 80, 13));

    m_choose = new QPushButton(text(kChooseButton));
    m_remove = new QPushButton(text(kRemoveButton));
    m_choose->setObjectName(QStringLiteral("choose"));
    m_remove->setObjectName(QStringLiteral("remove"));
    m_search = new QPushButton(text(kSearchButton));
    m_search->setObjectName(QStringLiteral("search"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    connect(m_choose, &QPushButton::clicked, this, &ImportDialog::chooseFiles);
    connect(m_remove, &QPushButton::clicked, this, &ImportDialog::removeSelected);
    connect(m_search, &QPushButton::clicked, this, &ImportDialog::openSearch);

    auto* side = new QVBoxLayout;
    side->addWidget(m_choose);
    side->addWidget(m_remove);
    side->addWidget(m_search);
    side->addStretch();
    side->addWidget(m_count);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);
    return area;
}

QGroupBox* ImportDialog::buildFilter() {
    m_filter = new QGroupBox(text(kFilterGroup));
    m_filter->setObjectName(QStringLiteral("filter"));
    m_ignoreDuplicates = new QCheckBox(text(kIgnoreDuplicates));
    m_ignoreDuplicates->setObjectName(QStringLiteral("ignoreDuplicates"));
    m_languageMatch = new QComboBox;
    m_languageMatch->setObjectName(QStringLiteral("languageMatch"));
    m_languageMatch->addItems(stringText(strings::kImportLanguageChoices).split(QLatin1Char('\n')));

    const auto label = [](int control, QWidget* buddy) {
        auto* l = new QLabel(text(control));
        l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout(m_filter);
    m_fields.addBoundRows(*grid, 0);
    grid->addWidget(m_ignoreDuplicates, 0, 4, 1, 2);
    grid->addWidget(label(kLanguageLabel, m_languageMatch), 2, 0);
    grid->addWidget(m_languageMatch, 2, 1, 1, 5);
    m_fields.addHeaderRows(*grid, 3);
    grid->setColumnStretch(5, 1);
    return m_filter;
}

QWidget* ImportDialog::buildResults() {
    m_results = new QWidget;
    auto* grid = new QGridLayout(m_results);
    grid->setContentsMargins(0, 0, 0, 0);
    // Files in the first pair of columns, entries in the second, as the labels are
    // numbered; an empty column keeps the files' numbers clear of the entries' labels.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    const int number = fontMetrics().horizontalAdvance(formatCount(1000000));
    for (int i = 0; i < 5; ++i) {
        m_totals[i] = new QLabel;
        m_totals[i]->setObjectName(QStringLiteral("total%1").arg(i));
        m_totals[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int column = i < kImportedWords ? 0 : 3;
        const int row = i < kImportedWords ? i : i - kImportedWords;
        grid->addWidget(new QLabel(text(kFirstTotalLabel + i)), row, column);
        grid->addWidget(m_totals[i], row, column + 1);
    }
    grid->setColumnMinimumWidth(1, number);
    grid->setColumnMinimumWidth(2, 2 * em);
    grid->setColumnMinimumWidth(4, number);
    grid->setColumnStretch(5, 1);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);
    m_progressText = new QLabel;
    m_progressText->setObjectName(QStringLiteral("progressText"));
    grid->addWidget(m_progress, 3, 0, 1, 6);
    grid->addWidget(m_progressText, 4, 0, 1, 6);
    return m_results;
}

void ImportDialog::showSettings() {
    const ImportSettings& s = m_settings.importing;
    m_useFilter->setChecked(s.useFilter);
    m_ignoreDuplicates->setChecked(s.ignoreDuplicates);
    m_languageMatch->setCurrentIndex(std::clamp(s.languageMatch, 0, m_languageMatch->count() - 1));
    m_fields.show(s);
}

void ImportDialog::takeSettings() {
    ImportSettings& s = m_settings.importing;
    s.useFilter = m_useFilter->isChecked();
    s.ignoreDuplicates = m_ignoreDuplicates->isChecked();
    s.languageMatch = m_languageMatch->currentIndex();
    m_fields.store(s, true);
}

void ImportDialog::applyFilterLayout() {
    m_filter->setVisible(m_useFilter->isChecked() && !m_started);
    m_useFilter->setVisible(!m_started);
    // The window ends below what is shown, so it shrinks and grows with the filter.
    layout()->activate();
    resize(width(), sizeHint().height());
}

void ImportDialog::refreshFileList() {
    const auto cursor =
        m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : -1;
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    for (const QString& path : std::as_const(m_files)) {
        auto* item = new QTreeWidgetItem({path});
        item->setIcon(0, m_icons[static_cast<int>(FileState::waiting)]);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    if (cursor >= 0 && cursor < m_list->topLevelItemCount()) {
        m_list->setCurrentItem(m_list->topLevelItem(cursor), 0, QItemSelectionModel::NoUpdate);
    }
    m_count->setText(fillPlaceholders(m_countTemplate, {formatCount(m_files.size())}));
    m_import->setEnabled(!m_started && !m_files.isEmpty());
    m_remove->setEnabled(!m_started && !m_files.isEmpty());
}

void ImportDialog::addFiles(const QStringList& paths) {
    if (m_started || paths.isEmpty()) {
        return;
    }
    m_files.append(paths);
    // Exact comparison, so two spellings of one name that differ in case both stay.
    std::sort(m_files.begin(), m_files.end());
    m_files.erase(std::unique(m_files.begin(), m_files.end()), m_files.end());
    refreshFileList();
}

void ImportDialog::chooseFiles() {
    FileRequest request;
    request.mode = FileMode::OpenMany;
    request.filter = stringText(strings::kOpenFilter);
    request.startFolder = m_chooserFolder;
    request.owner = this;
    const FileAnswer answer = Prompter::current().chooseFiles(request);
    if (answer.accepted) {
        addFiles(answer.files);
    }
}

void ImportDialog::openSearch() {
    if (m_started) {
        return;
    }
    FileSearchDialog search(
        m_settings, [this](const QStringList& paths) { addFiles(paths); }, this);
    search.exec();
}

void ImportDialog::removeSelected() {
    QStringList kept;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (!m_list->topLevelItem(i)->isSelected()) {
            kept.append(m_files[i]);
        }
    }
    if (kept.size() == m_files.size()) {
        return;
    }
    m_files = kept;
    refreshFileList();
}

void ImportDialog::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_started && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void ImportDialog::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = QDir::cleanPath(url.toLocalFile());
        if (QFileInfo(path).isDir()) {
            paths.append(glossaryFilesIn(path));
        } else {
            paths.append(path);
        }
    }
    addFiles(paths);
    event->acceptProposedAction();
}

void ImportDialog::startImport() {
    if (m_started || m_files.isEmpty()) {
        return;
    }
    m_started = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_waitCursor = true;
    m_cancel->setFocus();
    for (QPushButton* button : {m_import, m_remove, m_search, m_choose}) {
        button->setEnabled(false);
    }
    m_results->show();
    applyFilterLayout();
    m_progress->setRange(0, static_cast<int>(m_files.size()));
    m_progress->setValue(0);
    // Sized as they appear, in the font the dialog has by then: a bigger font or a
    // module's longer titles widen the count columns rather than cutting them.
    for (int column : {1, 2}) {
        m_list->setColumnHidden(column, false);
        m_list->setColumnWidth(column, std::max(90, m_list->header()->sectionSizeHint(column)));
    }
    showTotals({});

    takeSettings();
    const ImportSettings& s = m_settings.importing;
    m_job.filter.useFilter = s.useFilter;
    m_job.filter.ignoreDuplicates = s.ignoreDuplicates;
    m_job.filter.languageMatch = s.languageMatch;
    m_job.filter.minWords = s.useMiniValue ? std::optional<int>(s.miniValue) : std::nullopt;
    m_job.filter.maxWords = s.useMaxValue ? std::optional<int>(s.maxValue) : std::nullopt;
    m_job.filter.author = s.author;
    m_job.filter.comments = s.comments;
    m_job.filter.lang1 = s.lang1;
    m_job.filter.lang2 = s.lang2;
    m_job.insertAt = m_insertAt;
    m_job.files.clear();
    for (const QString& path : std::as_const(m_files)) {
        m_job.files.push_back(toU16(path));
    }
    // The copy shares its entries with the document's list until the worker adds to
    // it, so the window can go on drawing the glossary while the worker writes.
    m_job.list = m_history.current();
    m_jobPending = true;
    start();
}

unsigned ImportDialog::run(std::uint32_t) {
    ImportProgress progress;
    progress.fileStarted = [this](int index, const ImportTotals& before) {
        const QString name = fileNamePart(toQString(m_job.files[std::size_t(index)]));
        QMetaObject::invokeMethod(
            this, [this, index, before, name] { fileStarted(index, before, name); },
            Qt::QueuedConnection);
    };
    progress.fileDone = [this](int index, ImportStatus status, const ImportCounts& counts) {
        QMetaObject::invokeMethod(
            this, [this, index, status, counts] { fileDone(index, status, counts); },
            Qt::QueuedConnection);
    };
    const ImportTotals totals = importFiles(m_job.list, m_job.files, m_job.insertAt, m_job.filter,
                                            &keepRunningFlag(), progress);
    QMetaObject::invokeMethod(
        this, [this, totals] { importEnded(totals); }, Qt::QueuedConnection);
    return 0;
}

void ImportDialog::showTotals(const ImportTotals& totals) {
    const int values[5] = {totals.importedFiles, totals.ignoredFiles, totals.badFiles,
                           totals.words.imported, totals.words.ignored};
    for (int i = 0; i < 5; ++i) {
        m_totals[i]->setText(formatCount(values[i]));
    }
}

void ImportDialog::fileStarted(int index, const ImportTotals& before, const QString& name) {
    showTotals(before);
    m_progress->setValue(index);
    if (QTreeWidgetItem* item = m_list->topLevelItem(index)) {
        item->setIcon(0, m_icons[static_cast<int>(FileState::reading)]);
        m_list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        m_list->scrollToItem(item);
    }
    m_progressText->setText(fillPlaceholders(
        m_progressTemplate, {formatCount(index + 1), formatCount(m_files.size()), name}));
}

void ImportDialog::fileDone(int index, ImportStatus status, const ImportCounts& counts) {
    QTreeWidgetItem* item = m_list->topLevelItem(index);
    if (!item) {
        return;
    }
    const bool imported = status == ImportStatus::imported;
    switch (status) {
    case ImportStatus::imported:
        item->setIcon(0, m_icons[static_cast<int>(FileState::imported)]);
        break;
    case ImportStatus::ignored:
        item->setIcon(0, m_icons[static_cast<int>(FileState::ignored)]);
        break;
    case ImportStatus::unreadable:
        item->setIcon(0, m_icons[static_cast<int>(FileState::unreadable)]);
        break;
    }
    const QString none = stringText(strings::kNone);
    item->setText(1, imported ? formatCount(counts.imported) : none);
    item->setText(2, imported ? formatCount(counts.ignored) : none);
}

void ImportDialog::applyImport() {
    if (!m_jobPending) {
        return;
    }
    m_jobPending = false;
    // Nothing changed: no undo step for an import that added nothing.
    if (m_job.list.count() == m_history.current().count()) {
        return;
    }
    m_history.checkpoint();
    m_history.current() = std::move(m_job.list);
}

void ImportDialog::importEnded(const ImportTotals& totals) {
    applyImport();
    m_importedWords = totals.words.imported;
    showTotals(totals);
    m_progress->setValue(totals.badFiles + totals.ignoredFiles + totals.importedFiles);
    m_list->setCurrentItem(nullptr);
    m_cancel->setText(stringText(strings::kClose));
    m_progressText->setText(stringText(strings::kImportDone));
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
    SoundPlayer::current().beep();
    Q_EMIT importFinished();
}

void ImportDialog::reject() {
    // While the worker runs, cancel only asks it to stop; its end message follows.
    if (hasThread() || m_jobPending) {
        stop(false);
        return;
    }
    QDialog::reject();
}

} // namespace lexicor
