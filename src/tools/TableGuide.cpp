#include "tools/TableGuide.h"

#include <QDate>
#include <QLocale>

#include "resources/ResourceIds.h"
#include "support/FormatCount.h"
#include "support/WindowTexts.h"
#include "tools/TableGuidePages.h"
#include "tools/TableResultPage.h"

namespace lexicor {
namespace {} // namespace

CountText windowCountText() {
    return [](long long n) { return toU16(formatCount(n)); };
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
    // Room for several rows of the column page's preview.
    resize(sizeHint().expandedTo(QSize(620, 620)));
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
