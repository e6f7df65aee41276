#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/KeyedCollection.h"
#include "webclients/intermediate/clsInterItem.h"

namespace OrvikIntermediateClient2 {

// The web service's answer for one point code, read. A wrong-code answer
// (a "<SELECT>" line among two or more) carries the service's other lines;
// a data answer its items keyed "RUNNER_<start number>", in line order. A
// read that failed part way keeps the items before the failure and says why.
struct IntermediateAnswer {
  // The answer is outside input that becomes change records on every node.
  static constexpr qsizetype kMaxBytes = 1024 * 1024;
  static constexpr qsizetype kMaxLines = 10000;

  bool wrongCode = false;
  QStringList serviceLines;
  Platform::KeyedCollection<clsInterItem> items;
  int linesTaken = 0;
  QString error;

  using RunnerLookup = std::function<OrvikClient2::clsRunnerData*(const QString& runnerId)>;
  static IntermediateAnswer Read(const QString& text, const RunnerLookup& runnerOf);
  // The check time of a line's second field: a time of day (above 0, below a
  // day), else 0 (shown empty and never recorded).
  static double CheckTimeOf(const QString& field);
};

}  // namespace OrvikIntermediateClient2
