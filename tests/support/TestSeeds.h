#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <iostream>

// The seeds a test that draws its data runs over: those of ORVIK_TEST_SEEDS
// (numbers separated by commas or blanks) when it is set, else `defaults`.
// Each is printed as the test takes it, so that a draw that failed can be
// run again alone.
inline QList<std::uint32_t> TestSeeds(const char* test, const QList<std::uint32_t>& defaults) {
  QList<std::uint32_t> seeds;
  const QStringList given = qEnvironmentVariable("ORVIK_TEST_SEEDS")
                                .split(QRegularExpression(QStringLiteral("[,\\s]+")),
                                       Qt::SkipEmptyParts);
  for (const QString& text : given) {
    bool ok = false;
    const std::uint32_t seed = text.toUInt(&ok);
    if (ok) seeds << seed;
  }
  if (seeds.isEmpty()) seeds = defaults;
  for (const std::uint32_t seed : seeds) std::cout << "[ seed ] " << test << ": " << seed << '\n';
  std::cout.flush();
  return seeds;
}
