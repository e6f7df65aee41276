/*
 * Turns a class's start-slot plan into start times. Draw gives each entry a sort key, reads the
 * entries back sorted, lets StartOrder pull clubs apart and then walks the slots, writing one time
 * per entry before it rebuilds the class's two lists. The ordering steps only rearrange pointers;
 * Draw alone changes the class and its runners. Times are fractions of a day, and slots are
 * compared through their text so that small differences between doubles do not matter.
 */
#include "eventmanager/classes/StartTimeDraw.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "platform/Format.h"

namespace OrvikEventManager2 {

namespace {

using OrvikClient2::clsManagerClass;
using OrvikClient2::clsManagerRunner;
using RunnerPointer = StartTimeDraw::RunnerPointer;

constexpr double kSecondsPerDay = 86400.0;

// The time of day a slot text names, whole seconds and no day part.
double TimeOfSlotText(double time) {
  // Rounding can reach a full day: 23:59:59.7 is 86399.7 seconds and becomes 86400, which the
  // remainder turns into 0, midnight, instead of 1.0.
  const auto seconds = std::llround(StartTimeDraw::TimeOfDay(time) * kSecondsPerDay) % 86400;
  return static_cast<double>(seconds) / kSecondsPerDay;
}

bool SameClub(const RunnerPointer& a, const RunnerPointer& b) { return a->ClubName1() == b->ClubName1(); }

// The largest club when it holds more than half of the runners plus one;
// letter case is ignored when counting, the earliest of equal groups wins.
std::optional<QString> DominantClub(const QList<RunnerPointer>& drawOrder) {
  QHash<QString, int> groupOf;
  QList<int> sizes;
  QList<QString> firstNames;
  for (const RunnerPointer& runner : drawOrder) {
    const QString club = runner->ClubName1();
    if (club.isEmpty()) continue;
    const QString folded = club.toCaseFolded();
    auto found = groupOf.find(folded);
    if (found == groupOf.end()) {
      found = groupOf.insert(folded, static_cast<int>(sizes.size()));
      sizes.append(0);
      firstNames.append(club);
    }
    ++sizes[*found];
  }
  int largest = -1;
  for (int group = 0; group < sizes.size(); ++group)
    if (largest < 0 || sizes[group] > sizes[largest]) largest = group;
  const int largestSize = largest < 0 ? 0 : sizes[largest];
  // With 10 runners the limit is 5: a club of 6 gives 6 - 1 = 5 and is not dominant, a club of 7
  // is. An order without clubs has largest size 0 and leaves here, before -1 could serve as an
  // index.
  if (static_cast<double>(drawOrder.size()) / 2.0 >= largestSize - 1) return std::nullopt;
  return firstNames[largest];
}

// Dominant runners spread evenly between the others; on equal fractions an
// other runner goes first.
QList<RunnerPointer> Merge(const QList<RunnerPointer>& others, const QList<RunnerPointer>& dominant) {
  if (others.isEmpty()) return dominant;
  if (dominant.isEmpty()) return others;
  QList<RunnerPointer> merged;
  const double otherCount = static_cast<double>(others.size());
  const double dominantCount = static_cast<double>(dominant.size());
  qsizetype i = 1;
  qsizetype v = 1;
  while (i <= others.size() || v <= dominant.size()) {
    // The v-th dominant runner sits at v / dominantCount, the i-th other at i / otherCount. With 2
    // others (O) and 4 dominant (D) the order becomes D O D D O D. The bounds tests let one list
    // run out after the other ends.
    if (i > others.size() ||
        (v <= dominant.size() && static_cast<double>(v) / dominantCount < static_cast<double>(i) / otherCount)) {
      merged.append(dominant[v - 1]);
      ++v;
    } else {
      merged.append(others[i - 1]);
      ++i;
    }
  }
  return merged;
}

}  // namespace

double StartTimeDraw::TimeOfDay(double time) { return time - std::floor(time); }

QString StartTimeDraw::TimeText(double time) {
  return Platform::Format::Value(TimeOfDay(time), Common::CbasGeneral::kTimePatternHH);
}

StartTimeDraw::KeySourceFactory StartTimeDraw::SecureKeys() {
  return [] {
    std::random_device secure;
    std::seed_seq seed{secure(), secure(), secure(), secure(), secure(), secure(), secure(), secure()};
    auto generator = std::make_shared<std::mt19937_64>(seed);
    // The generator sits behind a shared pointer because a std::function can be copied: copies
    // then go on with one sequence instead of repeating it.
    return KeySource([generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); });
  };
}

// Backward from the end, each pair of one club gets the nearest earlier
// runner of another club between them; when none is left before a pair,
// forward from the start with the nearest later one. Each step moves one runner.
void StartTimeDraw::SeparateClubNeighbours(QList<RunnerPointer>& runners) {
  const auto count = runners.size();
  if (count < 3) return;
  bool backwardStopped = false;
  for (qsizetype i = count - 1; i >= 1; --i) {
    if (runners[i]->ClubName1().isEmpty() || !SameClub(runners[i], runners[i - 1])) continue;
    qsizetype found = -1;
    for (qsizetype j = i - 2; j >= 0; --j)
      if (!SameClub(runners[j], runners[i])) {
        found = j;
        break;
      }
    if (found < 0) {
      backwardStopped = true;
      break;
    }
    // The runner taken out stood before the pair, so the pair slides down to i - 2 and i - 1, and
    // the insertion at i - 1 lands between them: B A A with i = 2 becomes A B A.
    RunnerPointer moved = runners.takeAt(found);
    runners.insert(i - 1, std::move(moved));
  }
  if (!backwardStopped) return;
  for (qsizetype i = 0; i + 1 < count; ++i) {
    if (runners[i]->ClubName1().isEmpty() || !SameClub(runners[i], runners[i + 1])) continue;
    qsizetype found = -1;
    for (qsizetype j = i + 2; j < count; ++j)
      if (!SameClub(runners[j], runners[i])) {
        found = j;
        break;
      }
    if (found < 0) return;
    // Taken from behind the pair, which therefore keeps its places: A A B becomes A B A.
    RunnerPointer moved = runners.takeAt(found);
    runners.insert(i + 1, std::move(moved));
  }
}

