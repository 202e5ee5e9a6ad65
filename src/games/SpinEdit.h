#pragma once

#include <optional>

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace lexicor {

// A number edit with an up-down control. The arrows keep to their range, but any
// whole number may be typed, so that the page, not the edit, refuses a value out of
// range when the user presses OK (and says why).
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // The typed number, or nothing when the text is not a whole number.
    std::optional<int> number() const;
    void setNumber(int value);
    bool inRange() const;
    // The edit part, where the number is typed.
    QLineEdit* editor() const { return lineEdit(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_minimum;
    int m_maximum;
};

} // namespace lexicor
