#pragma once
// The main function of a benchmark whose code needs a Qt application (event
// loop, sockets, timers).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#define ORVIK_QT_BENCHMARK_MAIN()                 \
  int main(int argc, char** argv) {               \
    QCoreApplication application(argc, argv);     \
    benchmark::Initialize(&argc, argv);           \
    benchmark::RunSpecifiedBenchmarks();          \
    benchmark::Shutdown();                        \
    return 0;                                     \
  }
