#include "support/IconSource.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "qt/IconThemeFixture.h"

namespace lexicor::test {
namespace {

QPalette lightPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark colour scheme as desktops ship them: light text on dark windows.
QPalette darkPalette() {
    QPalette palette(QColor(0x35, 0x35, 0x35));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::Base, QColor(0x23, 0x23, 0x23));
        palette.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        palette.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
    }
    return palette;
}

// The picture laid on the background it is shown on, at 4x so that thin lines count.
QImage onBackground(const QString& name, const QPalette& palette, QPalette::ColorRole background,
                    QIcon::Mode mode) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(palette.color(background));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, icons::ownPixmap(name, 64, 1.0, palette, mode));
    return image;
}

// How far the picture stands out from its background: the mean colour distance.
double prominence(const QImage& image, const QColor& background) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                   std::abs(c.blue() - background.blue());
        }
    }
    return sum / (image.width() * image.height());
}

double difference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue());
        }
    }
    return sum / (a.width() * a.height());
}

struct Scheme {
    const char* name;
    QPalette (*palette)();
};

const Scheme kSchemes[] = {{"light", lightPalette}, {"dark", darkPalette}};

TEST(IconSource, TheKnownFlagStandsOutAndTheUnknownOneIsQuietInBothSchemes) {
    struct Place {
        const char* name;
        QPalette::ColorRole background;
        QIcon::Mode mode;
    };
    const Place places[] = {{"in the list", QPalette::Base, QIcon::Normal},
                            {"on a selected row", QPalette::Highlight, QIcon::Selected}};
    for (const Scheme& scheme : kSchemes) {
        const QPalette palette = scheme.palette();
        for (const Place& place : places) {
            const QColor background = palette.color(place.background);
            const double known = prominence(
                onBackground(QStringLiteral("flagged"), palette, place.background, place.mode),
                background);
            const double unknown = prominence(
                onBackground(QStringLiteral("unflagged"), palette, place.background, place.mode),
                background);
            EXPECT_GT(known, 1.5 * unknown) << scheme.name << " " << place.name;
            EXPECT_GT(unknown, 5) << scheme.name << " " << place.name
                                  << ": the unknown flag is seen";
        }
    }
    // Drawn on a dark scheme, the empty flag's cloth is dark like the list, not white.
    const QImage cloth =
        onBackground(QStringLiteral("unflagged"), darkPalette(), QPalette::Base, QIcon::Normal);
    EXPECT_LT(cloth.pixelColor(28, 20).lightness(), 100);
}

TEST(IconSource, DisabledPicturesDifferClearlyFromEnabledOnesInBothSchemes) {
    const QString names[] = {QStringLiteral("copy"), QStringLiteral("undo"),
                             QStringLiteral("moveup"), QStringLiteral("quiz-standard"),
                             QStringLiteral("flag")};
    for (const Scheme& scheme : kSchemes) {
        const QPalette palette = scheme.palette();
        const QColor window = palette.color(QPalette::Window);
        for (const QString& name : names) {
            const QImage normal = onBackground(name, palette, QPalette::Window, QIcon::Normal);
            const QImage disabled = onBackground(name, palette, QPalette::Window, QIcon::Disabled);
            const QString what = QStringLiteral("%1 on %2").arg(name, QLatin1String(scheme.name));
            EXPECT_GT(prominence(normal, window), 1.6 * prominence(disabled, window))
                << what.toStdString();
            EXPECT_GT(difference(normal, disabled), 8) << what.toStdString();
            EXPECT_GT(prominence(disabled, window), 1) << what.toStdString();
        }
    }
}

TEST(IconSource, ColoursKeepALightSchemeAsDrawn) {
    const QPalette light = lightPalette();
    for (QColor drawn :
         {QColor(0x2f, 0x6d, 0xb5), QColor(0xc6, 0x28, 0x28), QColor(Qt::white), QColor(Qt::black)})
        EXPECT_EQ(icons::shown(drawn, light, QIcon::Normal).name(), drawn.name());
    EXPECT_FALSE(icons::isDark(light));
    EXPECT_TRUE(icons::isDark(darkPalette()));
}

TEST(IconSource, StandardPicturesComeFromTheThemeAndOursFillItsGaps) {
    const IconThemeFixture theme({QStringLiteral("document-new")});
    const QIcon themed = icons::standard(QStringLiteral("document-new"), QStringLiteral("new"));
    EXPECT_EQ(themed.name(), QStringLiteral("document-new"));
    EXPECT_EQ(themed.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::magenta));

    // The theme's picture fades when disabled, on a dark scheme too, where the
    // styles' own disabled look leaves light pictures bright.
    const QPalette before = QGuiApplication::palette();
    QGuiApplication::setPalette(darkPalette());
    const QColor window = darkPalette().color(QPalette::Window);
    const QColor disabled = themed.pixmap(16, QIcon::Disabled).toImage().pixelColor(8, 8);
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    EXPECT_LT(distance(disabled, window), distance(QColor(Qt::magenta), window) / 3);
    EXPECT_EQ(themed.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::magenta));
    QGuiApplication::setPalette(before);

    const QIcon ours = icons::standard(QStringLiteral("edit-cut"), QStringLiteral("cut"));
    EXPECT_TRUE(ours.name().isEmpty());
    EXPECT_FALSE(ours.isNull());
    EXPECT_EQ(ours.pixmap(16).toImage(), icons::own(QStringLiteral("cut")).pixmap(16).toImage());
}

} // namespace
} // namespace lexicor::test
