#include "support/IconSource.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QWidget>

// The pictures are compiled into this library; a static library must register them.
static void initialiseIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace lexicor::icons {
namespace {

QColor mixed(const QColor& from, const QColor& to, float share) {
    const auto step = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(step(from.redF(), to.redF()), step(from.greenF(), to.greenF()),
                            step(from.blueF(), to.blueF()), from.alphaF());
}

// The colours `shown` reads; a palette that agrees in them draws the same pictures.
QString paletteKey(const QPalette& palette) {
    QString key;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Text, QPalette::Base,
                                     QPalette::Highlight, QPalette::HighlightedText})
        key += QString::number(palette.color(role).rgba(), 16) + QLatin1Char('.');
    key += QString::number(palette.color(QPalette::Disabled, QPalette::Window).rgba(), 16);
    return key;
}

// The mode decides the colours only by being disabled, selected or neither.
QIcon::Mode colourMode(QIcon::Mode mode) {
    return mode == QIcon::Active ? QIcon::Normal : mode;
}

// The SVG text of one of our pictures with its colours replaced by `shown`.
QByteArray recoloured(const QString& name, const QPalette& palette, QIcon::Mode mode) {
    QFile file(QStringLiteral(":/lexicor/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString source = QString::fromUtf8(file.readAll());
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : colour.globalMatch(source)) {
        result += QStringView(source).mid(copied, match.capturedStart() - copied);
        result += shown(QColor(match.captured()), palette, mode).name(QColor::HexRgb);
        copied = match.capturedEnd();
    }
    result += QStringView(source).mid(copied);
    return result.toUtf8();
}

QSvgRenderer& renderer(const QString& name, const QPalette& palette, QIcon::Mode mode) {
    // Few palettes and two modes: every picture is parsed a handful of times at most.
    using Renderers = QHash<QString, std::shared_ptr<QSvgRenderer>>;
    static Renderers* renderers = [] {
        initialiseIconResources();
        qAddPostRoutine([] { renderers->clear(); });
        return new Renderers;
    }();
    const QString key =
        QStringLiteral("%1/%2/%3").arg(name).arg(int(mode)).arg(paletteKey(palette));
    auto it = renderers->find(key);
    if (it == renderers->end())
        it =
            renderers->insert(key, std::make_shared<QSvgRenderer>(recoloured(name, palette, mode)));
    return **it;
}

// Disabled: grey, and most of the way to the window colour.
QColor faded(const QColor& colour, const QPalette& palette) {
    const float grey = colour.lightnessF();
    return mixed(QColor::fromRgbF(grey, grey, grey, colour.alphaF()),
                 palette.color(QPalette::Disabled, QPalette::Window), 0.55f);
}

// A theme's picture, faded by our rule when disabled: the styles' own disabled
// look keeps light pictures light, so on a dark scheme they seem enabled.
void drawThemed(QPainter& painter, const QIcon& themed, const QRectF& target,
                const QPalette& palette, QIcon::Mode mode) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image = themed.pixmap(target.size().toSize(), ratio, QIcon::Normal)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32);
    if (mode == QIcon::Disabled) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() > 0)
                    image.setPixelColor(x, y, faded(colour, palette));
            }
        }
    }
    painter.drawImage(target, image);
}

class PaintedEngine final : public QIconEngine {
public:
    PaintedEngine(Painter painter, QString name, QString themeName = QString())
        : m_painter(std::move(painter)), m_name(std::move(name)),
          m_themeName(std::move(themeName)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_painter(*painter, rect, QGuiApplication::palette(), colourMode(mode));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QPalette palette = QGuiApplication::palette();
        mode = colourMode(mode);
        const QString key = QStringLiteral("lexicor-icon/%1/%2x%3@%4/%5/%6")
                                .arg(m_name)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(mode))
                                .arg(paletteKey(palette));
        QPixmap result;
        if (QPixmapCache::find(key, &result))
            return result;
        result = QPixmap(size * scale);
        result.setDevicePixelRatio(scale);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter(painter, QRectF(QPointF(0, 0), QSizeF(size)), palette, mode);
        painter.end();
        QPixmapCache::insert(key, result);
        return result;
    }

    QIconEngine* clone() const override {
        return new PaintedEngine(m_painter, m_name, m_themeName);
    }

    // The theme's name of the picture, as QIcon::fromTheme gives it; ours have none.
    QString iconName() override { return m_themeName; }

