#pragma once
// The main function of a benchmark whose code needs a Qt application (event
// loop, sockets, timers).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#define ORVIK_QT_BENCHMARK_MAIN()                 \
  int main(int argc, char** argv) {               \
    QCoreApplication application(argc, argv);     \
    benchmark::Initialize(&argc, argv);           \
    benchmark::RunSpecifiedBenchmarks();          \
    benchmark::Shutdown();                        \
    return 0;                                     \
  }

// The same for code that needs widgets (printing, the client system), on the
// offscreen platform.
#define ORVIK_QT_WIDGETS_BENCHMARK_MAIN()         \
  int main(int argc, char** argv) {               \
    qputenv("QT_QPA_PLATFORM", "offscreen");      \
    QApplication application(argc, argv);         \
    benchmark::Initialize(&argc, argv);           \
    benchmark::RunSpecifiedBenchmarks();          \
    benchmark::Shutdown();                        \
    return 0;                                     \
  }
