/*
 * Turns the text of an environment variable into a list of 32-bit seeds and runs a test's draw
 * once for each. The text is cut into words at commas and blanks, and each word into the ends of a
 * range; the first bad word empties the whole list and leaves its reason in `error`. ForEachSeed
 * makes a test failure of that reason.
 */
#include "support/TestSeeds.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <iostream>
#include <limits>

namespace TestSupport {
namespace {

// More seeds than any run over them takes: a range mistyped by a digit
// ends in an error, not in a list of billions.
constexpr qsizetype kMostSeeds = 1000000;

bool ReadSeed(const QString& text, std::uint32_t& seed) {
  bool number = false;
  const qulonglong value = text.toULongLong(&number);
  // The digit check refuses a leading plus sign, which toULongLong takes. The value is read in 64
  // bits, so 4294967296 is found too large instead of being cut to 0.
  if (text.isEmpty() || !text.front().isDigit() || !number ||
      value > std::numeric_limits<std::uint32_t>::max())
    return false;
  seed = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

GivenSeeds SeedsOfEnvironment(const char* variable) {
  GivenSeeds given;
  const QString text = qEnvironmentVariable(variable);
  const QStringList words =
      text.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
  given.given = !words.isEmpty();
  for (const QString& word : words) {
    // "7" gives one part, which is then both ends; "3-5" gives two; "5-" has an empty second end,
    // which ReadSeed refuses.
    const QStringList ends = word.split(u'-');
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    if (ends.size() > 2 || !ReadSeed(ends.front(), first) || !ReadSeed(ends.back(), last) ||
        first > last) {
      given.error = "\"" + word.toStdString() +
                    "\" is neither a seed (a whole number from 0 to 4294967295) nor a range FIRST-LAST";
      break;
    }
    // The difference is one less than the range's count, hence >=: 0-999999 alone still fits,
    // 0-1000000 does not.
    if (given.seeds.size() + (static_cast<qsizetype>(last) - first) >= kMostSeeds) {
      given.error = "more than " + std::to_string(kMostSeeds) + " seeds";
      break;
    }
    // The counter is 64 bits wide, since a 32-bit one would wrap to 0 after 4294967295 and never
    // pass `last`.
    for (std::uint64_t seed = first; seed <= last; ++seed)
      given.seeds << static_cast<std::uint32_t>(seed);
  }
  if (!given.error.empty()) given.seeds.clear();
  return given;
}

std::string SeedReplay(const char* variable, std::uint32_t seed) {
  return std::string(variable) + '=' + std::to_string(seed);
}

void ForEachSeed(std::initializer_list<std::uint32_t> defaults,
                 const std::function<void(std::uint32_t seed)>& draw) {
  const GivenSeeds given = SeedsOfEnvironment(kTestSeedsVariable);
  if (!given.error.empty()) {
    ADD_FAILURE() << kTestSeedsVariable << "=" << qEnvironmentVariable(kTestSeedsVariable).toStdString()
                  << ": " << given.error;
    return;
  }
  const QList<std::uint32_t> seeds = given.given ? given.seeds : QList<std::uint32_t>(defaults);
  for (const std::uint32_t seed : seeds) {
    const std::string replay = "seed: " + SeedReplay(kTestSeedsVariable, seed);
    // Flushed before the draw, so the seed can be read even when the draw crashes the program.
    std::cout << replay << std::endl;
    SCOPED_TRACE(replay);
    draw(seed);
  }
}

}  // namespace TestSupport
