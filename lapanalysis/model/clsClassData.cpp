/*
 * Keeps the runners of one class and takes in new records. A record is either appended with a
 * fresh serial number or, in a merge mode, used to fill in a runner already held, and then not
 * stored itself. Runners are reached by their place in the list, counted from 1, so removing or
 * sorting changes which runner an index means.
 */
#include "lapanalysis/model/clsClassData.h"

#include "common/CbasGeneralText.h"
#include "common/CclsSort.h"
#include "lapanalysis/common/TelvaneThreadState.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/model/basTelvaneFileNames.h"
#include "lapanalysis/model/clsLapData.h"
#include "platform/DateText.h"
#include "platform/NumberText.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;

// Used for comparison alone; the stored name is left as it is. "Yamada Taro" and "yamadataro" give
// the same key.
QString RunnerNameKey(const QString& name) {
  return gen::ToHalfWidth(gen::RemoveSpaces(gen::LowerCaseAscii(name)), true, true, true, true,
                          false, false);
}

// The new value wins over a held empty one, or over a held one under the new-data flag.
bool NewWins(bool heldEmpty, bool newEmpty, bool priorityNew) {
  // An empty new value never erases a held one, whatever the flag. With "A" held and "B" new, "A"
  // stays unless new data has priority.
  if (newEmpty) return false;
  return heldEmpty || priorityNew;
}

void MergeText(QString& held, const QString& fresh, bool priorityNew) {
  if (NewWins(held.isEmpty(), fresh.isEmpty(), priorityNew)) held = fresh;
}

// Zero counts as not given.
void MergeNumber(int& held, int fresh, bool priorityNew) {
  if (NewWins(held == 0, fresh == 0, priorityNew)) held = fresh;
}

void MergeRunner(clsLapData& held, clsLapData& fresh, bool priorityNew) {
  MergeText(held.Age, fresh.Age, priorityNew);
  MergeText(held.ClubName, fresh.ClubName, priorityNew);
  MergeNumber(held.ID, fresh.ID, priorityNew);
  MergeNumber(held.Ecard, fresh.Ecard, priorityNew);
  MergeText(held.Rank, fresh.Rank, priorityNew);
  if (NewWins(held.Result().isEmpty(), fresh.Result().isEmpty(), priorityNew))
    held.SetResult(fresh.Result());
  MergeText(held.RunnerName, fresh.RunnerName, priorityNew);
  MergeText(held.Seed, fresh.Seed, priorityNew);
  MergeText(held.Sex, fresh.Sex, priorityNew);
  if (NewWins(held.StartTime.Value() == 0.0, fresh.StartTime.Value() == 0.0, priorityNew))
    held.StartTime.SetValue(fresh.StartTime.Value());
  // Laps are taken over as a set, decided by the two counts and not leg by leg. Without the flag a
  // runner who has laps takes none of the new ones.
  if (NewWins(held.LegCount() == 0, fresh.LegCount() == 0, priorityNew)) {
    for (int leg = 1; leg <= fresh.LegCount(); ++leg) held.SetLap(leg, fresh.Lap(leg));
  }
}

}  // namespace

// This also replaces the file name, so a file name of one's own must be set afterwards.
void clsClassData::SetClassName(const QString& name) {
  className_ = name;
  fileName_ = basTelvaneFileNames::FileNameForm(name);
}

void clsClassData::SetFileName(const QString& value) {
  // Empty and "0" both mean no name given and fall back to the class name.
  fileName_ = basTelvaneFileNames::FileNameForm(
      value.isEmpty() || value == QLatin1String("0") ? className_ : value);
}

QString clsClassData::ClassInfoText(int length, int climb, const QString& climbSymbol) {
  // Without a length the climb is not shown either. A length of 4500 and a climb of 120 give
  // 4.5km, a space, the symbol and 120m.
  if (length == 0) return QString();
  QString info = Platform::NumberText::ToText(length / 1000.0) + QStringLiteral("km");
  if (climb != 0) info += QLatin1Char(' ') + climbSymbol + QString::number(climb) + QLatin1Char('m');
  return info;
}

QString clsClassData::ClimbSymbol() {
  return basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_CLIMB_SYMBOLE"));
}

void clsClassData::Append(const std::shared_ptr<clsLapData>& lapObject) {
  // The reference matters: the counter lives in the thread state, outside this class, so numbers
  // go on rising from one class to the next.
  int& counter = TelvaneThreadState::Current().serialCounter;
  lapObject->SetSerialNum(++counter);
  runners_.append(lapObject);
}

// True means the record joined the list. False covers a null record, a merged one and a refused
// one alike.
bool clsClassData::AddLapObject(const std::shared_ptr<clsLapData>& lapObject, int loadMode) {
  if (!lapObject) return false;
  lapObject->SetClassName(className_);
  // Normal and append skip the search, so a runner who is already held is added a second time.
  if (loadMode != TV_LOADMODE_NORMAL && loadMode != TV_LOADMODE_APPEND) {
    const int base = loadMode & 4095;
    clsLapData* held = nullptr;
    if (base == TV_LOADMODE_MERGE_ID) {
      for (const auto& runner : runners_) {
        if (runner->ID == lapObject->ID) {
          held = runner.get();
          break;
        }
      }
    } else if (base == TV_LOADMODE_MERGE_NAME) {
      const QString key = RunnerNameKey(lapObject->RunnerName);
      for (const auto& runner : runners_) {
        if (RunnerNameKey(runner->RunnerName) == key) {
          held = runner.get();
          break;
        }
      }
    }
    if (held) {
      MergeRunner(*held, *lapObject, (loadMode & TV_LOADMODE_PRIORITY_NEWDATA) != 0);
      return false;
    }
    // Reached when no held runner matched: the flag limits a merge to runners already known.
    if (loadMode & TV_LOADMODE_NOTADD_NEWDATA) return false;
  }
  Append(lapObject);
  return true;
}

// The new record is already in the list when it is returned, and the caller fills in the same
// object.
std::shared_ptr<clsLapData> clsClassData::AddLap() {
  auto lap = std::make_shared<clsLapData>();
  lap->SetClassName(className_);
  Append(lap);
  return lap;
}

void clsClassData::RemoveLap(int index) {
  if (index >= 1 && index <= runners_.size()) runners_.removeAt(index - 1);
}

std::shared_ptr<clsLapData> clsClassData::LapData(int index) const {
  if (index < 1 || index > runners_.size()) return nullptr;
  return runners_.at(index - 1);
}

void clsClassData::SortLap() {
  Common::CclsSort sort;
  for (const auto& runner : runners_) {
    const std::optional<double> time = Platform::DateText::Parse(runner->Result());
    // A result that is no time sorts by its status code, so every runner has a key.
    const double key =
        time ? *time : static_cast<double>(basTelvaneCommon::StatusTextToCode(runner->Result()));
    sort.AddObject(Common::SortKey(key), runner.get());
  }
  QList<std::shared_ptr<clsLapData>> sorted;
  sorted.reserve(runners_.size());
  // The sorter hands back bare pointers. This map leads each one to its existing shared pointer;
  // making a new one from the address would delete the runner twice.
  QHash<const clsLapData*, std::shared_ptr<clsLapData>> byAddress;
  for (const auto& runner : runners_) byAddress.insert(runner.get(), runner);
  for (int i = 1; i <= sort.Count(); ++i) sorted.append(byAddress.value(sort.ObjectItem<clsLapData>(i)));
  // Replaced last, since the old list keeps the runners alive while the sorter refers to them.
  runners_ = sorted;
}

}  // namespace Telvane2
