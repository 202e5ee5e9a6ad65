#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace lexicor {

// The text a list's type-ahead searches for: keys typed in quick succession make one
// text, and a pause longer than the keyboard input interval starts the next afresh.
// The pause is a timer of its own, so a caller can wait for a text to end.
class TypeAhead : public QObject {
    Q_OBJECT

public:
    explicit TypeAhead(QObject* parent);

    // Adds the keys to the text; true when they begin a new text.
    bool add(const QString& keys);
    const QString& text() const { return m_text; }
    // True while further keys still add to the text.
    bool isGathering() const { return m_pause.isActive(); }

private:
    QString m_text;
    QTimer m_pause;
};

} // namespace lexicor
