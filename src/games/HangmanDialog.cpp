#include "games/HangmanDialog.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "games/QuestionView.h"
#include "model/TextRules.h"
#include "model/WordEntry.h"
#include "quiz/QuizRun.h"
#include "support/WindowTexts.h"
#include "text/CharClass.h"

namespace lexicor {

namespace {

constexpr int kGuessLabel = 1150;
constexpr int kMaskedWord = 1151;
constexpr int kLetters = 1152;
constexpr char16_t kHidden = u'-';
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

// --- The drawing -----------------------------------------------------------------

HangmanDrawing::HangmanDrawing(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void HangmanDrawing::setStage(int stage) {
    stage = std::clamp(stage, 0, kStages);
    if (stage != m_stage) {
        m_stage = stage;
        update();
    }
}

QSize HangmanDrawing::sizeHint() const {
    const int side = fontMetrics().lineSpacing() * 8;
    return QSize(side * 4 / 5, side);
}

QSize HangmanDrawing::minimumSizeHint() const {
    return sizeHint();
}

void HangmanDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 100 x 125 drawing, scaled to fit and centred; the lines keep their
    // proportion, so the picture looks the same at any size and pixel density.
    const double scale = std::min(width() / 100.0, height() / 125.0);
    painter.translate((width() - 100.0 * scale) / 2.0, (height() - 125.0 * scale) / 2.0);
    painter.scale(scale, scale);

    const QColor wood = palette().color(QPalette::WindowText);
    QColor faint = wood;
    faint.setAlphaF(0.12);
    // Parts not reached yet are drawn faintly, so the picture keeps its shape and
    // the user sees how far it has come.
    const auto part = [&](int stage, double width, const std::function<void()>& draw) {
        painter.setPen(QPen(m_stage >= stage ? wood : faint, width, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        draw();
    };
    part(1, 4.0, [&] { painter.drawLine(QPointF(8, 118), QPointF(70, 118)); });
    part(2, 4.0, [&] { painter.drawLine(QPointF(22, 118), QPointF(22, 10)); });
    part(3, 4.0, [&] {
        painter.drawLine(QPointF(22, 10), QPointF(70, 10));
        painter.drawLine(QPointF(22, 30), QPointF(40, 10));
    });
    part(4, 2.0, [&] { painter.drawLine(QPointF(70, 10), QPointF(70, 28)); });
    part(5, 3.0, [&] { painter.drawEllipse(QPointF(70, 37), 9.0, 9.0); });
    part(6, 3.0, [&] { painter.drawLine(QPointF(70, 46), QPointF(70, 78)); });
    part(7, 3.0, [&] { painter.drawLine(QPointF(70, 54), QPointF(57, 68)); });
    part(8, 3.0, [&] { painter.drawLine(QPointF(70, 54), QPointF(83, 68)); });
    part(9, 3.0, [&] { painter.drawLine(QPointF(70, 78), QPointF(59, 100)); });
    part(10, 3.0, [&] { painter.drawLine(QPointF(70, 78), QPointF(81, 100)); });
}

// --- The masked word -------------------------------------------------------------

MaskedWordView::MaskedWordView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MaskedWordView::setText(const QString& text) {
    if (text != m_text) {
        m_text = text;
        update();
    }
}

QRect MaskedWordView::textRect() const {
    return rect().adjusted(4, 4, -4, -4);
}

QFont MaskedWordView::wordFont() const {
    // Larger than the dialog's font, whichever font that is, and spaced so that each
    // hidden letter stands apart.
    QFont big = font();
    const qreal normal = big.pointSizeF() > 0 ? big.pointSizeF() : 10.0;
    big.setPointSizeF(normal * 1.6);
    big.setBold(true);
    big.setLetterSpacing(QFont::PercentageSpacing, 125);
    // The window's height is fixed, so a long answer gets a smaller font rather than
    // losing its last lines.
    const QRect box = textRect();
    while (big.pointSizeF() > normal &&
           QFontMetrics(big).boundingRect(box, kTextFlags, m_text).height() > box.height())
        big.setPointSizeF(std::max(normal, big.pointSizeF() - 1.0));
    return big;
}

QSize MaskedWordView::sizeHint() const {
    const QFontMetrics metrics(wordFont());
    // Two lines, for answers long enough to wrap.
    return QSize(metrics.averageCharWidth() * 16, metrics.lineSpacing() * 2 + 8);
}

QSize MaskedWordView::minimumSizeHint() const {
    return QSize(QFontMetrics(wordFont()).averageCharWidth() * 8, sizeHint().height());
}

void MaskedWordView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(wordFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect(), kTextFlags, m_text);
}

void MaskedWordView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

// --- The dialog ------------------------------------------------------------------

HangmanDialog::HangmanDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner), m_quiz(run) {}

std::u16string HangmanDialog::answerText() const {
    if (m_quiz.sequence().empty())
        return {};
    const int item = m_quiz.sequence()[std::size_t(position())];
    return stripComments(m_quiz.entryOf(item).word(m_quiz.toLanguage()));
}

void HangmanDialog::setUpLayout() {
    m_question = new QuestionView(3, false, this);
    m_question->setObjectName(QStringLiteral("question"));
    registerControl(quizcontrol::kQuestion, m_question);
    m_drawing = new HangmanDrawing(this);
    m_drawing->setObjectName(QStringLiteral("drawing"));
    m_maskedView = new MaskedWordView(this);
    registerControl(kMaskedWord, m_maskedView);
    m_letters = new QLineEdit(this);
    registerControl(kLetters, m_letters);
    auto* guess = new QLabel(controlText(kGuessLabel), this);
    guess->setObjectName(QString::number(kGuessLabel));
    guess->setBuddy(m_letters);

    QPushButton* answerButton = frameButton(quizcontrol::kAnswerButton);
    answerButton->setDefault(true);
    connect(answerButton, &QPushButton::clicked, this, &HangmanDialog::answer);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* result = frameButton(quizcontrol::kResult);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    auto* guessRow = new QHBoxLayout;
    guessRow->addWidget(guess);
    guessRow->addWidget(m_letters, 1);
    auto* word = new QVBoxLayout;
    word->addStretch();
    word->addWidget(m_maskedView);
    word->addStretch();
    word->addLayout(guessRow);
    auto* game = new QHBoxLayout;
    game->addWidget(m_drawing);
    game->addLayout(word, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(m_question);
    left->addLayout(game);
    left->addWidget(statisticsBox(true, true));
    layOutBesideButtons(left, {answerButton, edit, result}, {cancel});
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * 60);
    setTabOrder(m_letters, answerButton);
    m_letters->setFocus();
}

void HangmanDialog::showCurrentWord() {
    m_letters->clear();
    m_question->setText(toQString(run().questionText(position())));
    m_masked = answerText();
    for (char16_t& c : m_masked) {
        if (text::isLetter(c))
            c = kHidden;
    }
    m_maskedView->setText(toQString(m_masked));
    updateStatistics();
    m_letters->setFocus();
}

void HangmanDialog::updateScoreLine() {
    QuizDialog::updateScoreLine();
    // Each wrong answer adds a part while the quiz is young; from ten answers on
    // the figure shows the share of wrong answers, so it can shrink again.
    const int wrong = m_quiz.wrongCount();
    const int total = wrong + m_quiz.rightCount();
    m_drawing->setStage(static_cast<int>(
        std::lround(double(HangmanDrawing::kStages) * wrong / std::max(total, 10))));
}

void HangmanDialog::answer() {
    if (finished() || run().sequence().empty())
        return;
    const std::u16string answer = answerText();
    std::u16string a = answer;
    std::u16string letters = toU16(m_letters->text());
    if (run().ignoreCase()) {
        // Letter by letter, so positions in the copy are those of the answer.
        a = text::toLower(a);
        letters = text::toLower(letters);
    }

    bool wrong = false;
    for (const char16_t c : letters) {
        if (!text::isLetter(c))
            continue;
        bool found = false;
        for (std::size_t j = 0; j < a.size() && j < m_masked.size(); ++j) {
            if (a[j] == c) {
                m_masked[j] = answer[j];
                found = true;
            }
        }
        wrong = wrong || !found;
    }
    m_maskedView->setText(toQString(m_masked));

    const int pos = position();
    if (wrong) {
        run().recordAnswer(pos, std::u16string());
        feedback(kAnswerWrong, std::u16string(), pos);
    }
    const bool complete = m_masked == answer;
    if (complete) {
        // An answer with no text at all is judged wrong however it is reached, and
        // the sound says so.
        const int result = run().recordAnswer(pos, m_masked);
        if (!wrong)
            playSound(result != kAnswerWrong);
    }
    if (wrong || complete)
        advance(wrong ? 0 : 1, true);
    else
        m_letters->clear();
}

} // namespace lexicor
