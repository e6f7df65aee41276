#pragma once

#include <QString>
#include <QStringMatcher>
#include <array>

namespace OrvikClient2 {

class clsRunnerData;

// One runner's texts in the form the competitor search compares them (see
// RunnerSearch::Normalised). The runner keeps them until one of them changes.
class RunnerSearchTexts {
 public:
  // A normalised key word, prepared once for a search over many runners.
  class Key {
   public:
    explicit Key(const QString& normalisedKey);

   private:
    friend class RunnerSearchTexts;
    QStringMatcher matcher_;
    // The key could span two joined texts, so they are looked in one by one.
    bool holdsSeparator_ = false;
  };

  explicit RunnerSearchTexts(const clsRunnerData& runner);

  // Names, clubs, countries and the result: the texts a pattern must match whole.
  const std::array<QString, 7>& PatternTexts() const { return patternTexts_; }
  // One of the pattern texts or the secondary result holds the normalised key.
  bool Contains(const Key& key) const;
  // One of the competitor ids equals the normalised key.
  bool HasCompetitorId(const QString& key) const;

 private:
  std::array<QString, 7> patternTexts_;
  QString secondaryResult_;
  // Every text Contains looks in, one after another with a separator between,
  // so that one scan answers for all of them.
  QString joined_;
  std::array<QString, 3> competitorIds_;
};

}  // namespace OrvikClient2
