#include "support/TypeAhead.h"

#include <QApplication>

namespace lexicor {

TypeAhead::TypeAhead(QObject* parent) : QObject(parent) {
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, [this] { m_text.clear(); });
}

bool TypeAhead::add(const QString& keys) {
    const bool fresh = m_text.isEmpty();
    m_text += keys;
    // Read at every key, so a changed system setting counts at once.
    m_pause.start(QApplication::keyboardInputInterval());
    return fresh;
}

} // namespace lexicor
