#pragma once

#include <QLatin1String>
#include <QWidget>

#include <gtest/gtest.h>

namespace lexicor::test {

// The child of parent with the object name, failing the test when there is none.
template <class Widget = QWidget>
Widget* child(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

} // namespace lexicor::test
