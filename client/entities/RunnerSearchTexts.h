#pragma once

#include <QString>
#include <QStringList>
#include <QStringMatcher>
#include <array>
#include <cstdint>

namespace OrvikClient2 {

class clsRunnerData;

// One runner's values as the competitor search compares them: the numbers,
// and the texts in normalised form (see RunnerSearch::Normalised). The runner
// keeps them until one of them changes; the search index keeps a copy.
class RunnerSearchTexts {
 public:
  // A normalised key word, prepared once for a search over many runners.
  class Key {
   public:
    explicit Key(const QString& normalisedKey);

    const QStringMatcher& Matcher() const { return matcher_; }
    // Such a key is looked for text by text, never in the joined texts.
    bool HoldsSeparator() const { return holdsSeparator_; }

   private:
    friend class RunnerSearchTexts;
    QStringMatcher matcher_;
    // The key could span two joined texts, so they are looked in one by one.
    bool holdsSeparator_ = false;
  };

  // Empty values that match no key word but an empty one.
  RunnerSearchTexts() = default;
  explicit RunnerSearchTexts(const clsRunnerData& runner);

  // Tells the values apart from every other set made in this process, also
  // from an earlier set of the same runner.
  quint64 Serial() const { return serial_; }
  int StartNumber() const { return startNumber_; }
  int32_t CardNumber() const { return cardNumber_; }
  // Names, clubs, countries and the result: the texts a pattern must match whole.
  const std::array<QString, 7>& PatternTexts() const { return patternTexts_; }
  // One of the pattern texts or the secondary result holds the normalised key.
  bool Contains(const Key& key) const;
  // Every text Contains looks in, one after another with the separator
  // between, which no key without the separator can match across.
  const QString& Joined() const { return joined_; }
  static constexpr QChar kSeparator = u'\n';
  // One of the competitor ids equals the normalised key.
  bool HasCompetitorId(const QString& key) const;
  // The runner has a competitor id at all.
  bool HasCompetitorIds() const;
  // The runner's read cards (clsRunnerData::CardObjectIdList).
  const QStringList& CardObjectIds() const { return cardObjectIds_; }

 private:
  // What every search reads comes first, so that a scan touches little memory.
  int startNumber_ = 0;
  int32_t cardNumber_ = 0;
  QString joined_;
  std::array<QString, 3> competitorIds_;
  std::array<QString, 7> patternTexts_;
  QString secondaryResult_;
  QStringList cardObjectIds_;
  quint64 serial_ = 0;
};

// The runner's own set: dropping it (when a value changes) tells the search
// indexes to look at this runner again.
class KeptRunnerSearchTexts : public RunnerSearchTexts {
 public:
  explicit KeptRunnerSearchTexts(const clsRunnerData& runner)
      : RunnerSearchTexts(runner), runner_(&runner) {}
  KeptRunnerSearchTexts(const KeptRunnerSearchTexts&) = delete;
  KeptRunnerSearchTexts& operator=(const KeptRunnerSearchTexts&) = delete;
  ~KeptRunnerSearchTexts();

 private:
  const clsRunnerData* runner_;
};

}  // namespace OrvikClient2
