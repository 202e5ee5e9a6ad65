#include "games/FallingWordsDialog.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <QBoxLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include "games/QuestionView.h"
#include "model/Random.h"
#include "model/WordEntry.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "resources/ResourceIds.h"
#include "settings/AppSettings.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

constexpr double kSwingStep = 0.14;
const QColor kRightFlash(0, 192, 0);
const QColor kWrongFlash(192, 0, 0);

QColor faded(const QColor& c, int numerator, int denominator, int floor) {
    const auto channel = [&](int v) {
        v = v * numerator / denominator;
        return v < floor ? 0 : v;
    };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

} // namespace

// --- A falling word ----------------------------------------------------------------

QRect FallingWord::drawnRect() const {
    return box.translated(static_cast<int>(std::sin(swingPhase) * swingAmplitude), 0);
}

bool FallingWord::onBoard() const {
    return box.top() < areaHeight && colour != QColor(Qt::black);
}

// --- The play area -----------------------------------------------------------------

FallingWordsArea::FallingWordsArea(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setCursor(Qt::CrossCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FallingWordsArea::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(contentsRect().topLeft(), m_buffer);
}

void FallingWordsArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT clickedAt(event->position().toPoint() - contentsRect().topLeft());
    QFrame::mousePressEvent(event);
}

void FallingWordsArea::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const qreal ratio = devicePixelRatioF();
    m_buffer = QPixmap(contentsRect().size() * ratio);
    m_buffer.setDevicePixelRatio(ratio);
    Q_EMIT resized();
}

QSize FallingWordsArea::sizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 60, fontMetrics().lineSpacing() * 22);
}

// --- The pacing thread -------------------------------------------------------------

unsigned FallingWordsPacer::run(std::uint32_t) {
    while (isRunning()) {
        if (!m_paused.load() && !m_pending.exchange(true))
            QMetaObject::invokeMethod(&m_dialog, &FallingWordsDialog::tick, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(m_tickMs.load()));
    }
    return 0;
}

// --- The game ----------------------------------------------------------------------

FallingWordsDialog::FallingWordsDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner) {
    m_heightResizable = true;
}

FallingWordsDialog::~FallingWordsDialog() {
    m_pacer.stop(true);
}

int FallingWordsDialog::rand() {
    return Random::instance().draw();
}

QString FallingWordsDialog::expectedText() const {
    const QuizRun& quiz = const_cast<FallingWordsDialog*>(this)->run();
    if (quiz.sequence().empty())
        return {};
    const int item = quiz.sequence()[std::size_t(position())];
    return toQString(quiz.entryOf(item).word(quiz.toLanguage()));
}

