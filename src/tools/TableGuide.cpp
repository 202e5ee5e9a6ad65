#include "tools/TableGuide.h"

#include <QDate>
#include <QLocale>

#include "resources/ResourceIds.h"
#include "support/CountFormat.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"
#include "tools/TableGuidePages.h"
#include "tools/TableResultPage.h"

namespace lexicor {
CountText windowCountText() {
    return [format = CountFormat()](long long n) { return format.text(n); };
}

std::u16string todayText() {
    return toU16(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TableGuide::TableGuide(const WordList& list, AppSettings& settings, std::vector<int> selection,
                       QString saveFolder, QWidget* parent)
    : QWizard(parent), m_list(list), m_settings(settings), m_table(settings.table),
      m_selection(std::move(selection)), m_saveFolder(std::move(saveFolder)) {
    setWindowTitle(stringText(strings::kTableGuideTitle));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::HaveFinishButtonOnEarlyPages, false);
    setPage(kFormatPage, new TableFormatPage(*this));
    setPage(kColumnsPage, new TableColumnsPage(*this));
    setPage(kHtmlPage, new TableHtmlPage(*this));
    setPage(kResultPage, new TableResultPage(*this));
    setStartId(kFormatPage);
    fitLargestPage();
}

void TableGuide::fitLargestPage() {
    // The wizard sizes itself to the page it shows first, which is the smallest; it
    // opens at the size of the largest instead, so no page jumps or is cramped, and
    // may shrink to what the largest needs at least. Only a current page counts in
    // the wizard's size, hence the start page is entered here rather than at show.
    restart();
    ensurePolished();
    QSize largest;
    QSize largestMinimum;
    for (int id : pageIds()) {
        largest = largest.expandedTo(page(id)->sizeHint());
        largestMinimum = largestMinimum.expandedTo(page(id)->minimumSizeHint());
    }
    const auto setPageMinimum = [this](QSize size) {
        for (int id : pageIds())
            page(id)->setMinimumSize(size);
        // Unshown, the frame around the pages would keep its old size in the wizard's.
        currentPage()->parentWidget()->updateGeometry();
    };
    setPageMinimum(largest);
    const QSize fitting = sizeHint();
    setPageMinimum(largestMinimum);
    // On a small or scaled screen the preview gives up rows rather than the
    // buttons going below the screen's edge.
    resize(fitting.boundedTo(workAreaOf(*this).size() * 0.9));
}

std::optional<std::vector<int>> TableGuide::rows() const {
    if (m_table.useSelected && hasSelection()) {
        return m_selection;
    }
    return std::nullopt;
}

TableBuilder TableGuide::builder() const {
    return TableBuilder(m_list, m_table, rows(), windowCountText(), todayText());
}

int TableGuide::nextId() const {
    switch (currentId()) {
    case kFormatPage:
        return kColumnsPage;
    case kColumnsPage:
        return m_table.htmlFormat ? kHtmlPage : kResultPage;
    case kHtmlPage:
        return kResultPage;
    default:
        return -1;
    }
}

void TableGuide::done(int result) {
    if (result != QDialog::Rejected) {
        m_settings.table = m_table;
    }
    QWizard::done(result);
}

} // namespace lexicor
