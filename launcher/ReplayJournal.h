#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikMenu2 {

// The change journal that the replay window feeds back into the event
// network step by step: the lines of a data folder's "Changes.dat", the next
// line to replay and the time of the last replayed line that carried one. A
// line is timed when its first field reads as a date and time (made
// half-width first); that is when its record was sent.
class ReplayJournal {
 public:
  // A listing stops at the first timed line beyond the step once it holds
  // this many rows.
  static constexpr int kMinimumRows = 32;

  // The coming lines from the next line on, one row each, and the row that
  // ends the coming step (-1: none).
  struct Listing {
    QStringList rows;
    int selectedRow = -1;
  };
  // The lines of one step, in order, and the numbers (from 1) of those left
  // out because they would not arrive as one line each or the journal's
  // line rule refuses them.
  struct Step {
    QStringList lines;
    QList<int> refusedLineNumbers;
    // The lines as one change: joined by the line token.
    QString JoinedLines() const;
  };

  // Reads the journal file of `dataFolder` and starts again at its first
  // line; a folder without the file has no lines. Loaded from then on, even
  // when the read fails with Platform::RuntimeError (no lines then).
  void Load(const QString& dataFolder);
  // Whether a load took place: a journal of no lines is loaded as well as
  // one of a single line.
  bool IsLoaded() const { return loaded_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  // The index (from 0) of the first line not yet replayed.
  int NextLine() const { return nextLine_; }
  // A date value; 0 until a replayed line carried a time. A new load keeps it.
  double LastReplayedTime() const { return lastReplayedTime_; }

  // The coming lines for a step of `windowSeconds` after the first coming
  // timed line, whose row is selected, as is each later one within the step.
  // The listing ends with the file or, once it holds kMinimumRows rows, after
  // the first timed line beyond the step. Nothing before the first load.
  std::optional<Listing> List(int windowSeconds) const;
  // The lines of the listing's rows 0 to `selectedRow`, from the next line
  // on, which becomes the line after them; each timed one sets the last
  // replayed time. Nothing for a row below 0.
  Step TakeStep(int selectedRow);

 private:
  QStringList lines_;
  bool loaded_ = false;
  int nextLine_ = 0;
  double lastReplayedTime_ = 0;
};

}  // namespace OrvikMenu2
