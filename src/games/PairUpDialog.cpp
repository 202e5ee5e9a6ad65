#include "games/PairUpDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "games/QuizIcons.h"
#include "games/QuizTableModel.h"
#include "model/Random.h"
#include "model/WordEntry.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

// How often the table scrolls a row while a dragged answer is held above or below it.
constexpr int kScrollIntervalMs = 80;

} // namespace

// --- The table -------------------------------------------------------------------

PairUpTable::PairUpTable(QWidget* parent) : QuizTableView(parent) {
    setAlternatingRowColors(false);
    m_scrollTimer.setInterval(kScrollIntervalMs);
    connect(&m_scrollTimer, &QTimer::timeout, this, &PairUpTable::scrollTowardsPointer);
}

void PairUpTable::setMovable(bool movable) {
    m_movable = movable;
    if (!movable)
        endDrag();
}

void PairUpTable::keyPressEvent(QKeyEvent* event) {
    const bool shiftOnly = event->modifiers() == Qt::ShiftModifier;
    const int step = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (!shiftOnly || step == 0) {
        QuizTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    const int row = currentRow();
    const int other = row + step;
    if (!m_movable || row < 0 || other < 0 || other >= model()->rowCount())
        return;
    Q_EMIT swapRequested(row, other);
    selectRow(other); // the moved answer stays selected
}

void PairUpTable::mousePressEvent(QMouseEvent* event) {
    QuizTableView::mousePressEvent(event);
    m_pressedRow = -1;
    if (event->button() == Qt::LeftButton && m_movable) {
        m_pressedRow = indexAt(event->position().toPoint()).row();
        m_pressPoint = event->position().toPoint();
    }
}

void PairUpTable::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressedRow < 0 || !(event->buttons() & Qt::LeftButton)) {
        QuizTableView::mouseMoveEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (!m_dragging &&
        (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
        dragAnswer();
    if (m_dragging)
        followPointer(point);
}

void PairUpTable::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton) {
        m_pressedRow = -1;
        QuizTableView::mouseReleaseEvent(event);
        return;
    }
    const int from = m_pressedRow;
    const QPoint point = event->position().toPoint();
    const int to = viewport()->rect().contains(point) ? indexAt(point).row() : -1;
    endDrag();
    if (to >= 0 && to != from) {
        Q_EMIT swapRequested(from, to);
        selectRow(to);
    }
}

void PairUpTable::dragAnswer() {
    m_dragging = true;
    const QRect row = visualRect(model()->index(m_pressedRow, 0))
                          .united(visualRect(model()->index(m_pressedRow, 1)));
    // The picture of the row rides under the pointer, see-through so the rows below
    // can be read.
    QPixmap picture = viewport()->grab(row);
    QPixmap faded(picture.size());
    faded.setDevicePixelRatio(picture.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.7);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    m_dragImage = new QLabel(viewport());
    m_dragImage->setObjectName(QStringLiteral("dragImage"));
    m_dragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragImage->setPixmap(faded);
    m_dragImage->resize(row.size());
    m_dragImage->show();
    m_scrollTimer.start();
}

void PairUpTable::followPointer(QPoint point) {
    m_pointer = point;
    if (m_dragImage)
        m_dragImage->move(0, point.y() - m_dragImage->height() / 2);
    const QPoint inside(point.x(), std::clamp(point.y(), 0, viewport()->height() - 1));
    const int row = indexAt(QPoint(viewport()->width() / 2, inside.y())).row();
    if (row != m_dropRow) {
        m_dropRow = row;
        if (row >= 0)
            scrollTo(model()->index(row, 0));
        viewport()->update();
    }
}

void PairUpTable::scrollTowardsPointer() {
    if (!m_dragging)
        return;
    QScrollBar* bar = verticalScrollBar();
    if (m_pointer.y() < 0)
        bar->setValue(bar->value() - 1);
    else if (m_pointer.y() >= viewport()->height())
        bar->setValue(bar->value() + 1);
    else
        return;
    m_dropRow = -2; // find the row under the pointer again
    followPointer(m_pointer);
}

void PairUpTable::endDrag() {
    m_dragging = false;
    m_pressedRow = -1;
    m_dropRow = -1;
    m_scrollTimer.stop();
    delete m_dragImage;
    m_dragImage = nullptr;
    viewport()->update();
}

void PairUpTable::paintEvent(QPaintEvent* event) {
    QuizTableView::paintEvent(event);
    if (!m_dragging || m_dropRow < 0)
        return;
    const QRect row = visualRect(model()->index(m_dropRow, 0))
                          .united(visualRect(model()->index(m_dropRow, 1)))
                          .adjusted(0, 0, -1, -1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(row);
}

// --- The dialog ------------------------------------------------------------------

PairUpDialog::PairUpDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner), m_quiz(run) {
    m_heightResizable = true;
}

PairUpDialog::~PairUpDialog() = default;

