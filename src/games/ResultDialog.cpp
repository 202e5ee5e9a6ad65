#include "games/ResultDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "files/TextStream.h"
#include "games/FlagImages.h"
#include "games/FlagSettingsDialog.h"
#include "platform/Clipboard.h"
#include "platform/Prompter.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/DialogFont.h"
#include "support/FormatCount.h"
#include "support/IconSource.h"
#include "support/StartFolder.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"

namespace lexicor {
namespace {

constexpr int kSettingsButton = 1345;
constexpr int kExplanation = 1043;
constexpr int kCopy = 1143;
constexpr int kSave = 1111;
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kBarRole = Qt::UserRole + 1;

QString templateText(int control) {
    return dialogControlText(ResultDialog::kTemplateId, control);
}

std::u16string countText(long long n) {
    return toU16(formatCount(n));
}

} // namespace

// The result table as the list shows it; the result column carries its bar.
class ResultModel : public QAbstractTableModel {
public:
    ResultModel(const QuizRun& run, const QuizResultTable& table, const FlagLimits& limits,
                QObject* parent)
        : QAbstractTableModel(parent), m_run(run), m_table(table), m_limits(limits) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_table.rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_table.columns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const QuizResultTable::Column column = columnAt(index.column());
        switch (role) {
        case Qt::DisplayRole:
            return toQString(m_table.cellText(index.row(), column));
        case Qt::DecorationRole:
            if (index.column() == 0) {
                return flagImage(m_run.flagDecision(index.row(), m_limits.flagLimit,
                                                    m_limits.unflagLimit, m_limits.unaskedTo));
            }
            return {};
        case Qt::TextAlignmentRole:
            if (column == QuizResultTable::Column::result) {
                return QVariant::fromValue(Qt::AlignCenter);
            }
            return {};
        case kBarRole:
            if (column == QuizResultTable::Column::result &&
                !m_run.items()[static_cast<std::size_t>(index.row())].answers.empty()) {
                return m_table.barValue(index.row());
            }
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
            return {};
        }
        return toQString(m_table.heading(columnAt(section)));
    }
    // The row images follow the limits.
    void limitsChanged(const FlagLimits& limits) {
        m_limits = limits;
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
        }
    }

private:
    QuizResultTable::Column columnAt(int column) const {
        return m_table.columns()[static_cast<std::size_t>(column)];
    }

    const QuizRun& m_run;
    const QuizResultTable& m_table;
    FlagLimits m_limits;
};

namespace {

// Draws the result cell's share of right answers as a bar behind its text.
class PercentBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant bar = index.data(kBarRole);
        if (!bar.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString cellText = opt.text;
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const QRect frame = opt.rect.adjusted(3, 2, -3, -2);
        const int percent = std::clamp(bar.toInt(), 0, 100);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn for a light list; a dark scheme gets the same bar in its own colours.
        const QPalette& palette = opt.palette;
        painter->setPen(icons::shown(QColor(0xa0, 0xa8, 0xb4), palette, QIcon::Normal));
        painter->setBrush(icons::shown(QColor(0xf4, 0xf6, 0xf8), palette, QIcon::Normal));
        painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        if (percent > 0) {
            QRectF filled = QRectF(frame).adjusted(1, 1, -1, -1);
            filled.setWidth(filled.width() * percent / 100.0);
            const QColor colour =
                icons::shown(percent >= 50 ? QColor(0x7c, 0xc5, 0x76) : QColor(0xe8, 0x9a, 0x6c),
                             palette, QIcon::Normal);
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawRoundedRect(filled, 1.5, 1.5);
        }
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(frame, Qt::AlignCenter, cellText);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.data(kBarRole).isValid()) {
            size += QSize(14, 4);
        }
        return size;
    }
};

// Type-ahead looks at the question-language column, whichever cell was clicked.
class ResultList : public QTreeView {
public:
    using QTreeView::QTreeView;

    void keyboardSearch(const QString& search) override {
        const QModelIndex current = currentIndex();
        if (current.isValid() && current.column() != 0) {
            selectionModel()->setCurrentIndex(current.siblingAtColumn(0),
                                              QItemSelectionModel::NoUpdate);
        }
        QTreeView::keyboardSearch(search);
    }
};

// The glossary's name with the table's extension, in the glossary's folder; never the
// glossary itself, which answering Yes to the overwrite question would replace.
QString suggestedResultName(const QString& glossary, const QString& suffix) {
    if (glossary.isEmpty()) {
        return {};
    }
    const QFileInfo info(glossary);
    const QString name = info.dir().filePath(info.completeBaseName() + u'.' + suffix);
    return QFileInfo(name).absoluteFilePath() == info.absoluteFilePath() ? QString() : name;
}

} // namespace