private:
    Painter m_painter;
    QString m_name;
    QString m_themeName;
};

} // namespace

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QColor shown(const QColor& drawn, const QPalette& palette, QIcon::Mode mode) {
    // A selected item's picture lies on the highlight, in the highlighted text's ink.
    const bool selected = mode == QIcon::Selected;
    const QColor ink = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor paper = palette.color(selected ? QPalette::Highlight : QPalette::Base);
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    drawn.getHslF(&hue, &saturation, &lightness, &alpha);
    QColor result = drawn;
    if (saturation < 0.05f) {
        // Black is the ink, white the paper, and a grey between them.
        result = mixed(ink, paper, lightness);
        result.setAlphaF(alpha);
    } else if (saturation < 0.25f || lightness > 0.75f) {
        // Tinted outlines and pale fills keep their hue.
        const float from = ink.lightnessF();
        result = QColor::fromHslF(hue, saturation, from + (paper.lightnessF() - from) * lightness,
                                  alpha);
    } else if (isDark(palette)) {
        result = QColor::fromHslF(hue, saturation, lightness + (1 - lightness) * 0.2f, alpha);
    }
    return mode == QIcon::Disabled ? faded(result, palette) : result;
}

QIcon painted(Painter painter, const QString& cacheName) {
    return QIcon(new PaintedEngine(std::move(painter), cacheName));
}

void drawOwn(QPainter& painter, const QString& name, const QRectF& target, const QPalette& palette,
             QIcon::Mode mode) {
    const qreal side = std::min(target.width(), target.height());
    const QRectF square(target.x() + (target.width() - side) / 2,
                        target.y() + (target.height() - side) / 2, side, side);
    renderer(name, palette, colourMode(mode)).render(&painter, square);
}

QIcon own(const QString& name) {
    return painted([name](QPainter& painter, const QRectF& target, const QPalette& palette,
                          QIcon::Mode mode) { drawOwn(painter, name, target, palette, mode); },
                   name);
}

QIcon standard(const QString& themeName, const QString& ownName) {
    const QIcon themed = QIcon::fromTheme(themeName);
    if (themed.isNull() || themed.availableSizes().isEmpty())
        return own(ownName);
    return QIcon(new PaintedEngine(
        [themed](QPainter& painter, const QRectF& target, const QPalette& palette,
                 QIcon::Mode mode) { drawThemed(painter, themed, target, palette, mode); },
        QStringLiteral("%1/%2").arg(QIcon::themeName(), themeName), themeName));
}

QPixmap ownPixmap(const QString& name, int size, qreal devicePixelRatio, const QPalette& palette,
                  QIcon::Mode mode) {
    const QString key = QStringLiteral("lexicor-own/%1/%2@%3/%4/%5")
                            .arg(name)
                            .arg(size)
                            .arg(devicePixelRatio)
                            .arg(int(colourMode(mode)))
                            .arg(paletteKey(palette));
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    const int pixels = std::max(1, qRound(size * devicePixelRatio));
    result = QPixmap(pixels, pixels);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    drawOwn(painter, name, QRectF(0, 0, pixels, pixels), palette, mode);
    painter.end();
    result.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, result);
    return result;
}

int smallSide(const QWidget& widget) {
    // Even sides keep the SVGs' centred strokes on whole pixels.
    const int textHeight = widget.fontMetrics().height();
    return std::max(16, (textHeight + 1) / 2 * 2);
}

} // namespace lexicor::icons
