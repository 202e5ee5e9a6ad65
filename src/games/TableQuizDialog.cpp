#include "games/TableQuizDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "games/QuestionView.h"
#include "games/QuizIcons.h"
#include "games/QuizTableModel.h"
#include "model/TextRules.h"
#include "model/WordEntry.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "quiz/QuizText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/TypeAhead.h"
#include "support/WindowTexts.h"
#include "text/Collation.h"

namespace lexicor {

// --- The table -------------------------------------------------------------------

QuizTableView::QuizTableView(QWidget* parent)
    : QTreeView(parent), m_typeAhead(new TypeAhead(this)) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Stretch);
}

int QuizTableView::currentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void QuizTableView::selectRow(int row) {
    if (!model() || row < 0 || row >= model()->rowCount())
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void QuizTableView::keyboardSearch(const QString& search) {
    if (!model() || search.isEmpty())
        return;
    // Keys typed in quick succession make one search text, as in any list.
    m_typeAhead->add(search);
    const QString& typed = m_typeAhead->text();

    // One letter, or the same letter again and again, steps on to the next row with
    // it; a longer text keeps the current row while it still matches.
    const bool sameLetter = typed.count(typed.front()) == typed.size();
    const QString wanted = sameLetter ? QString(typed.front()) : typed;
    const std::u16string prefix = toU16(wanted);
    const int rows = model()->rowCount();
    const int current = std::max(currentRow(), 0);
    const int first = sameLetter ? current + 1 : current;
    for (int i = 0; i < rows; ++i) {
        const int row = (first + i) % rows;
        const std::u16string text = toU16(model()->index(row, 0).data().toString());
        if (text::compareNoCasePrefix(text, prefix, prefix.size()) == 0) {
            selectRow(row);
            return;
        }
    }
}

// --- The dialog ------------------------------------------------------------------

TableQuizDialog::TableQuizDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner), m_quiz(run) {
    m_heightResizable = true;
}

TableQuizDialog::~TableQuizDialog() = default;

int TableQuizDialog::rowCount() const {
    return static_cast<int>(m_corrected ? m_display.size() : m_answers.size());
}

QString TableQuizDialog::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount())
        return {};
    if (column == 1)
        return toQString(m_answers[std::size_t(row)]);
    return m_corrected ? toQString(m_display[std::size_t(row)]) : toQString(questionWord(row));
}

std::u16string TableQuizDialog::questionWord(int position) const {
    const int item = m_quiz.sequence()[std::size_t(position)];
    return std::u16string(m_quiz.entryOf(item).word(m_quiz.fromLanguage()));
}

std::u16string TableQuizDialog::expectedText(int position) const {
    const int item = m_quiz.sequence()[std::size_t(position)];
    return std::u16string(m_quiz.entryOf(item).word(m_quiz.toLanguage()));
}

void TableQuizDialog::setUpLayout() {
    m_model = new QuizTableModel(
        m_quiz, QuizTableModel::FirstColumn::Question, [this] { return rowCount(); },
        [this](int row, int column) { return cellText(row, column); }, this);
    m_table = new QuizTableView(this);
    m_table->setModel(m_model);
    registerControl(quizcontrol::kWordList, m_table);
    m_question = new QuestionView(2, false, this);
    m_question->setObjectName(QStringLiteral("question"));
    registerControl(quizcontrol::kQuestion, m_question);
    m_answer = new QLineEdit(this);
    m_answer->setObjectName(QStringLiteral("answer"));
    registerControl(quizcontrol::kAnswer, m_answer);

    m_correct = frameButton(quizcontrol::kCorrect);
    connect(m_correct, &QPushButton::clicked, this, &TableQuizDialog::correct);
    m_answerButton = frameButton(quizcontrol::kAnswerButton);
    m_answerButton->setDefault(true);
    m_answerButton->setIcon(answerIcon());
    m_answerCaption = m_answerButton->text();
    connect(m_answerButton, &QPushButton::clicked, this, &TableQuizDialog::answer);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* result = frameButton(quizcontrol::kResult);
    QPushButton* readAloud = frameButton(quizcontrol::kReadAloud);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    auto* left = new QVBoxLayout;
    left->addWidget(m_table, 1);
    left->addWidget(m_question);
    left->addWidget(m_answer);
    left->addWidget(statisticsBox(false, true));
    layOutBesideButtons(left, {m_correct, m_answerButton, edit, result, readAloud}, {cancel});

    // Room for a handful of rows at first; the user makes it taller as needed.
    m_table->setMinimumSize(m_table->fontMetrics().averageCharWidth() * 60,
                            m_table->header()->sizeHint().height() +
                                6 * m_table->fontMetrics().lineSpacing());
    setTabOrder(m_answer, m_answerButton);
    m_answer->setFocus();
    m_answer->installEventFilter(this);

    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowSelected(current.row()); });
    fillTable();
}

