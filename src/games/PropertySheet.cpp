#include "games/PropertySheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "games/SpinEdit.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

// The framework's own messages for a number field that holds no number or one out
// of its range.

} // namespace

std::optional<PageProblem> SheetPage::checkRange(const SpinEdit& edit) {
    return checkRange(edit, edit.minimum(), edit.maximum());
}

std::optional<PageProblem> SheetPage::checkRange(const SpinEdit& edit, int minimum, int maximum) {
    const std::optional<int> number = edit.number();
    if (!number)
        return PageProblem{const_cast<SpinEdit*>(&edit), stringText(strings::kNotANumber)};
    if (*number < minimum || *number > maximum)
        return PageProblem{const_cast<SpinEdit*>(&edit),
                           stringText(strings::kOutOfRange)
                               .replace(QLatin1String("%1"), QString::number(minimum))
                               .replace(QLatin1String("%2"), QString::number(maximum))};
    return std::nullopt;
}

PropertySheet::PropertySheet(const QString& title, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(title);
    m_buttons->button(QDialogButtonBox::Ok)->setText(stringText(strings::kOk));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(stringText(strings::kCancel));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PropertySheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PropertySheet::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_switchingBack || index == m_current)
            return;
        if (m_current >= 0 && !leavePage(m_current))
            return;
        showPage(index);
    });

    // A combo box with the focus keeps Ctrl+Tab from the tab widget; as a shortcut of
    // the whole sheet it changes pages from any control, as in every tabbed dialog.
    const auto turnPage = [this](int step) {
        const int count = m_tabs->count();
        if (count > 0)
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [turnPage] { turnPage(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this),
            &QShortcut::activated, this, [turnPage] { turnPage(-1); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PropertySheet::addPage(SheetPage* page, const QString& title) {
    m_pages.push_back(page);
    m_loaded.push_back(false);
    m_switchingBack = true;
    m_tabs->addTab(page, title);
    m_switchingBack = false;
    if (m_current < 0)
        showPage(0);
    keepButtonsLast();
}

int PropertySheet::pageCount() const {
    return static_cast<int>(m_pages.size());
}

SheetPage* PropertySheet::page(int index) const {
    return m_pages.at(std::size_t(index));
}

int PropertySheet::currentIndex() const {
    return m_current;
}

void PropertySheet::setCurrentIndex(int index) {
    m_tabs->setCurrentIndex(index);
}

void PropertySheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_current < 0)
        return;
    // The page's first control, as a dialog starts: the page itself takes no keys,
    // so typing at once went nowhere.
    SheetPage* page = m_pages[std::size_t(m_current)];
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    page->setFocus();
}

void PropertySheet::showPage(int index) {
    m_current = index;
    if (index < 0)
        return;
    if (!m_loaded[std::size_t(index)]) {
        m_loaded[std::size_t(index)] = true;
        m_pages[std::size_t(index)]->load();
        keepButtonsLast();
    }
}

// A page's controls join the focus chain after OK and Cancel, as they are added
// after them; Tab should go through the page first.
void PropertySheet::keepButtonsLast() {
    QWidget* ok = m_buttons->button(QDialogButtonBox::Ok);
    QWidget* cancel = m_buttons->button(QDialogButtonBox::Cancel);
    QWidget* last = previousInFocusChain();
    while (last != this && (last->focusPolicy() == Qt::NoFocus || last == ok || last == cancel))
        last = last->previousInFocusChain();
    if (last == this)
        return;
    setTabOrder(last, ok);
    setTabOrder(ok, cancel);
}

bool PropertySheet::leavePage(int index) {
    const std::optional<PageProblem> problem = m_pages[std::size_t(index)]->check();
    if (!problem)
        return true;
    report(index, *problem);
    return false;
}

void PropertySheet::report(int index, const PageProblem& problem) {
    m_switchingBack = true;
    m_tabs->setCurrentIndex(index);
    m_switchingBack = false;
    MessageRequest request;
    request.text = problem.message;
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Warning;
    request.owner = this;
    Prompter::current().message(request);
    if (problem.control) {
        problem.control->setFocus(Qt::OtherFocusReason);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(problem.control))
            spin->selectAll();
        else if (auto* edit = qobject_cast<QLineEdit*>(problem.control))
            edit->selectAll();
    }
}

void PropertySheet::accept() {
    // The current page first, as it is the one the user is looking at; the others
    // were checked when they were left, but a page shown once and never changed may
    // still hold a bad stored value.
    if (m_current >= 0 && !leavePage(m_current))
        return;
    for (int i = 0; i < pageCount(); ++i) {
        if (m_loaded[std::size_t(i)] && i != m_current && !leavePage(i))
            return;
    }
    for (int i = 0; i < pageCount(); ++i) {
        if (m_loaded[std::size_t(i)])
            m_pages[std::size_t(i)]->save();
    }
    QDialog::accept();
}

} // namespace lexicor
