/*
 * Reads the field list once in the constructor and works out the whole layout from it, so the
 * getters only hand out finished values. The flags and the column count must be complete before
 * the positions are set, because the width depends on the count.
 */
#include "controls/setup/OpenEntryFieldList.h"

#include <QStringList>

namespace OrvikClientCtrl2 {

namespace {

constexpr int kFourColumnWidth = 1755;
constexpr int kColumnWidth = 2395;
// The gap after runner name 1 and between the further columns.
constexpr int kFirstColumnGap = 585;
constexpr int kColumnGap = 165;

}  // namespace

OpenEntryFieldList::OpenEntryFieldList(const QString& fieldList) {
  const QStringList items = fieldList.split(QLatin1Char(','));
  for (int index = 1; index < items.size(); ++index) {
    const QString& item = items.at(index);
    if (item == QLatin1String("RUNNER2")) {
      // A repeated item counts once: the flag is still false only at its first appearance. The
      // count starts at 1 for runner name 1.
      columns_ += runnerName2_ ? 0 : 1;
      runnerName2_ = true;
    } else if (item == QLatin1String("CLUB1")) {
      columns_ += clubName1_ ? 0 : 1;
      clubName1_ = true;
    } else if (item == QLatin1String("CLUB2")) {
      columns_ += clubName2_ ? 0 : 1;
      clubName2_ = true;
    } else if (item == QLatin1String("AGE")) {
      age_ = true;
    } else if (item == QLatin1String("SEX")) {
      sex_ = true;
    } else if (item == QLatin1String("COMPETITOR_ID")) {
      competitorId_ = true;
    }
  }
  const int width = ColumnWidth();
  // The 585 is the left edge 420 plus one gap of 165. Two or three columns put the next one at
  // 2395 + 585 = 2980; four put it at 1755 + 585 = 2340.
  int left = width + kFirstColumnGap;
  const bool wanted[] = {runnerName2_, clubName1_, clubName2_};
  for (int column = 0; column < 3; ++column) {
    // A hidden column takes no room, so the next shown one moves up into its place.
    if (!wanted[column]) continue;
    lefts_[column] = left;
    left += width + kColumnGap;
  }
}

int OpenEntryFieldList::ColumnWidth() const {
  return columns_ == 4 ? kFourColumnWidth : kColumnWidth;
}

}  // namespace OrvikClientCtrl2
