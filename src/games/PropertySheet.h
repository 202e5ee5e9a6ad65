#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QString>
#include <QWidget>

class QDialogButtonBox;
class QTabWidget;

namespace lexicor {

class SpinEdit;

// What stops a page from being left: the control to correct and the message to show.
struct PageProblem {
    QWidget* control = nullptr;
    QString message;
};

// One page of a PropertySheet. A page copies its values in when it is first shown
// and writes them out only when the sheet is closed with OK.
class SheetPage : public QWidget {
    Q_OBJECT

public:
    explicit SheetPage(QWidget* parent = nullptr) : QWidget(parent) {}

    // Called once, when the page is shown for the first time.
    virtual void load() = 0;
    // The first value the page cannot take, if any.
    virtual std::optional<PageProblem> check() const = 0;
    // Writes the page's values; called after every shown page passed check().
    virtual void save() = 0;

    // The framework's messages for a number field.
    static std::optional<PageProblem> checkRange(const SpinEdit& edit);
    // The same for a field that accepts more than its arrows reach.
    static std::optional<PageProblem> checkRange(const SpinEdit& edit, int minimum, int maximum);
};

// The application's property sheet: pages on tabs, OK and Cancel, no Apply. A
// page with a value it cannot take cannot be left and keeps the sheet open on OK;
// Cancel writes nothing.
class PropertySheet : public QDialog {
    Q_OBJECT

public:
    explicit PropertySheet(const QString& title, QWidget* parent = nullptr);

    void addPage(SheetPage* page, const QString& title);
    int pageCount() const;
    SheetPage* page(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabWidget* tabs() const { return m_tabs; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPage(int index);
    void keepButtonsLast();
    bool leavePage(int index);
    void report(int index, const PageProblem& problem);

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    std::vector<SheetPage*> m_pages;
    std::vector<bool> m_loaded;
    int m_current = -1;
    bool m_switchingBack = false;
};

} // namespace lexicor
