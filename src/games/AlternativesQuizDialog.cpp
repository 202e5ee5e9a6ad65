#include "games/AlternativesQuizDialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

#include "games/QuestionView.h"
#include "model/Random.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

// The fixed "1" to "4" in front of each alternative.
constexpr std::array<int, 4> kNumberIds{11147, 11149, 11750, 11148};

// The alternative a key stands for: 1 to 4 on the main keyboard or the keypad.
int alternativeOfKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const int key = event.key();
    return key >= Qt::Key_1 && key <= Qt::Key_4 ? key - Qt::Key_1 : -1;
}

} // namespace

AlternativeText::AlternativeText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    setMargin(4);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(fontMetrics().lineSpacing() + 2 * margin() + 2 * frameWidth());
}

void AlternativeText::setAlternative(const QString& text) {
    m_alternative = text;
    showAlternative();
}

void AlternativeText::showAlternative() {
    // The window's height is fixed: a long answer keeps to one line, ends in an
    // ellipsis and shows in full as the tool tip.
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(m_alternative, Qt::ElideRight, room);
    setText(shown);
    setToolTip(shown == m_alternative ? QString() : m_alternative);
}

void AlternativeText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showAlternative();
}

QSize AlternativeText::minimumSizeHint() const {
    // An elided text needs no width of its own.
    return QSize(fontMetrics().averageCharWidth() * 8, QLabel::minimumSizeHint().height());
}

void AlternativeText::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void AlternativeText::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        Q_EMIT clicked();
}

void AlternativeText::enterEvent(QEnterEvent* event) {
    setHighlighted(true);
    QLabel::enterEvent(event);
}

void AlternativeText::leaveEvent(QEvent* event) {
    setHighlighted(false);
    QLabel::leaveEvent(event);
}

void AlternativeText::changeEvent(QEvent* event) {
    // A new set of alternatives appears under a mouse that did not move.
    if (event->type() == QEvent::EnabledChange)
        setHighlighted(isEnabled() && underMouse());
    QLabel::changeEvent(event);
}

void AlternativeText::setHighlighted(bool on) {
    setBackgroundRole(on ? QPalette::AlternateBase : QPalette::Base);
    setFrameShadow(on ? QFrame::Raised : QFrame::Plain);
}

AlternativesQuizDialog::AlternativesQuizDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner) {}

bool AlternativesQuizDialog::enoughEntries() {
    return glossary().current().count() > 3;
}

QString AlternativesQuizDialog::alternativeText(int k) const {
    return m_texts[std::size_t(k)] ? m_texts[std::size_t(k)]->alternative() : QString();
}

void AlternativesQuizDialog::setUpLayout() {
    m_question = new QuestionView(3, false, this);
    m_question->setObjectName(QStringLiteral("question"));
    registerControl(quizcontrol::kQuestion, m_question);

    auto* choices = new QGridLayout;
    for (std::size_t k = 0; k < 4; ++k) {
        auto* number = new QLabel(controlText(kNumberIds[k]), this);
        number->setObjectName(QString::number(kNumberIds[k]));
        QFont bold = number->font();
        bold.setBold(true);
        number->setFont(bold);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_texts[k] = new AlternativeText(this);
        registerControl(kAlternativeIds[k], m_texts[k]);
        connect(m_texts[k], &AlternativeText::clicked, this,
                [this, k] { choose(static_cast<int>(k)); });
        choices->addWidget(number, static_cast<int>(k), 0);
        choices->addWidget(m_texts[k], static_cast<int>(k), 1);
    }
    choices->setColumnStretch(1, 1);

    QPushButton* result = frameButton(quizcontrol::kResult);
    result->setDefault(true);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* readAloud = frameButton(quizcontrol::kReadAloud);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    auto* left = new QVBoxLayout;
    left->addWidget(m_question);
    left->addLayout(choices);
    left->addWidget(statisticsBox(true, true));
    layOutBesideButtons(left, {result, edit, readAloud}, {cancel});
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * 53);
    result->setFocus();

    // The quiz command is offered only for glossaries of at least four entries; a
    // smaller one ends the quiz as soon as the window runs.
    if (!enoughEntries())
        QMetaObject::invokeMethod(
            this, [this] { finish(); }, Qt::QueuedConnection);
}

void AlternativesQuizDialog::showCurrentWord() {
    const int n = glossary().current().count();
    if (n <= 3 || run().sequence().empty())
        return;
    Random& random = Random::instance();
    const auto draw = [&random](int below) {
        return static_cast<int>(random.below(static_cast<std::uint32_t>(below)));
    };

    std::array<int, 4>& alt = m_alternatives;
    alt[0] = run().entryIndices()[std::size_t(run().sequence()[std::size_t(position())])];
    for (std::size_t k = 1; k < 4; ++k) {
        alt[k] = draw(n);
        // Step on past every entry already taken, checking from the first again each
        // time, so the four are distinct.
        for (std::size_t j = 0; j < k;) {
            if (alt[k] == alt[j]) {
                alt[k] = (alt[k] + 1) % n;
                j = 0;
            } else {
                ++j;
            }
        }
    }
    std::swap(alt[0], alt[std::size_t(draw(4))]);
    for (int i = 1; i < 4; ++i)
        std::swap(alt[std::size_t(i)], alt[std::size_t(draw(i + 1))]);
    std::swap(alt[0], alt[std::size_t(draw(4))]);

    for (std::size_t k = 0; k < 4; ++k)
        m_texts[k]->setAlternative(
            toQString(glossary().current().word(alt[k], run().toLanguage())));
    m_question->setText(toQString(run().questionText(position())));
    updateStatistics();
}

void AlternativesQuizDialog::choose(int k) {
    if (k < 0 || k > 3 || !enoughEntries() || finished() || run().sequence().empty())
        return;
    const std::u16string text = toU16(alternativeText(k));
    const int pos = position();
    const int result = run().recordAnswer(pos, text);
    feedback(result, text, pos);
    advance(result, true);
}

void AlternativesQuizDialog::keyPressEvent(QKeyEvent* event) {
    const int k = alternativeOfKey(*event);
    if (k < 0) {
        QuizDialog::keyPressEvent(event);
        return;
    }
    // The choice is made when the key comes up, so a held key chooses once.
    if (!event->isAutoRepeat())
        m_pressed.insert(k);
    event->accept();
}

void AlternativesQuizDialog::keyReleaseEvent(QKeyEvent* event) {
    const int k = alternativeOfKey(*event);
    if (k < 0) {
        QuizDialog::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A release without its press here (the key went down in a message box) or one
    // of a held key's repeats chooses nothing.
    if (event->isAutoRepeat() || m_pressed.erase(k) == 0)
        return;
    choose(k);
}

} // namespace lexicor
