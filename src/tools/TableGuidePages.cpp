#include "tools/TableGuidePages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "export/TableColumns.h"
#include "export/TableText.h"
#include "model/WordList.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "support/WindowTexts.h"
#include "tools/TableGuide.h"
#include "tools/TablePreviewModel.h"

namespace lexicor {
namespace {

// The "\n"-separated choices of a string, with the language names for "%1", "%2".
QStringList choices(int id, const WordList& list) {
    QString all = stringText(id);
    all.replace(QStringLiteral("%1"), toQString(list.languageName(0)));
    all.replace(QStringLiteral("%2"), toQString(list.languageName(1)));
    return all.split(QLatin1Char('\n'));
}

QColor qColor(std::uint32_t ref) {
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

std::uint32_t colorRef(const QColor& c) {
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

void showColor(QPushButton& button, std::uint32_t ref) {
    QPixmap swatch(32, 14);
    swatch.fill(qColor(ref));
    QPainter(&swatch).drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
    button.setIcon(swatch);
    button.setIconSize(swatch.size());
}

} // namespace

TableFormatPage::TableFormatPage(TableGuide& guide)
    : m_guide(guide), m_text(new QRadioButton(dialogControlText(dialogs::kTableFormatPage, 1517))),
      m_html(new QRadioButton(dialogControlText(dialogs::kTableFormatPage, 1518))),
      m_all(new QRadioButton(dialogControlText(dialogs::kTableFormatPage, 11106))),
      m_selected(new QRadioButton(dialogControlText(dialogs::kTableFormatPage, 11107))) {
    setTitle(dialogTitleText(dialogs::kTableFormatPage));
    m_text->setObjectName(QStringLiteral("textFormat"));
    m_html->setObjectName(QStringLiteral("htmlFormat"));
    m_all->setObjectName(QStringLiteral("allWords"));
    m_selected->setObjectName(QStringLiteral("selectedWords"));
    auto group = [](const QString& title, QRadioButton* a, QRadioButton* b) {
        auto* box = new QGroupBox(title);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(a);
        layout->addWidget(b);
        return box;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group(dialogControlText(dialogs::kTableFormatPage, 1519), m_text, m_html));
    layout->addWidget(
        group(dialogControlText(dialogs::kTableFormatPage, 11105), m_all, m_selected));
    layout->addStretch();
}

void TableFormatPage::initializePage() {
    const TableSettings& t = m_guide.table();
    (t.htmlFormat ? m_html : m_text)->setChecked(true);
    m_selected->setEnabled(m_guide.hasSelection());
    (t.useSelected && m_guide.hasSelection() ? m_selected : m_all)->setChecked(true);
}

bool TableFormatPage::validatePage() {
    TableSettings& t = m_guide.table();
    t.htmlFormat = m_html->isChecked();
    if (m_guide.hasSelection()) {
        t.useSelected = m_selected->isChecked() ? 1 : 0;
    }
    return true;
}

TableColumnsPage::TableColumnsPage(TableGuide& guide)
    : m_guide(guide),
      m_deleteComments(new QCheckBox(dialogControlText(dialogs::kTableColumnsPage, 1207))),
      m_replaceAsterisk(new QCheckBox(dialogControlText(dialogs::kTableColumnsPage, 1138))),
      m_separator(new QLineEdit), m_available(new QListWidget), m_shown(new QListWidget),
      m_add(new QPushButton(dialogControlText(dialogs::kTableColumnsPage, 1015))),
      m_remove(new QPushButton(dialogControlText(dialogs::kTableColumnsPage, 1027))),
      m_preview(new QTableView), m_model(new TablePreviewModel(this)) {
    setTitle(dialogTitleText(dialogs::kTableColumnsPage));
    m_deleteComments->setObjectName(QStringLiteral("deleteComments"));
    m_replaceAsterisk->setObjectName(QStringLiteral("replaceAsterisk"));
    m_separator->setObjectName(QStringLiteral("separator"));
    m_available->setObjectName(QStringLiteral("availableColumns"));
    m_shown->setObjectName(QStringLiteral("shownColumns"));
    m_add->setObjectName(QStringLiteral("addColumn"));
    m_remove->setObjectName(QStringLiteral("removeColumn"));
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setModel(m_model);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->hide();
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_preview->horizontalHeader()->setResizeContentsPrecision(200);

    auto* separatorRow = new QHBoxLayout;
    separatorRow->addWidget(m_replaceAsterisk);
    separatorRow->addWidget(m_separator);
    separatorRow->addStretch();

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    auto* lists = new QGridLayout;
    auto* availableLabel = new QLabel(dialogControlText(dialogs::kTableColumnsPage, 11102));
    availableLabel->setBuddy(m_available);
    auto* shownLabel = new QLabel(dialogControlText(dialogs::kTableColumnsPage, 11103));
    shownLabel->setBuddy(m_shown);
    lists->addWidget(availableLabel, 0, 0);
    lists->addWidget(shownLabel, 0, 2);
    lists->addWidget(m_available, 1, 0);
    lists->addLayout(buttons, 1, 1);
    lists->addWidget(m_shown, 1, 2);
    // Room for the seven captions without a scroll bar, and no more.
    m_available->setMaximumHeight(m_available->fontMetrics().lineSpacing() * 8 +
                                  2 * m_available->frameWidth());
    m_shown->setMaximumHeight(m_available->maximumHeight());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_deleteComments);
    layout->addLayout(separatorRow);
    layout->addLayout(lists);
    layout->addWidget(new QLabel(dialogControlText(dialogs::kTableColumnsPage, 11108)));
    layout->addWidget(m_preview, 1);

    connect(m_deleteComments, &QCheckBox::toggled, this, &TableColumnsPage::changed);
    connect(m_replaceAsterisk, &QCheckBox::toggled, this, &TableColumnsPage::changed);
    connect(m_separator, &QLineEdit::textEdited, this, &TableColumnsPage::changed);
    connect(m_add, &QPushButton::clicked, this, &TableColumnsPage::addColumn);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &TableColumnsPage::addColumn);
    connect(m_remove, &QPushButton::clicked, this, &TableColumnsPage::removeColumn);
}

void TableColumnsPage::initializePage() {
    const TableSettings& t = m_guide.table();
    const WordList& list = m_guide.list();
    m_filling = true;
    m_deleteComments->setChecked(t.deleteComments);
    m_replaceAsterisk->setChecked(t.doReplaceAsterisk);
    m_separator->setText(toQString(t.replaceAsterisk));
    m_available->clear();
    for (int code = 0; code < kColumnCodeCount; ++code) {
        m_available->addItem(
            toQString(columnCaption(code, list.languageName(0), list.languageName(1))));
    }
    m_available->setCurrentRow(0);
    m_filling = false;
    fillShown();
    changed();
}

void TableColumnsPage::fillShown() {
    const WordList& list = m_guide.list();
    const int current = m_shown->currentRow();
    m_shown->clear();
    for (int code : parseColumnCodes(m_guide.table().columns)) {
        m_shown->addItem(
            toQString(columnCaption(code, list.languageName(0), list.languageName(1))));
    }
    m_shown->setCurrentRow(std::min(current, m_shown->count() - 1));
    m_remove->setEnabled(m_shown->count() > 0);
}

void TableColumnsPage::addColumn() {
    const int code = m_available->currentRow();
    if (code < 0) {
        return;
    }
    std::vector<int> codes = parseColumnCodes(m_guide.table().columns);
    codes.push_back(code);
    m_guide.table().columns = joinColumnCodes(codes);
    fillShown();
    m_shown->setCurrentRow(m_shown->count() - 1);
    changed();
}

void TableColumnsPage::removeColumn() {
    std::vector<int> codes = parseColumnCodes(m_guide.table().columns);
    const int row = m_shown->currentRow();
    if (row < 0 || row >= static_cast<int>(codes.size())) {
        return;
    }
    codes.erase(codes.begin() + row);
    m_guide.table().columns = joinColumnCodes(codes);
    fillShown();
    changed();
}

void TableColumnsPage::changed() {
    if (m_filling) {
        return;
    }
    TableSettings& t = m_guide.table();
    t.deleteComments = m_deleteComments->isChecked();
    t.doReplaceAsterisk = m_replaceAsterisk->isChecked();
    t.replaceAsterisk = toU16(m_separator->text());
    m_separator->setEnabled(t.doReplaceAsterisk);
    m_model->reset(std::make_unique<TableBuilder>(m_guide.builder()));
}

TableHtmlPage::TableHtmlPage(TableGuide& guide)
    : m_guide(guide), m_showTitle(new QCheckBox(dialogControlText(dialogs::kTableHtmlPage, 1178))),
      m_title(new QLineEdit), m_comments(new QComboBox), m_bold(new QComboBox),
      m_border(new QSpinBox),
      m_fullWidth(new QCheckBox(dialogControlText(dialogs::kTableHtmlPage, 1197))),
      m_tableBackground(new QCheckBox(dialogControlText(dialogs::kTableHtmlPage, 1163))),
      m_tableBackgroundColor(colorButton(guide.table().colorTableBackground)),
      m_special(new QCheckBox(dialogControlText(dialogs::kTableHtmlPage, 1028))),
      m_specialChange(new QComboBox), m_specialColor(colorButton(guide.table().colorSpecial)) {
    setTitle(dialogTitleText(dialogs::kTableHtmlPage));
    m_showTitle->setObjectName(QStringLiteral("showTitle"));
    m_title->setObjectName(QStringLiteral("title"));
    m_comments->setObjectName(QStringLiteral("italicComments"));
    m_bold->setObjectName(QStringLiteral("makeBold"));
    m_border->setObjectName(QStringLiteral("border"));
    m_border->setRange(0, 30);
    m_fullWidth->setObjectName(QStringLiteral("fullTableWidth"));
    m_tableBackground->setObjectName(QStringLiteral("setTableBackground"));
    m_tableBackgroundColor->setObjectName(QStringLiteral("colorTableBackground"));
    m_special->setObjectName(QStringLiteral("specialDoChange"));
    m_specialChange->setObjectName(QStringLiteral("specialChange"));
    m_specialColor->setObjectName(QStringLiteral("colorSpecial"));
    QPushButton* background = colorButton(guide.table().colorBackground);
    background->setObjectName(QStringLiteral("colorBackground"));
    QPushButton* textColor = colorButton(guide.table().colorText);
    textColor->setObjectName(QStringLiteral("colorText"));

    auto* form = new QGridLayout(this);
    auto label = [&](int control, QWidget* buddy, int row) {
        auto* l = new QLabel(dialogControlText(dialogs::kTableHtmlPage, control));
        l->setBuddy(buddy);
        form->addWidget(l, row, 0);
    };
    form->addWidget(m_showTitle, 0, 0);
    form->addWidget(m_title, 0, 1, 1, 3);
    label(1209, m_comments, 1);
    form->addWidget(m_comments, 1, 1, 1, 3);
    label(1157, m_bold, 2);
    form->addWidget(m_bold, 2, 1, 1, 3);
    label(1158, m_border, 3);
    form->addWidget(m_border, 3, 1);
    form->addWidget(m_fullWidth, 4, 0, 1, 4);
    label(1173, background, 5);
    form->addWidget(background, 5, 1);
    label(11174, textColor, 6);
    form->addWidget(textColor, 6, 1);
    form->addWidget(m_tableBackground, 7, 0);
    form->addWidget(m_tableBackgroundColor, 7, 1);
    form->addWidget(m_special, 8, 0);
    form->addWidget(m_specialChange, 8, 1);
    form->addWidget(new QLabel(dialogControlText(dialogs::kTableHtmlPage, 1169)), 8, 2);
    form->addWidget(m_specialColor, 8, 3);
    form->setColumnStretch(1, 1);
    form->setRowStretch(9, 1);

    connect(m_showTitle, &QCheckBox::toggled, this, &TableHtmlPage::updateEnabling);
    connect(m_tableBackground, &QCheckBox::toggled, this, &TableHtmlPage::updateEnabling);
    connect(m_special, &QCheckBox::toggled, this, &TableHtmlPage::updateEnabling);
}

QPushButton* TableHtmlPage::colorButton(std::uint32_t& color) {
    auto* button = new QPushButton;
    showColor(*button, color);
    connect(button, &QPushButton::clicked, this, [this, button, &color] {
        ColorRequest request;
        request.initial = qColor(color);
        request.owner = this;
        if (const auto chosen = Prompter::current().chooseColor(request)) {
            color = colorRef(*chosen);
            showColor(*button, color);
        }
    });
    return button;
}

void TableHtmlPage::initializePage() {
    const TableSettings& t = m_guide.table();
    const WordList& list = m_guide.list();
    auto fill = [&](QComboBox* combo, int id, int index) {
        combo->clear();
        combo->addItems(choices(id, list));
        combo->setCurrentIndex(index);
    };
    m_showTitle->setChecked(t.showTitle);
    m_title->setText(toQString(t.title));
    fill(m_comments, strings::kTableCommentStyles, t.italicComments);
    fill(m_bold, strings::kTableBoldChoices, t.makeBold);
    fill(m_specialChange, strings::kTableSpecialChoices, t.specialChange);
    m_border->setValue(t.border);
    m_fullWidth->setChecked(t.fullTableWidth);
    m_tableBackground->setChecked(t.setTableBackground);
    m_special->setChecked(t.specialDoChange);
    updateEnabling();
}

void TableHtmlPage::updateEnabling() {
    m_title->setEnabled(m_showTitle->isChecked());
    m_tableBackgroundColor->setEnabled(m_tableBackground->isChecked());
    m_specialChange->setEnabled(m_special->isChecked());
    m_specialColor->setEnabled(m_special->isChecked());
}

bool TableHtmlPage::validatePage() {
    TableSettings& t = m_guide.table();
    t.showTitle = m_showTitle->isChecked();
    t.title = toU16(m_title->text());
    t.italicComments = std::max(0, m_comments->currentIndex());
    t.makeBold = std::max(0, m_bold->currentIndex());
    t.specialChange = std::max(0, m_specialChange->currentIndex());
    t.border = m_border->value();
    t.fullTableWidth = m_fullWidth->isChecked();
    t.setTableBackground = m_tableBackground->isChecked();
    t.specialDoChange = m_special->isChecked();
    return true;
}

} // namespace lexicor
