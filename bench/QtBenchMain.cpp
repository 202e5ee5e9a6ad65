// main() of the benchmarks of the user interface: the application lives on its stack,
// and what the benchmarks kept is released before it goes.

#include <vector>

#include <benchmark/benchmark.h>

#include "QtBenchSupport.h"

namespace lexicor::bench {
namespace {

std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

QApplication& offscreenApplication() {
    return *qApp;
}

void releaseBeforeExit(std::function<void()> release) {
    releases().push_back(std::move(release));
}

} // namespace lexicor::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& releases = lexicor::bench::releases();
    for (auto it = releases.rbegin(); it != releases.rend(); ++it)
        (*it)();
    releases.clear();
    return 0;
}
