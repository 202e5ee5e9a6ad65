#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

class QLabel;
class QPushButton;
class QTimer;

namespace lexicor {

class Resources;

// The name and version line of the About box: a text holding two "¤" markers loses
// them and gets `version` in place of "%1"; any other text is shown as it is.
QString aboutVersionText(const QString& text, const QString& version);

// The About box: name and version, maker, the web, mail and help links, the
// translator line when a language module names one, and the credits that a click on
// the program icon starts.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(const Resources& resources, const QString& version, QWidget* parent = nullptr);
    ~AboutBox() override;

    // The controls by their numbers (1204 the version line, 1113 the web link ...).
    QWidget* control(int id) const;
    bool creditsRunning() const { return m_animating; }
    // How many frames of the credits have been drawn since they started.
    int creditFramesDrawn() const { return m_frameNumber; }
    // The credits' lines, in the order they are shown.
    const QStringList& creditLines() const { return m_lines; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addLink(int id, int addressId);
    void startCredits();
    void drawFrame();

    const Resources& m_resources;
    QList<QWidget*> m_controls;
    QLabel* m_icon;
    QTimer* m_timer;
    QImage m_frame;
    QStringList m_lines;
    int m_frameNumber = 0;
    bool m_animating = false;
};

} // namespace lexicor