void FallingWordsDialog::setUpLayout() {
    m_question = new QuestionView(2, false, this);
    m_question->setObjectName(QStringLiteral("question"));
    registerControl(quizcontrol::kQuestion, m_question);
    m_area = new FallingWordsArea(this);
    registerControl(kArea, m_area);
    m_area->setObjectName(QStringLiteral("area"));
    connect(m_area, &FallingWordsArea::clickedAt, this, &FallingWordsDialog::clickArea);
    connect(m_area, &FallingWordsArea::resized, this, &FallingWordsDialog::rebuildBoard);
    m_slider = new QSlider(Qt::Vertical, this);
    registerControl(kSlider, m_slider);
    m_slider->setObjectName(QStringLiteral("speed"));
    m_slider->setRange(kMinTickMs, kMaxTickMs);
    // The value is the pause between ticks: the shortest, the fastest, stands at the
    // top, and Up moves the handle up.
    m_slider->setInvertedAppearance(true);
    m_slider->setInvertedControls(true);
    m_tickMs = std::clamp(quizSettings().speed, kMinTickMs, kMaxTickMs);
    m_slider->setValue(m_tickMs);
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_tickMs = value;
        settings().quiz.speed = value;
        m_pacer.setTickMs(value);
    });
    m_background = palette().color(QPalette::Button);

    QPushButton* result = frameButton(quizcontrol::kResult);
    result->setDefault(true);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);
    // Their dialogs stop the words for as long as they are open.
    for (QPushButton* button : {result, edit})
        disconnect(button, &QPushButton::clicked, this, nullptr);
    connect(result, &QPushButton::clicked, this,
            [this] { runPaused([this] { showResultSoFar(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { runPaused([this] { editEntry(); }); });

    auto* play = new QHBoxLayout;
    play->addWidget(m_area, 1);
    play->addWidget(m_slider);
    auto* left = new QVBoxLayout;
    left->addWidget(m_question);
    left->addLayout(play, 1);
    left->addWidget(statisticsBox(true, true));
    layOutBesideButtons(left, {result, edit}, {cancel});
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * 60);
}

void FallingWordsDialog::showCurrentWord() {
    // Before the start click the question stays hidden, so nobody reads ahead.
    m_question->setText(m_animating ? toQString(run().questionText(position())) : QString());
    updateStatistics();
}

void FallingWordsDialog::rebuildBoard() {
    m_words.clear();
    m_highLine = m_area->inside().height() * 65 / 100;
    draw();
}

void FallingWordsDialog::clickArea(QPoint point) {
    if (finished())
        return;
    if (!m_animating) {
        m_animating = true;
        showCurrentWord();
        m_tickMs = m_slider->value();
        m_pacer.setTickMs(m_tickMs);
        m_pacer.setPaused(false);
        if (m_threadPaced)
            m_pacer.start();
        return;
    }
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (!m_words[i].clicked && m_words[i].drawnRect().contains(point)) {
            answerWith(static_cast<int>(i), m_words[i].text);
            return;
        }
    }
}

void FallingWordsDialog::dropWord(const QString& text, bool isRight) {
    const QRect inside = m_area->inside();
    const QFontMetrics metrics(font());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, inside.width() - 2);
    const int height = metrics.height();
    const int width = metrics.horizontalAdvance(shown) + 2 + height;
    FallingWord word;
    word.text = text;
    word.isRight = isRight;
    word.areaHeight = inside.height();
    word.colour = QColor(130 + rand() % 80, 130 + rand() % 80, 130 + rand() % 80);
    const int spare = (inside.width() - 2) - width - 24;
    int left = 1;
    if (spare >= 1) {
        left = rand() % spare + 12;
        if (spare > 12) {
            word.swingStep = kSwingStep;
            word.swingAmplitude = rand() % 8 + 4;
            if (word.swingAmplitude > spare / 2)
                word.swingAmplitude = 0;
        }
    }
    word.box = QRect(left, -height, width, height);
    m_words.insert(m_words.begin(), std::move(word));
}

QString FallingWordsDialog::randomGlossaryWord() {
    const int count = glossary().current().count();
    return count > 0 ? toQString(glossary().current().word(rand() % count, run().toLanguage()))
                     : QString();
}

QString FallingWordsDialog::nextWordText(bool& isRight) {
    isRight = false;
    if (rand() % 3 == 0) {
        isRight = true;
        return expectedText();
    }
    if (rand() % 9 == 0)
        return rand() % 10 < 3 ? randomGlossaryWord() : QString();
    const int rest = static_cast<int>(run().sequence().size()) - position() - 1;
    if (rest >= 2) {
        int k = rand() % rest;
        if (k > 6)
            k = rand() % 6;
        const int item = run().sequence()[std::size_t(position() + 1 + k)];
        return toQString(run().entryOf(item).word(run().toLanguage()));
    }
    return rest == 1 ? randomGlossaryWord() : QString();
}

void FallingWordsDialog::addWordMaybe() {
    if (!m_words.empty() && m_words.front().box.top() < m_words.front().box.height() / 2)
        return;
    bool isRight = false;
    const QString text = nextWordText(isRight);
    if (text.isEmpty())
        return;
    for (const FallingWord& word : m_words) {
        if (word.text == text)
            return;
    }
    dropWord(text, isRight);
}

