#pragma once

#include <cstdint>

#include <QWizardPage>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace lexicor {

class TableGuide;
class TablePreviewModel;

// Text or HTML, all entries or the selected ones.
class TableFormatPage : public QWizardPage {
    Q_OBJECT

public:
    explicit TableFormatPage(TableGuide& guide);
    void initializePage() override;
    bool validatePage() override;

private:
    TableGuide& m_guide;
    QRadioButton* m_text;
    QRadioButton* m_html;
    QRadioButton* m_all;
    QRadioButton* m_selected;
};

// The shown columns, the comments and the synonym separator, with a preview.
class TableColumnsPage : public QWizardPage {
    Q_OBJECT

public:
    explicit TableColumnsPage(TableGuide& guide);
    void initializePage() override;

private:
    void addColumn();
    void removeColumn();
    // Stores the controls into the settings copy and shows the preview again.
    void changed();
    void fillShown();

    TableGuide& m_guide;
    QCheckBox* m_deleteComments;
    QCheckBox* m_replaceAsterisk;
    QLineEdit* m_separator;
    QListWidget* m_available;
    QListWidget* m_shown;
    QPushButton* m_add;
    QPushButton* m_remove;
    QTableView* m_preview;
    TablePreviewModel* m_model;
    bool m_filling = false;
};

// The look of the web page.
class TableHtmlPage : public QWizardPage {
    Q_OBJECT

public:
    explicit TableHtmlPage(TableGuide& guide);
    void initializePage() override;
    bool validatePage() override;

private:
    QPushButton* colorButton(std::uint32_t& color);
    void updateEnabling();

    TableGuide& m_guide;
    QCheckBox* m_showTitle;
    QLineEdit* m_title;
    QComboBox* m_comments;
    QComboBox* m_bold;
    QSpinBox* m_border;
    QCheckBox* m_fullWidth;
    QCheckBox* m_tableBackground;
    QPushButton* m_tableBackgroundColor;
    QCheckBox* m_special;
    QComboBox* m_specialChange;
    QPushButton* m_specialColor;
};

} // namespace lexicor
