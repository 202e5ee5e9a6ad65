#pragma once

#include <functional>

#include <QAbstractScrollArea>

namespace lexicor {

// One side of the memory board: a column of cards that scrolls when it is taller
// than the panel. The panel only draws and reports clicks and keys; which card is
// up, matched or raised is asked of the game through `CardState`.
//
// Keyboard: Up and Down (Home, End, Page Up, Page Down) move the focus mark from
// card to card, Space or Enter turns the marked card, Left and Right go to the other
// panel (the game connects sideKey()).
class MemoryCardPanel : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Face { down, up, matched };
    struct CardState {
        Face face = Face::down;
        // The edge is raised: the card is up, or shown as the partner in learning mode.
        bool raised = false;
    };
    using StateOf = std::function<CardState(int card)>;
    using TextOf = std::function<QString(int card)>;

    static constexpr int kCardHeight = 19;
    static constexpr int kGap = 5;
    static constexpr int kSideMargin = 3;
    static constexpr int kTextInset = 2;

    MemoryCardPanel(StateOf state, TextOf text, QWidget* parent = nullptr);

    // A new board of `count` cards, scrolled to the top, the focus mark on the first.
    void setCardCount(int count);
    int cardCount() const { return m_count; }
    int focusCard() const { return m_focus; }
    void setFocusCard(int card);
    // The card under a point of the viewport, or -1.
    int cardAt(QPoint point) const;
    // The card's rectangle in viewport coordinates.
    QRect cardRect(int card) const;
    // Height of one card with its gap: the fixed card size, or taller when the
    // font needs it.
    int cardHeight() const;
    void redraw();

Q_SIGNALS:
    void cardClicked(int card);
    // Left (-1) or Right (+1) was pressed.
    void sideKey(int direction);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void updateScrollBar();
    void scrollToCard(int card);
    void paintCard(class QPainter& painter, int card);

    StateOf m_state;
    TextOf m_text;
    int m_count = 0;
    int m_focus = 0;
    int m_pressed = -1;
};

} // namespace lexicor
