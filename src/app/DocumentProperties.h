#pragma once

#include <QString>

#include "games/PropertySheet.h"
#include "model/WordList.h"
#include "resources/ResourceIds.h"
#include "support/DialogFont.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace lexicor {

class WordListHistory;

// "Standard": the language names, the author and the comments. Typing a language
// name renames it in the example list at once, so the other page speaks of it.
class DocumentGeneralPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kDocumentGeneralPage;

    // focusField: 0 language 1, 1 language 2, 2 author, 3 comments.
    DocumentGeneralPage(GlossaryHeader& values, WordList& example, int focusField,
                        QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override { return std::nullopt; }
    void save() override;

private:
    void focusStartField();

    GlossaryHeader& m_values;
    WordList& m_example;
    int m_focusField;
    QLineEdit* m_edits[4];
};

// "Avancerat": the two custom quiz questions, with a live example built from the
// glossary's own entries.
class DocumentAdvancedPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kDocumentAdvancedPage;
    // The example list holds at most this many of the glossary's entries.
    static constexpr int kExampleEntries = 100;

    DocumentAdvancedPage(GlossaryHeader& values, const WordList& example,
                         QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override { return std::nullopt; }
    void save() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySwitchRule(int direction);
    void showExample(int direction);
    QString defaultQuestion() const;

    GlossaryHeader& m_values;
    const WordList& m_example;
    QCheckBox* m_enabled[2];
    QLineEdit* m_question[2];
    QPushButton* m_variable[2];
    QLabel* m_exampleLabel;
    QSlider* m_slider;
    QString m_checkTemplates[2];
    QString m_exampleTemplate;
    int m_lastDirection = 0;
    bool m_filledByDefault[2] = {false, false};
};

// Opens the document properties of the glossary in `history` on working copies;
// OK changes the header in one undo step, Cancel changes nothing. True on OK.
bool runDocumentProperties(WordListHistory& history, int focusField, const DialogFontSettings& font,
                           QWidget* parent);

} // namespace lexicor
