#include "editor/CharacterPaletteWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "editor/CharacterSets.h"
#include "editor/PaletteDocking.h"
#include "platform/QtText.h"
#include "platform/TypedText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/WorkArea.h"

namespace lexicor {

namespace {

constexpr int kShortcutCount = 10;

} // namespace

CharacterPaletteWindow::CharacterPaletteWindow(EasyKeySettings& settings,
                                               const Resources& resources)
    : QWidget(nullptr, Qt::Tool), m_settings(settings), m_resources(resources),
      m_sets(new QComboBox(this)), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("specialCharacters"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(toQString(resources.dialogTitle(dialogs::kCharacterPalette)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_sets);
    layout->addWidget(m_list, 1);

    m_sets->addItems(
        toQString(resources.string(strings::kPaletteSetNames)).split(QLatin1Char('\n')));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    QFont listFont = m_list->font();
    listFont.setPointSizeF(listFont.pointSizeF() * 1.25);
    m_list->setFont(listFont);
    resize(textSized(*this, 33, 26));

    const int set = std::clamp(int(m_settings.subset), 0, kCharacterSetCount - 1);
    m_sets->setCurrentIndex(set);
    fillList();
    if (m_settings.selected >= 0 && m_settings.selected < m_list->topLevelItemCount()) {
        m_list->setCurrentItem(m_list->topLevelItem(m_settings.selected));
        m_list->scrollToItem(m_list->currentItem());
    }
    connect(m_sets, &QComboBox::currentIndexChanged, this, [this] { fillList(); });
    connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == 0)
            endEdit(item);
    });
}

CharacterPaletteWindow::~CharacterPaletteWindow() {
    storeState();
}

bool CharacterPaletteWindow::contains(const QWidget* widget) {
    // Through parents, not window(): the set chooser's popup is a window of its own.
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const CharacterPaletteWindow*>(widget))
            return true;
    }
    return false;
}

void CharacterPaletteWindow::selectSet(int set) {
    m_sets->setCurrentIndex(set);
}

int CharacterPaletteWindow::currentSet() const {
    return m_sets->currentIndex();
}

void CharacterPaletteWindow::fillList() {
    m_filling = true;
    const int mark = m_list->currentIndex().row();
    m_list->clear();
    const bool own = currentSet() == kOwnCharacterSet;
    QStringList headers{toQString(m_resources.string(strings::kPaletteCharacterColumn))};
    if (own)
        headers.append(toQString(m_resources.string(strings::kPaletteCommandColumn)));
    m_list->setColumnCount(int(headers.size()));
    m_list->setHeaderLabels(headers);
    QList<QTreeWidgetItem*> rows;
    if (own) {
        for (const std::u16string& key : m_settings.keys)
            rows.append(new QTreeWidgetItem(QStringList{toQString(key)}));
        rows.append(new QTreeWidgetItem(
            QStringList{toQString(m_resources.string(strings::kPaletteAddRow))}));
        for (QTreeWidgetItem* row : rows)
            row->setFlags(row->flags() | Qt::ItemIsEditable);
    } else {
        for (const QString& character : builtInCharacterSet(currentSet()))
            rows.append(new QTreeWidgetItem(QStringList{character}));
    }
    m_list->addTopLevelItems(rows);
    if (own)
        refreshShortcuts();
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    if (mark >= 0 && mark < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(mark));
    m_filling = false;
}

void CharacterPaletteWindow::refreshShortcuts() {
    const bool wasFilling = m_filling;
    m_filling = true;
    const QString ctrl = toQString(m_resources.string(strings::kPaletteCtrl));
    const int count = m_list->topLevelItemCount();
    for (int row = 0; row < count; ++row) {
        const bool shortcut = row < kShortcutCount && !isAddRow(row);
        m_list->topLevelItem(row)->setText(
            1, shortcut ? ctrl + QLatin1Char('+') + QString::number((row + 1) % 10) : QString());
    }
    m_filling = wasFilling;
}

bool CharacterPaletteWindow::isAddRow(int row) const {
    return currentSet() == kOwnCharacterSet && row == m_list->topLevelItemCount() - 1;
}

void CharacterPaletteWindow::sendRow(int row, Qt::KeyboardModifiers modifiers) {
    if (!m_target || row < 0 || row >= m_list->topLevelItemCount() || isAddRow(row))
        return;
    QString text = m_list->topLevelItem(row)->text(0);
    if (modifiers & Qt::ShiftModifier)
        text = text.toUpper();
    if ((modifiers & Qt::ControlModifier) && currentSet() != kOwnCharacterSet) {
        m_settings.keys.push_back(toU16(text));
        return;
    }
    typeText(m_target, text);
}

void CharacterPaletteWindow::beginEdit(int row) {
    if (currentSet() != kOwnCharacterSet || row < 0 || row >= m_list->topLevelItemCount())
        return;
    m_list->editItem(m_list->topLevelItem(row), 0);
}