ResultDialog::ResultDialog(QuizRun& run, AppSettings& settings, bool duringQuiz, QWidget* parent,
                           QString recentFile)
    : QDialog(parent), m_run(run), m_settings(settings), m_duringQuiz(duringQuiz),
      m_recentFile(std::move(recentFile)),
      m_table(std::make_unique<QuizResultTable>(run, duringQuiz, countText)) {
    setWindowTitle(dialogTitleText(kTemplateId));
    setSizeGripEnabled(true);

    m_model = new ResultModel(run, *m_table, limits(), this);
    m_list = new ResultList(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setIconSize(QSize(16, 16));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new PercentBarDelegate(m_list));
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto& columns = m_table->columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int widths[] = {150, 150, 100, 100};
        m_list->setColumnWidth(static_cast<int>(c), widths[static_cast<int>(columns[c])]);
        m_list->resizeColumnToContents(static_cast<int>(c));
    }
    if (m_model->rowCount() > 0) {
        m_list->setCurrentIndex(m_model->index(0, 0));
    }

    auto* summary = new QLabel(toQString(m_table->summaryText()), this);
    summary->setObjectName(QStringLiteral("summary"));
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setRange(0, 1000);
    progress->setValue(m_table->totalProgress());
    progress->setTextVisible(false);

    m_flagSummary = new QLabel(this);
    m_flagSummary->setObjectName(QStringLiteral("flagSummary"));
    m_flagSummary->setWordWrap(true);
    auto* settingsButton = new QPushButton(templateText(kSettingsButton), this);
    settingsButton->setObjectName(QStringLiteral("flagSettings"));
    auto* explanation = new QLabel(templateText(kExplanation), this);
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);
    auto* copy = new QPushButton(templateText(kCopy), this);
    copy->setObjectName(QStringLiteral("copy"));
    auto* save = new QPushButton(templateText(kSave), this);
    save->setObjectName(QStringLiteral("save"));
    auto* ok = new QPushButton(templateText(kOk), this);
    ok->setObjectName(QStringLiteral("ok"));
    auto* cancel = new QPushButton(templateText(kCancel), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton* button : {settingsButton, copy, save, ok, cancel}) {
        button->setAutoDefault(false);
    }
    connect(settingsButton, &QPushButton::clicked, this, &ResultDialog::editFlagSettings);
    connect(copy, &QPushButton::clicked, this, &ResultDialog::copyResult);
    connect(save, &QPushButton::clicked, this, &ResultDialog::saveResult);
    connect(ok, &QPushButton::clicked, this, &ResultDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &ResultDialog::reject);

    auto* flagRow = new QHBoxLayout;
    flagRow->addWidget(m_flagSummary, 1);
    flagRow->addWidget(settingsButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(copy);
    buttonRow->addWidget(save);
    buttonRow->addStretch();
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(summary);
    layout->addWidget(progress);
    layout->addSpacing(4);
    layout->addLayout(flagRow);
    layout->addWidget(explanation);
    layout->addLayout(buttonRow);

    if (m_duringQuiz) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{m_flagSummary, settingsButton, explanation, ok}) {
            w->setEnabled(false);
        }
        cancel->setDefault(true);
        cancel->setFocus();
    } else {
        ok->setDefault(true);
        m_list->setFocus();
    }
    updateFlagSummary();

    int width = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        width += m_list->columnWidth(static_cast<int>(c));
    }
    const QSize least = textSized(*this, 80, 31);
    const QSize most = textSized(*this, 150, 31);
    resize(std::clamp(width + fontMetrics().averageCharWidth() * 10, least.width(), most.width()),
           least.height());
    if (adjustDialogFont(*this, dialogFont(), false)) {
        // Sized in the old font, the columns would cut their headings short.
        for (std::size_t c = 0; c < columns.size(); ++c) {
            m_list->resizeColumnToContents(static_cast<int>(c));
        }
    }
}

DialogFontSettings ResultDialog::dialogFont() const {
    const MiscSettings& misc = m_settings.misc;
    return {misc.useOtherFont, misc.useOtherFontQuizOnly, toQString(misc.fontName), misc.fontSize};
}

ResultDialog::~ResultDialog() = default;

FlagLimits ResultDialog::limits() const {
    return FlagLimits::of(m_settings.quiz);
}

QString ResultDialog::resultText() const {
    return toQString(m_table->resultText());
}

void ResultDialog::accept() {
    if (m_duringQuiz) {
        return;
    }
    {
        WaitCursor wait;
        const FlagLimits l = limits();
        m_changedFlags = m_run.applyFlags(l.flagLimit, l.unflagLimit, l.unaskedTo);
    }
    QDialog::accept();
}

void ResultDialog::copyResult() {
    WaitCursor wait;
    ClipboardData data;
    data.setText(resultText());
    Clipboard::current().put(data);
}

bool ResultDialog::saveResult() {
    FileRequest request;
    request.mode = FileMode::Save;
    request.filter = stringText(strings::kResultSaveFilter);
    request.filterIndex = 0;
    request.defaultSuffix = stringText(strings::kResultSaveSuffix);
    request.fileName = suggestedResultName(m_recentFile, request.defaultSuffix);
    request.startFolder = startFolder(QString(), m_recentFile);
    request.confirmOverwrite = true;
    request.owner = this;
    const FileAnswer answer = Prompter::current().chooseFiles(request);
    if (!answer.accepted || answer.file().isEmpty()) {
        return false;
    }
    QString path = answer.file();
    path.remove(QLatin1Char('"'));
    path.remove(QLatin1Char('\n'));
    const TextEncoding encoding =
        answer.filterIndex == 1 ? TextEncoding::Utf16LE : TextEncoding::Ansi;
    bool written = false;
    {
        WaitCursor wait;
        TextStream stream;
        if (stream.openForWriting(toU16(path), encoding)) {
            stream.writeText(m_table->resultText());
            written = stream.close();
        }
    }
    if (!written) {
        lexicor::showMessage(
            this, toQString(fillTemplate(loadString(strings::kSaveFailed), {toU16(path)})),
            MessageIcon::Warning);
    }
    return written;
}

void ResultDialog::editFlagSettings() {
    FlagSettingsDialog dialog(m_settings.quiz, this);
    adjustDialogFont(dialog, dialogFont(), false);
    if (dialog.exec() == QDialog::Accepted) {
        updateFlagSummary();
    }
}

void ResultDialog::updateFlagSummary() {
    m_flagSummary->setText(toQString(flagSummaryText(m_run, limits(), countText)));
    m_model->limitsChanged(limits());
}

} // namespace lexicor