void TableQuizDialog::fillTable() {
    const std::size_t n = run().sequence().size();
    m_display.clear();
    m_answers.assign(n, std::u16string());
    if (quizSettings().learning) {
        for (std::size_t i = 0; i < n; ++i)
            m_answers[i] = expectedText(static_cast<int>(i));
    }
    m_model->reset();
    setPosition(0);
    m_table->selectRow(0);
    updateStatistics();
}

void TableQuizDialog::rowSelected(int row) {
    if (m_corrected || row < 0)
        return;
    keepTypedAnswer();
    setPosition(row);
    showCurrentWord();
}

void TableQuizDialog::showCurrentWord() {
    if (m_corrected || position() >= static_cast<int>(m_answers.size()))
        return;
    m_answer->setText(toQString(m_answers[std::size_t(position())]));
    m_question->setText(toQString(run().questionText(position())));
    updateStatistics();
    if (quizSettings().learning)
        m_answer->selectAll();
}

void TableQuizDialog::answer() {
    if (m_corrected) {
        m_answerButton->setText(m_answerCaption);
        m_answerButton->setIcon(answerIcon());
        m_answer->setEnabled(true);
        m_correct->setEnabled(true);
        control(quizcontrol::kEdit)->setEnabled(quizSettings().allowChanges);
        m_answer->setFocus();
        continueQuiz();
        return;
    }
    if (m_answers.empty())
        return;
    const int row = position();
    m_answers[std::size_t(row)] = normalizeWordText(toU16(m_answer->text()));
    m_answer->setModified(false);
    m_model->refresh();
    const int next = row + 1 < rowCount() ? row + 1 : 0;
    if (next == m_table->currentRow())
        showCurrentWord(); // one row: the selection does not move, the field still updates
    else
        m_table->selectRow(next);
}

void TableQuizDialog::correct() {
    if (m_corrected)
        return;
    keepTypedAnswer();
    const QuizSettings& settings = quizSettings();
    using Pair = std::pair<std::u16string, std::u16string>;
    std::vector<Pair> wrongRows;
    std::vector<Pair> synonymRows;
    int wrong = 0;
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        const int row = static_cast<int>(i);
        const int result = run().recordAnswer(row, m_answers[i]);
        if (result == kAnswerWrong) {
            ++wrong;
            if (settings.showAnswer)
                wrongRows.emplace_back(questionWord(row), expectedText(row));
        } else if (result == kAnswerRightOfSeveral && settings.showAnswerIfOneCorrect) {
            synonymRows.emplace_back(questionWord(row), expectedText(row));
        }
    }

    const bool showCorrection = (wrong > 0 && settings.showAnswer) || !synonymRows.empty();
    if (showCorrection) {
        m_display.clear();
        m_answers.clear();
        for (const Pair& row : wrongRows) {
            m_display.push_back(row.first);
            m_answers.push_back(row.second);
        }
        if (!synonymRows.empty()) {
            const std::u16string header = loadString(strings::kSynonymHeader);
            m_display.push_back(header);
            m_answers.push_back(header);
            for (const Pair& row : synonymRows) {
                m_display.push_back(row.first);
                m_answers.push_back(row.second);
            }
        }
        m_corrected = true;
        m_model->reset();
        m_answerButton->setText(stringText(strings::kContinueCaption));
        m_answerButton->setIcon(continueIcon());
        m_answerButton->setFocus();
        // Left in the field, an answer of the pass would read as part of the correction.
        m_answer->clear();
        m_answer->setEnabled(false);
        m_correct->setEnabled(false);
        control(quizcontrol::kEdit)->setEnabled(false);
    }

    // The score counts the pass just corrected, whatever the table shows now, and
    // is up to date before a message box holds the window.
    updateStatistics();
    if (wrong == 0) {
        playSound(true);
        if (showCorrection)
            m_question->setText(stringText(strings::kAllRight));
        else
            showMessage(strings::kAllRight, true);
    } else {
        playSound(false);
        if (settings.showAnswer)
            m_question->setText(toQString(
                fillTemplate(loadString(strings::kWrongCount), {toU16(formatCount(wrong))})));
    }
    if (!showCorrection)
        continueQuiz();
}

void TableQuizDialog::continueQuiz() {
    if (!run().nextPass()) {
        finish();
        return;
    }
    m_corrected = false;
    fillTable();
}

void TableQuizDialog::entryEdited() {
    keepTypedAnswer();
    m_model->refresh();
}

void TableQuizDialog::keepTypedAnswer() {
    const auto row = static_cast<std::size_t>(position());
    if (m_corrected || !m_answer->isModified() || row >= m_answers.size())
        return;
    m_answers[row] = normalizeWordText(toU16(m_answer->text()));
    m_answer->setModified(false);
    m_model->refresh();
}

bool TableQuizDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_answer && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool move = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
                          key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
        if (move && key->modifiers() == Qt::NoModifier) {
            QKeyEvent copy(QEvent::KeyPress, key->key(), Qt::NoModifier);
            QApplication::sendEvent(m_table, &copy);
            return true;
        }
    }
    return QuizDialog::eventFilter(watched, event);
}

} // namespace lexicor