void CharacterPaletteWindow::endEdit(QTreeWidgetItem* item) {
    const int row = m_list->indexOfTopLevelItem(item);
    if (row < 0)
        return;
    const bool addRow = row == m_list->topLevelItemCount() - 1;
    if (item->text(0).isEmpty()) {
        // An empty text changes nothing: the row gets its old text back.
        m_filling = true;
        item->setText(0, addRow ? toQString(m_resources.string(strings::kPaletteAddRow))
                                : toQString(m_settings.keys[std::size_t(row)]));
        m_filling = false;
        return;
    }
    if (addRow) {
        m_filling = true;
        auto* added = new QTreeWidgetItem(
            QStringList{toQString(m_resources.string(strings::kPaletteAddRow))});
        added->setFlags(added->flags() | Qt::ItemIsEditable);
        m_list->addTopLevelItem(added);
        m_filling = false;
    }
    rebuildKeys();
    refreshShortcuts();
}

void CharacterPaletteWindow::deleteRow(int row) {
    if (currentSet() != kOwnCharacterSet || row < 0 || isAddRow(row))
        return;
    delete m_list->takeTopLevelItem(row);
    rebuildKeys();
    refreshShortcuts();
}

void CharacterPaletteWindow::rebuildKeys() {
    // Every row but the last, which is the row for adding one.
    m_settings.keys.clear();
    for (int row = 0; row + 1 < m_list->topLevelItemCount(); ++row)
        m_settings.keys.push_back(toU16(m_list->topLevelItem(row)->text(0)));
}

bool CharacterPaletteWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QTreeWidgetItem* item = m_list->itemAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && item) {
            const int row = m_list->indexOfTopLevelItem(item);
            m_list->setCurrentItem(item);
            if (isAddRow(row))
                beginEdit(row);
            else
                sendRow(row, mouse->modifiers());
        }
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_list->currentIndex().row();
        switch (key->key()) {
        case Qt::Key_Space:
            sendRow(row, key->modifiers());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            beginEdit(row);
            return true;
        case Qt::Key_Delete:
            deleteRow(row);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CharacterPaletteWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CharacterPaletteWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Q_EMIT closeRequested();
}

void CharacterPaletteWindow::showFirst(QWidget* dockOwner) {
    const bool docked = dockOwner && dockTo(dockOwner);
    if (!docked) {
        const EasyKeySettings& s = m_settings;
        if (s.left != -1 && s.top != -1 && s.right != -1 && s.bottom != -1) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
            const QSize minimum = minimumSizeHint();
            const int left = std::min(int(s.left), screenSize.width() - minimum.width());
            const int top = std::min(int(s.top), screenSize.height() - minimum.height());
            setGeometry(left, top, std::max(1, s.right - s.left), std::max(1, s.bottom - s.top));
        }
    }
    show();
    // The frame exists once the window is shown: placed again with it counted, and
    // tied to its owner, which needs the shown window's handle. A window that does
    // not dock still opens wholly on the screen.
    if (!dockOwner || !dockTo(dockOwner))
        keepInsideWorkArea(*this);
    raise();
    activateWindow();
    m_list->setFocus();
}

bool CharacterPaletteWindow::dockTo(QWidget* owner) {
    if (!owner || owner == this)
        return false;
    owner = owner->window();
    if (owner == this)
        return false;
    m_dockedTo = nullptr;
    // The window stays above the one it serves, and usable while that one is modal,
    // also where it does not dock.
    if (QWindow* handle = windowHandle(); handle && owner->windowHandle())
        handle->setTransientParent(owner->windowHandle());
    if (!canPlaceWindows() || owner->isMinimized() || owner->isMaximized() ||
        owner->isFullScreen() || !owner->isVisible())
        return false;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect frame = frameGeometry();
    const std::optional<QRect> docked =
        dockedGeometry(m_settings.dock, owner->frameGeometry(), frame, workArea);
    if (!docked)
        return false;
    const QSize decoration = frame.size() - size();
    m_dockedTo = owner;
    m_dockedFrame = decoration;
    if (*docked != frame) {
        move(docked->topLeft());
        resize(docked->width() - decoration.width(), docked->height() - decoration.height());
    }
    if (isVisible())
        raise();
    return true;
}

void CharacterPaletteWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followFrame();
}

void CharacterPaletteWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followFrame();
}

void CharacterPaletteWindow::followFrame() {
    // Only a change of the frame counts: a window the user moves keeps its frame.
    if (m_dockedTo && isVisible() && frameGeometry().size() - size() != m_dockedFrame)
        dockTo(m_dockedTo);
}

void CharacterPaletteWindow::storeState() {
    m_settings.selected = m_list->currentIndex().row();
    m_settings.subset = currentSet();
    const QRect normal = isMinimized() || isMaximized() ? normalGeometry() : geometry();
    m_settings.left = normal.left();
    m_settings.top = normal.top();
    m_settings.right = normal.left() + normal.width();
    m_settings.bottom = normal.top() + normal.height();
}

} // namespace lexicor
