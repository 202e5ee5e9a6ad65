#pragma once

// What the benchmarks of the user interface share: one application for the whole run.

#include <memory>
#include <string>

#include <QApplication>

#include "../tests/editor/NullViewHost.h"

namespace lexicor::bench {

// Created on first use, on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
inline QApplication& offscreenApplication(const char* programName) {
    static std::string name = programName;
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char* argv[] = {name.data(), nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

} // namespace lexicor::bench
