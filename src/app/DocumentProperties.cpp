#include "app/DocumentProperties.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "app/VariableMenu.h"
#include "model/WordListHistory.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

constexpr int kGeneralEdits[4] = {1001, 1002, 1003, 1004};
constexpr int kCheckIds[2] = {1073, 1076};
constexpr int kQuestionIds[2] = {1074, 1077};
constexpr int kVariableIds[2] = {1175, 1177};
constexpr int kExampleId = 1174;
constexpr int kSliderId = 11181;

template <class W>
W* named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

// A language name in a caption: its "&" is a character, not an access key.
QString plain(QString name) {
    return name.replace(QLatin1Char('&'), QLatin1String("&&"));
}

const std::vector<VariableItem>& questionVariables() {
    static const std::vector<VariableItem> items{
        {32890, QStringLiteral("%word")}, {32891, QStringLiteral("%answer")},
        {32894, QStringLiteral("%note")}, {32892, QStringLiteral("%from")},
        {32893, QStringLiteral("%to")},
    };
    return items;
}

} // namespace

// --- Standard --------------------------------------------------------------------

DocumentGeneralPage::DocumentGeneralPage(GlossaryHeader& values, WordList& example, int focusField,
                                         QWidget* parent)
    : SheetPage(parent), m_values(values), m_example(example), m_focusField(focusField) {
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        m_edits[i] = named(new QLineEdit(this), kGeneralEdits[i]);
        auto* label = new QLabel(dialogControlText(kDialogId, kGeneralEdits[i]), this);
        label->setBuddy(m_edits[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(m_edits[i], i, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 48);
    grid->setRowStretch(4, 1);
    for (int lang = 0; lang < 2; ++lang) {
        connect(m_edits[lang], &QLineEdit::textEdited, this, [this, lang](const QString& text) {
            m_example.setLanguageName(lang, toU16(text));
        });
    }
}

void DocumentGeneralPage::load() {
    m_edits[0]->setText(toQString(m_values.languageName[0]));
    m_edits[1]->setText(toQString(m_values.languageName[1]));
    m_edits[2]->setText(toQString(m_values.author));
    m_edits[3]->setText(toQString(m_values.comments));
    // After the sheet has given the page its first focus.
    QTimer::singleShot(0, this, [this] { focusStartField(); });
}

void DocumentGeneralPage::focusStartField() {
    if (m_focusField < 1 || m_focusField > 3)
        return;
    QLineEdit* edit = m_edits[m_focusField];
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void DocumentGeneralPage::save() {
    m_values.languageName[0] = toU16(m_edits[0]->text());
    m_values.languageName[1] = toU16(m_edits[1]->text());
    m_values.author = toU16(m_edits[2]->text());
    m_values.comments = toU16(m_edits[3]->text());
}

// --- Avancerat -------------------------------------------------------------------

DocumentAdvancedPage::DocumentAdvancedPage(GlossaryHeader& values, const WordList& example,
                                           QWidget* parent)
    : SheetPage(parent), m_values(values), m_example(example) {
    auto* layout = new QVBoxLayout(this);
    for (int d = 0; d < 2; ++d) {
        m_enabled[d] =
            named(new QCheckBox(dialogControlText(kDialogId, kCheckIds[d]), this), kCheckIds[d]);
        m_question[d] = named(new QLineEdit(this), kQuestionIds[d]);
        m_variable[d] = named(new QPushButton(dialogControlText(kDialogId, kVariableIds[d]), this),
                              kVariableIds[d]);
        attachVariableMenu(*m_variable[d], *m_question[d], menus::kQuestionVariables,
                           questionVariables());
        m_question[d]->installEventFilter(this);
        auto* row = new QHBoxLayout;
        row->addSpacing(fontMetrics().averageCharWidth() * 3);
        row->addWidget(m_question[d], 1);
        row->addWidget(m_variable[d]);
        layout->addWidget(m_enabled[d]);
        layout->addLayout(row);
        connect(m_enabled[d], &QCheckBox::clicked, this, [this, d] { applySwitchRule(d); });
        connect(m_question[d], &QLineEdit::textChanged, this, [this, d] { showExample(d); });
    }
    m_exampleLabel = named(new QLabel(this), kExampleId);
    m_exampleLabel->setWordWrap(true);
    m_exampleLabel->setMinimumHeight(fontMetrics().lineSpacing() * 3);
    m_exampleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_slider = named(new QSlider(Qt::Horizontal, this), kSliderId);
    layout->addSpacing(fontMetrics().lineSpacing() / 2);
    layout->addWidget(m_exampleLabel);
    layout->addWidget(m_slider);
    layout->addStretch(1);
    m_exampleTemplate = dialogControlText(kDialogId, kExampleId);
    m_checkTemplates[0] = m_enabled[0]->text();
    m_checkTemplates[1] = m_enabled[1]->text();
    connect(m_slider, &QSlider::valueChanged, this, [this] { showExample(m_lastDirection); });
}

void DocumentAdvancedPage::load() {
    m_exampleLabel->clear();
    m_slider->setRange(0, std::max(0, m_example.count() - 1));
    m_slider->setValue(0);
    for (int d = 0; d < 2; ++d) {
        m_enabled[d]->setChecked(m_values.customQuestionEnabled[d]);
        m_question[d]->setText(toQString(m_values.customQuestion[d]));
        applySwitchRule(d);
    }
    m_exampleLabel->clear();
}

void DocumentAdvancedPage::save() {
    for (int d = 0; d < 2; ++d) {
        m_values.customQuestionEnabled[d] = m_enabled[d]->isChecked();
        m_values.customQuestion[d] = toU16(m_question[d]->text());
    }
}

void DocumentAdvancedPage::showEvent(QShowEvent* event) {
    SheetPage::showEvent(event);
    const QString name1 = plain(toQString(m_example.languageName(0)));
    const QString name2 = plain(toQString(m_example.languageName(1)));
    for (int d = 0; d < 2; ++d) {
        QString caption = m_checkTemplates[d];
        caption.replace(QLatin1String("%1"), name1).replace(QLatin1String("%2"), name2);
        m_enabled[d]->setText(caption);
    }
}

bool DocumentAdvancedPage::eventFilter(QObject* watched, QEvent* event) {
    for (int d = 0; d < 2; ++d) {
        if (watched != m_question[d])
            continue;
        if (event->type() == QEvent::FocusIn)
            showExample(d);
        else if (event->type() == QEvent::FocusOut)
            m_exampleLabel->clear();
    }
    return SheetPage::eventFilter(watched, event);
}

QString DocumentAdvancedPage::defaultQuestion() const {
    return stringText(strings::kDefaultQuestion).remove(QLatin1Char('&'));
}

void DocumentAdvancedPage::applySwitchRule(int direction) {
    const bool on = m_enabled[direction]->isChecked();
    m_question[direction]->setEnabled(on);
    m_variable[direction]->setEnabled(on);
    QLineEdit& edit = *m_question[direction];
    if (on && edit.text().isEmpty()) {
        edit.setText(defaultQuestion());
        m_filledByDefault[direction] = true;
    } else if (!on && m_filledByDefault[direction] && edit.text() == defaultQuestion()) {
        edit.clear();
    }
}

void DocumentAdvancedPage::showExample(int direction) {
    m_lastDirection = direction;
    if (m_example.count() == 0) {
        m_exampleLabel->setText(stringText(strings::kNoExampleEntries));
        return;
    }
    const QString question = toQString(
        m_example.questionText(toU16(m_question[direction]->text()), direction, m_slider->value()));
    QString shown = m_exampleTemplate;
    m_exampleLabel->setText(shown.replace(QLatin1String("%1"), question));
}

// --- The sheet ---------------------------------------------------------------------

bool runDocumentProperties(WordListHistory& history, int focusField, const DialogFontSettings& font,
                           QWidget* parent) {
    GlossaryHeader values = history.current().header();
    WordList example;
    example.setLanguageName(0, values.languageName[0]);
    example.setLanguageName(1, values.languageName[1]);
    const int shown = std::min(history.current().count(), DocumentAdvancedPage::kExampleEntries);
    for (int i = 0; i < shown; ++i) {
        const WordEntry& entry = history.current().entry(i);
        example.addEntry(entry.word(0), entry.word(1), entry.note(),
                         {.flag1 = entry.isFlagged(0), .flag2 = entry.isFlagged(1)});
    }

    PropertySheet sheet(stringText(strings::kDocumentPropertiesTitle), parent);
    sheet.setObjectName(QStringLiteral("documentProperties"));
    sheet.addPage(new DocumentGeneralPage(values, example, focusField),
                  dialogTitleText(DocumentGeneralPage::kDialogId));
    sheet.addPage(new DocumentAdvancedPage(values, example),
                  dialogTitleText(DocumentAdvancedPage::kDialogId));
    adjustDialogFont(sheet, font, false);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    history.setHeader(values.languageName[0], values.languageName[1], values.author,
                      values.comments, values.customQuestionEnabled[0],
                      values.customQuestionEnabled[1], values.customQuestion[0],
                      values.customQuestion[1]);
    return true;
}

} // namespace lexicor
