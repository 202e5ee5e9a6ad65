#pragma once

#include <QLabel>

namespace lexicor {

// The read-only question and answer texts of the quiz windows: wrapped, centred
// when asked, selectable for copying, on the background of an edit field, and tall
// enough for `lines` lines.
class QuestionView : public QLabel {
    Q_OBJECT

public:
    explicit QuestionView(int lines, bool centred, QWidget* parent = nullptr);

protected:
    // The room for the lines follows the font, which the dialog font setting changes
    // after the view is made.
    void changeEvent(QEvent* event) override;

private:
    void reserveLines();

    int m_lines;
};

} // namespace lexicor