QList<RunnerPointer> StartTimeDraw::StartOrder(const QList<RunnerPointer>& drawOrder, bool massStart) {
  if (massStart) return drawOrder;
  const std::optional<QString> dominantClub = DominantClub(drawOrder);
  QList<RunnerPointer> dominant;
  QList<RunnerPointer> others;
  for (const RunnerPointer& runner : drawOrder)
    (dominantClub && runner->ClubName1() == *dominantClub ? dominant : others).append(runner);
  SeparateClubNeighbours(others);
  return Merge(others, dominant);
}

void StartTimeDraw::Draw(clsManagerClass& managerClass, bool redrawAll, const KeySource& keys) {
  const double interval = managerClass.StartSlotInterval();
  if (!(managerClass.StartSlotBegin() > 0) || interval < 0) return;
  const bool massStart = interval == 0;

  // Equal keys put the later runner first, as the sorted list does.
  Common::CclsSort drawSort;
  std::vector<RunnerPointer> held;
  const auto addRunners = [&](clsManagerClass::RunnerList& list) {
    for (const RunnerPointer& runner : list) {
      held.push_back(runner);
      const double key = massStart ? static_cast<double>(runner->StartNumber()) : keys();
      drawSort.AddObject(Common::SortKey(key), runner.get());
    }
  };
  addRunners(managerClass.StartTimeNoneRunnerList());
  if (redrawAll) addRunners(managerClass.StartTimeSettledRunnerList());
  QHash<const clsManagerRunner*, RunnerPointer> owners;
  // The sort hands back raw pointers; this map leads from each to its shared pointer.
  for (const RunnerPointer& runner : held) owners.insert(runner.get(), runner);
  QList<RunnerPointer> drawOrder;
  for (int line = 1; line <= drawSort.Count(); ++line)
    drawOrder.append(owners.value(drawSort.ObjectItem<clsManagerRunner>(line)));

  QSet<QString> taken;
  if (!redrawAll)
    for (const RunnerPointer& runner : managerClass.StartTimeSettledRunnerList())
      taken.insert(TimeText(runner->StartListStartTime()));

  const double slotLength = interval / 1440.0;
  const int vacantInterval = managerClass.StartSlotVacantInterval();
  const auto isVacant = [vacantInterval](int counted) {
    // With 4, every fourth slot stays empty: counted 3 gives 4 % 4 == 0, so three slots are
    // followed by one gap. Below 2 there are no gaps, since 1 would make every slot vacant and 0
    // would divide by zero.
    return vacantInterval >= 2 && (counted + 1) % vacantInterval == 0;
  };
  double slot = TimeOfDay(managerClass.StartSlotBegin());
  // Stored before the leading vacant slots are added, so the begin and the size written further
  // down both include them.
  managerClass.setStartDrawSlotBegin(slot);
  for (int vacant = 0; vacant < managerClass.StartSlotVacantBeginSize(); ++vacant) slot += slotLength;
  int counted = 0;
  const auto nextSlot = [&] {
    ++counted;
    slot += slotLength;
    if (isVacant(counted)) {
      ++counted;
      slot += slotLength;
    }
  };
  // A mass start must not look for a free second: its slot length is 0, so nextSlot would never
  // leave a taken one.
  for (const RunnerPointer& runner : StartOrder(drawOrder, massStart)) {
    while (!massStart && taken.contains(TimeText(slot + kSlotNudge))) nextSlot();
    runner->setStartListStartTime(TimeOfSlotText(slot + kSlotNudge));
    nextSlot();
  }
  // Used, skipped and vacant slots are all in counted. Five runners with a vacant interval of 4,
  // none taken, 2 vacant at the start and 1 at the end: 6 + 2 + 1 = 9.
  managerClass.setStartDrawSlotSize(counted + std::max(0, managerClass.StartSlotVacantBeginSize()) +
                                    std::max(0, managerClass.StartSlotVacantEndSize()));
  managerClass.setStartDrawSlotInterval(interval);

  // New lists are filled while the old ones are read, and replace them after both loops. The start
  // time alone decides the list, whichever one the entry came from.
  auto settled = std::make_shared<clsManagerClass::RunnerList>();
  auto none = std::make_shared<clsManagerClass::RunnerList>();
  for (auto* list : {&managerClass.StartTimeNoneRunnerList(), &managerClass.StartTimeSettledRunnerList()})
    for (const RunnerPointer& runner : *list)
      (runner->StartListStartTime() == Common::CbasGeneral::kNoTime ? *none : *settled)
          .Add(runner, QString::number(runner->StartNumber()));
  managerClass.setStartTimeSettledRunnerList(std::move(settled));
  managerClass.setStartTimeNoneRunnerList(std::move(none));
}

}  // namespace OrvikEventManager2
