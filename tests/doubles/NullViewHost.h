#pragma once

#include "editor/ViewHost.h"

namespace lexicor::test {

// A frame that lets the view ask and does nothing, for benchmarks and screenshots.
class NullViewHost : public ViewHost {
public:
    void updateTitleMark() override {}
    void setStatusText(const QString&) override {}
    void openDocumentProperties(int) override {}
    void showRowContextMenu(const QPoint&) override {}
    bool isSpecialCharactersWindow(const QWidget*) const override { return false; }
};

} // namespace lexicor::test
