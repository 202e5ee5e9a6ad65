#include "support/AboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>

#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "platform/Shell.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "support/HelpPage.h"

namespace lexicor {

namespace {

constexpr int kIcon = 1224;
constexpr int kVersionLine = 1204;
constexpr int kMaker = 1205;
constexpr int kWebLink = 1113;
constexpr int kMailLink = 11114;
constexpr int kHelpButton = 11112;
constexpr int kTranslatorLabel = 1210;
constexpr int kTranslatorLink = 11115;

constexpr int kFrameMilliseconds = 40;
constexpr int kFramesShown = 60;
constexpr int kFramesBreaking = 25;
constexpr int kFramesPerLine = kFramesShown + kFramesBreaking;
constexpr int kDots = 160;

} // namespace

QString aboutVersionText(const QString& text, const QString& version) {
    if (text.count(QChar(0x00A4)) != 2)
        return text;
    QString shown = text;
    shown.remove(QChar(0x00A4));
    return shown.replace(QStringLiteral("%1"), version);
}

AboutBox::AboutBox(const Resources& resources, const QString& version, QWidget* parent)
    : QDialog(parent), m_resources(resources), m_icon(new QLabel(this)), m_timer(new QTimer(this)) {
    setWindowTitle(toQString(resources.dialogTitle(dialogs::kAbout)));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Room between the band of colour behind the icon and the texts.
    grid->setHorizontalSpacing(2 * fontMetrics().horizontalAdvance(QLatin1Char('M')));

    m_icon->setObjectName(QString::number(kIcon));
    m_icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    m_icon->setCursor(Qt::PointingHandCursor);
    m_icon->installEventFilter(this);
    grid->addWidget(m_icon, 0, 0, 3, 1, Qt::AlignTop);
    m_controls.append(m_icon);

    auto label = [&](int id, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::number(id));
        l->setTextFormat(Qt::PlainText);
        m_controls.append(l);
        return l;
    };
    QLabel* versionLine = label(
        kVersionLine,
        aboutVersionText(toQString(resources.dialogText(dialogs::kAbout, kVersionLine)), version));
    QFont bold = versionLine->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    versionLine->setFont(bold);
    grid->addWidget(versionLine, 0, 1, 1, 3);
    grid->addWidget(label(kMaker, toQString(resources.dialogText(dialogs::kAbout, kMaker))), 1, 1,
                    1, 3);

    auto* links = new QHBoxLayout;
    links->setSpacing(fontMetrics().horizontalAdvance(QLatin1Char('M')) / 2);
    links->addWidget(addLink(kWebLink, strings::kWebAddress));
    links->addWidget(addLink(kMailLink, strings::kMailAddress));
    auto* help =
        new QPushButton(toQString(resources.dialogText(dialogs::kAbout, kHelpButton)), this);
    help->setObjectName(QString::number(kHelpButton));
    m_controls.append(help);
    connect(help, &QPushButton::clicked, this, [this] {
        openHelpPage(this, toQString(m_resources.string(strings::kHelpFile)),
                     toQString(m_resources.string(strings::kHelpFailed)));
    });
    links->addWidget(help);
    grid->addLayout(links, 2, 1, 1, 3);

    // A language module names its translator in place of the "-".
    QLabel* translatorLabel =
        label(kTranslatorLabel, toQString(resources.dialogText(dialogs::kAbout, kTranslatorLabel)));
    QPushButton* translator = addLink(kTranslatorLink, strings::kTranslatorAddress);
    translator->setFlat(true);
    const bool translated = translator->text() != QStringLiteral("-");
    translatorLabel->setVisible(translated);
    translator->setVisible(translated);
    grid->addWidget(translatorLabel, 3, 1);
    grid->addWidget(translator, 3, 2, 1, 2, Qt::AlignLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_controls.append(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    grid->addWidget(buttons, 4, 0, 1, 4);

    m_lines = toQString(resources.string(strings::kCredits)).split(QLatin1Char('_'));
    m_timer->setInterval(kFrameMilliseconds);
    connect(m_timer, &QTimer::timeout, this, [this] {
        drawFrame();
        ++m_frameNumber;
        update();
    });
}

AboutBox::~AboutBox() {
    m_timer->stop();
}

QWidget* AboutBox::control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

QPushButton* AboutBox::addLink(int id, int addressId) {
    auto* button = new QPushButton(toQString(m_resources.dialogText(dialogs::kAbout, id)), this);
    button->setObjectName(QString::number(id));
    m_controls.append(button);
    connect(button, &QPushButton::clicked, this, [this, addressId] {
        const QString address = toQString(m_resources.string(addressId));
        // Without a browser or mail program the click would do nothing at all.
        const QPointer<QWidget> box(this);
        QString text = toQString(m_resources.string(strings::kAddressFailed));
        text.replace(QStringLiteral("%s"), address);
        const auto failed = [box, text] { showMessage(box.data(), text, MessageIcon::Warning); };
        if (!Shell::current().open(QUrl(address), failed))
            failed();
    });
    return button;
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_icon && event->type() == QEvent::MouseButtonRelease && !m_animating) {
        startCredits();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::startCredits() {
    m_animating = true;
    for (QWidget* control : m_controls)
        control->hide();
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showMaximized();
    m_frameNumber = 0;
    m_timer->start();
}

void AboutBox::drawFrame() {
    if (m_frame.size() != size())
        m_frame = QImage(size(), QImage::Format_RGB32);
    if (m_lines.isEmpty())
        return;
    const int line = (m_frameNumber / kFramesPerLine) % int(m_lines.size());
    const int step = m_frameNumber % kFramesPerLine;
    // The background's colour wanders with the frame within the line.
    m_frame.fill(QColor::fromHsv((line * 47 + step * 2) % 360, 160, 90));
    QPainter painter(&m_frame);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPointSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    if (step < kFramesShown) {
        painter.drawText(m_frame.rect(), Qt::AlignCenter, m_lines[line]);
        return;
    }
    // The line breaks up into dots that fly outwards from where it stood.
    const QPointF centre(m_frame.width() / 2.0, m_frame.height() / 2.0);
    const double spread = double(step - kFramesShown + 1) / kFramesBreaking;
    const double textWidth = QFontMetricsF(font).horizontalAdvance(m_lines[line]);
    QRandomGenerator dots(quint32(line + 1));
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kDots; ++i) {
        const QPointF start(centre.x() + (dots.generateDouble() - 0.5) * textWidth,
                            centre.y() + (dots.generateDouble() - 0.5) * 30);
        const QPointF direction(dots.generateDouble() - 0.5, dots.generateDouble() - 0.5);
        const QPointF at = start + direction * spread * m_frame.width();
        painter.drawEllipse(at, 3.0 * (1.0 - spread) + 1, 3.0 * (1.0 - spread) + 1);
    }
}

void AboutBox::paintEvent(QPaintEvent* event) {
    if (!m_animating) {
        QDialog::paintEvent(event);
        // A quiet band of colour beside the icon.
        QPainter painter(this);
        QLinearGradient band(0, 0, 0, height());
        band.setColorAt(0, QColor(0x2E, 0x6D, 0xB4, 60));
        band.setColorAt(1, QColor(0x2E, 0x6D, 0xB4, 0));
        painter.fillRect(QRect(0, 0, m_icon->geometry().right() + 8, height()), band);
        return;
    }
    if (m_frame.isNull())
        drawFrame();
    QPainter painter(this);
    painter.drawImage(0, 0, m_frame);
}

} // namespace lexicor
