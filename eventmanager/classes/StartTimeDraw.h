#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace OrvikClient2 {
class clsManagerClass;
class clsManagerRunner;
}  // namespace OrvikClient2

namespace OrvikEventManager2 {

// Draws the start times of one class from its start-slot plan: the entries
// in random order (by start number for a mass start), runners of one club
// kept apart, laid into consecutive slots with the planned vacancies. It
// writes each drawn entry's start-list start time, the class's draw slots
// and its two entry lists, and nothing else; the document marks itself
// modified around it.
class StartTimeDraw {
 public:
  using RunnerPointer = std::shared_ptr<OrvikClient2::clsManagerRunner>;
  // One uniform key in [0, 1) per call.
  using KeySource = std::function<double()>;
  // A freshly seeded key source for every draw, so that no two draws share a sequence.
  using KeySourceFactory = std::function<KeySource()>;

  // A little past a slot, so that a slot time a hair below a whole second names that second.
  static constexpr double kSlotNudge = 0.0000001;
  static double TimeOfDay(double time);
  // The time of day to the nearest second, two-digit hours ("10:02:30").
  static QString TimeText(double time);

  // Keys of a generator seeded from the system's secure random source.
  static KeySourceFactory SecureKeys();

  // Nothing changes when the class has no plan (first slot not above 0 or
  // interval below 0). Without `redrawAll` the entries that have a start
  // time keep it, and their seconds are never given to another entry.
  static void Draw(OrvikClient2::clsManagerClass& managerClass, bool redrawAll, const KeySource& keys);

  // The start order from a draw order: a dominant club spread evenly among
  // the others, the others' neighbours of one club separated where they can be.
  static QList<RunnerPointer> StartOrder(const QList<RunnerPointer>& drawOrder, bool massStart);

 private:
  static void SeparateClubNeighbours(QList<RunnerPointer>& runners);
};

}  // namespace OrvikEventManager2
