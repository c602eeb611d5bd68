#pragma once
// The start of a benchmark that draws with Qt: the offscreen platform unless QT_QPA_PLATFORM names another,
// the application, then the benchmarks over what makeWorld makes after the application (and dropWorld ends
// before it).
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <functional>

namespace bench {

template <class Application>
int runWithQt(int argc, char** argv, const std::function<void()>& makeWorld = {},
              const std::function<void()>& dropWorld = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    Application application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (makeWorld) {
        makeWorld();
    }
    benchmark::RunSpecifiedBenchmarks();
    if (dropWorld) {
        dropWorld();
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