std::u16string PairUpDialog::expectedText(int position) const {
    const int item = m_quiz.sequence()[std::size_t(position)];
    return std::u16string(m_quiz.entryOf(item).word(m_quiz.toLanguage()));
}

std::u16string PairUpDialog::questionWord(int position) const {
    const int item = m_quiz.sequence()[std::size_t(position)];
    return std::u16string(m_quiz.entryOf(item).word(m_quiz.fromLanguage()));
}

QString PairUpDialog::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount())
        return {};
    const auto& [answer, word] = m_pairs[std::size_t(row)];
    return toQString(column == 0 ? expectedText(answer) : questionWord(word));
}

void PairUpDialog::setUpLayout() {
    m_model = new QuizTableModel(
        m_quiz, QuizTableModel::FirstColumn::Answer, [this] { return rowCount(); },
        [this](int row, int column) { return cellText(row, column); }, this);
    m_table = new PairUpTable(this);
    m_table->setModel(m_model);
    registerControl(quizcontrol::kWordList, m_table);
    connect(m_table, &PairUpTable::swapRequested, this, &PairUpDialog::swapAnswers);
    m_instruction = new QLabel(controlText(kInstruction), this);
    m_instruction->setWordWrap(true);
    registerControl(kInstruction, m_instruction);
    m_instruction->setObjectName(QStringLiteral("instruction"));

    m_correct = frameButton(quizcontrol::kCorrect);
    m_correct->setDefault(true);
    m_correct->setIcon(answerIcon());
    connect(m_correct, &QPushButton::clicked, this, &PairUpDialog::correct);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* result = frameButton(quizcontrol::kResult);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);
    m_correctCaption = m_correct->text();
    m_instructionText = m_instruction->text();

    auto* left = new QVBoxLayout;
    left->addWidget(m_table, 1);
    left->addWidget(m_instruction);
    left->addWidget(statisticsBox(false, true));
    layOutBesideButtons(left, {m_correct, edit, result}, {cancel});
    m_table->setMinimumSize(m_table->fontMetrics().averageCharWidth() * 67,
                            m_table->header()->sizeHint().height() +
                                8 * m_table->fontMetrics().lineSpacing());
    fillTable();
}

void PairUpDialog::fillTable() {
    const int n = static_cast<int>(m_quiz.sequence().size());
    m_pairs.clear();
    for (int i = 0; i < n; ++i)
        m_pairs.emplace_back(i, i);
    Random& random = Random::instance();
    for (int i = 0; i < n; ++i) {
        const int j = i + static_cast<int>(random.below(std::uint32_t(n - i)));
        std::swap(m_pairs[std::size_t(i)].first, m_pairs[std::size_t(j)].first);
    }
    m_model->reset();
    m_table->selectRow(0);
    m_table->setFocus();
    updateStatistics();
}

void PairUpDialog::swapAnswers(int row, int other) {
    if (m_corrected || row < 0 || other < 0 || row >= rowCount() || other >= rowCount())
        return;
    std::swap(m_pairs[std::size_t(row)].first, m_pairs[std::size_t(other)].first);
    m_model->refresh();
}

void PairUpDialog::correct() {
    if (m_corrected) {
        m_corrected = false;
        m_correct->setText(m_correctCaption);
        m_correct->setIcon(answerIcon());
        m_instruction->setText(m_instructionText);
        control(quizcontrol::kEdit)->setEnabled(quizSettings().allowChanges);
        m_table->setMovable(true);
        continueQuiz();
        return;
    }
    std::vector<int> wrongRows;
    for (int row = 0; row < rowCount(); ++row) {
        if (run().recordAnswer(row, expectedText(m_pairs[std::size_t(row)].first)) == kAnswerWrong)
            wrongRows.push_back(row);
    }
    if (wrongRows.empty()) {
        playSound(true);
        updateStatistics();
        showMessage(strings::kAllRight, true);
        continueQuiz();
        return;
    }
    playSound(false);
    updateStatistics();
    if (!quizSettings().showAnswer) {
        continueQuiz();
        return;
    }
    m_pairs.clear();
    for (const int row : wrongRows)
        m_pairs.emplace_back(row, row);
    m_corrected = true;
    m_table->setMovable(false);
    m_model->reset();
    m_table->selectRow(0);
    m_correct->setText(stringText(strings::kContinueCaption));
    m_correct->setIcon(continueIcon());
    m_correct->setFocus();
    control(quizcontrol::kEdit)->setEnabled(false);
    m_instruction->setText(toQString(fillTemplate(loadString(strings::kWrongCount),
                                                  {toU16(formatCount(int(wrongRows.size())))})));
}

void PairUpDialog::continueQuiz() {
    if (!run().nextPass()) {
        finish();
        return;
    }
    m_corrected = false;
    fillTable();
}

void PairUpDialog::entryEdited() {
    m_model->refresh();
}

} // namespace lexicor
