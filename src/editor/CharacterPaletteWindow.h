#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lexicor {

struct EasyKeySettings;
class Resources;

// The small tool window of special characters: one character set at a time, a click
// or Space types the chosen row into the field that had the focus last, and the
// user's own set ("keys") is edited in place. It docks beside the window that is
// activated, where the desktop lets a program place its windows. Its rectangle,
// selected row and set are stored in the settings when it goes.
class CharacterPaletteWindow : public QWidget {
    Q_OBJECT

public:
    CharacterPaletteWindow(EasyKeySettings& settings, const Resources& resources);
    ~CharacterPaletteWindow() override;

    // Whether a widget lies in a special characters window.
    static bool contains(const QWidget* widget);

    // The field that receives the characters; none types nothing.
    void setTarget(QWidget* target) { m_target = target; }
    QWidget* target() const { return m_target; }

    // Shows the window the first time: docked beside `dockOwner` when that works,
    // otherwise at the stored rectangle when there is one.
    void showFirst(QWidget* dockOwner);
    // Moves beside `owner` by the `dock` setting; false when it stays where it is.
    // It stays above `owner`, and usable while `owner` is modal, in either case.
    bool dockTo(QWidget* owner);

    void selectSet(int set);
    int currentSet() const;
    QTreeWidget& list() const { return *m_list; }
    QComboBox& sets() const { return *m_sets; }

Q_SIGNALS:
    // The close box or Escape: the owner closes the window.
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillList();
    void refreshShortcuts();
    bool isAddRow(int row) const;
    void sendRow(int row, Qt::KeyboardModifiers modifiers);
    void beginEdit(int row);
    void endEdit(QTreeWidgetItem* item);
    void deleteRow(int row);
    void rebuildKeys();
    void storeState();
    // Docks again once the window manager has framed the window: a frame that was
    // not known at docking time left the window too tall or too low.
    void followFrame();

    EasyKeySettings& m_settings;
    const Resources& m_resources;
    QComboBox* m_sets;
    QTreeWidget* m_list;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_dockedTo;
    QSize m_dockedFrame; // the frame's extra size when it docked
    bool m_filling = false;
};

} // namespace lexicor
