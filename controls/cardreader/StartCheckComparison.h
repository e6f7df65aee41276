#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsChangesData;
class clsMainData;
class clsOperationData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Compares the evidence of who started (the start card list and the start
// numbers confirmed by hand) with the competitors and sorts them into the
// non-starters to register, the registrations to withdraw, those already
// registered and the start cards nobody holds. Competitors are kept by
// identity, so a registration looks each one up again when it is stocked.
class StartCheckComparison {
 public:
  using NumberList = Platform::KeyedCollection<int32_t>;

  struct Entry {
    QString objectId;
    QString line;  // "(001) <1234> name"
  };

  // Texts of the start lines for a card several competitors hold, or none.
  struct Texts {
    QString undecided;
    QString unknownCard;
  };

  void Compare(const OrvikClient2::clsMainData& mainData, const NumberList& startCards,
               const NumberList& startRunners, const Texts& texts);
  void Clear();

  const QList<Entry>& DoDns() const { return doDns_; }
  const QList<Entry>& CancelDns() const { return cancelDns_; }
  const QList<Entry>& AlreadyDns() const { return alreadyDns_; }
  const QList<int32_t>& UnknownCards() const { return unknownCards_; }
  QStringList UnknownCardLines() const;
  // One line per start card and per start number that reached a competitor
  // not reached before.
  const QStringList& StartLines() const { return startLines_; }

  // Stocks, for each proposed competitor that still exists, the log line and
  // the compulsory-result record: "DNS" for the non-starters, an empty
  // result for the withdrawals. Nothing is flushed.
  void Register(const OrvikClient2::clsMainData& mainData, OrvikClient2::clsChangesData& journal,
                OrvikClient2::clsOperationData& log) const;

  static QString RunnerLine(const OrvikClient2::clsRunnerData& runner);

 private:
  QList<Entry> doDns_;
  QList<Entry> cancelDns_;
  QList<Entry> alreadyDns_;
  QList<int32_t> unknownCards_;
  QStringList startLines_;
};

}  // namespace OrvikClientCtrl2