void FallingWordsDialog::tick() {
    m_pacer.tickHandled();
    // A tick posted before a pause may arrive while a message is open.
    if (!m_animating || m_pacer.paused() || finished())
        return;
    m_background = faded(m_background, 15, 18, 0);
    addWordMaybe();
    bool missed = false;
    const QString expected = expectedText();
    for (auto it = m_words.begin(); it != m_words.end();) {
        FallingWord& word = *it;
        word.box.translate(0, 1);
        word.swingPhase += word.swingStep;
        if (word.clicked)
            word.colour = faded(word.colour, 7, 8, 10);
        if (word.onBoard()) {
            ++it;
            continue;
        }
        missed = missed || (!word.clicked && word.isRight && word.text == expected);
        it = m_words.erase(it);
    }
    draw();
    // A word without an answer has nothing to drop: it counts as missed at once.
    if (missed || !hasAnswer(position()))
        answerWith(-1, QString());
}

void FallingWordsDialog::draw() {
    QPixmap& buffer = m_area->buffer();
    if (buffer.isNull())
        return;
    QPainter painter(&buffer);
    const QRectF whole(QPointF(0, 0), buffer.deviceIndependentSize());
    painter.fillRect(whole, m_background);
    if (!m_animating) {
        drawIntroduction(painter);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font());
        const bool learning = quizSettings().learning;
        // Oldest last, so the newest word lies on top where two overlap.
        for (auto it = m_words.rbegin(); it != m_words.rend(); ++it) {
            const QRectF bar = QRectF(it->drawnRect()).adjusted(0.5, 0.5, -0.5, -0.5);
            const bool marked = learning && it->isRight && !it->clicked;
            painter.setPen(QPen(marked ? QColor(Qt::white) : it->colour.darker(170), 1));
            painter.setBrush(it->colour);
            const qreal radius = bar.height() / 2.5;
            painter.drawRoundedRect(bar, radius, radius);
            painter.setPen(it->clicked ? it->colour.darker(130) : QColor(Qt::black));
            painter.drawText(
                bar, Qt::AlignCenter | Qt::TextSingleLine,
                painter.fontMetrics().elidedText(it->text, Qt::ElideRight, int(whole.width()) - 2));
        }
    }
    painter.end();
    m_area->update();
}

void FallingWordsDialog::drawIntroduction(QPainter& painter) {
    const QSizeF size = m_area->buffer().deviceIndependentSize();
    const QRectF band(8, size.height() / 4, size.width() - 16, size.height() / 2);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    QString text = stringText(strings::kFallingWordsIntroduction);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, text);
}

void FallingWordsDialog::answerWith(int word, const QString& text) {
    pause();
    if (word >= 0)
        m_words[std::size_t(word)].clicked = true;
    const int pos = position();
    const std::u16string answer = toU16(text);
    const int result = run().recordAnswer(pos, answer);
    m_background = result == kAnswerWrong ? kWrongFlash : kRightFlash;
    draw();
    feedback(result, answer, pos);
    if (!advance(result, true))
        return;
    resume();
    const QString expected = expectedText();
    for (FallingWord& w : m_words)
        w.isRight = w.box.bottom() + 1 < m_highLine && w.text == expected;
}

void FallingWordsDialog::pause() {
    m_pacer.setPaused(true);
}

void FallingWordsDialog::resume() {
    m_pacer.setPaused(false);
}

void FallingWordsDialog::runPaused(const std::function<void()>& work) {
    const bool wasPaused = m_pacer.paused();
    pause();
    work();
    if (!wasPaused && !finished())
        resume();
}

void FallingWordsDialog::reject() {
    runPaused([this] { QuizDialog::reject(); });
}

void FallingWordsDialog::done(int result) {
    m_pacer.stop(true);
    QuizDialog::done(result);
}

} // namespace lexicor
