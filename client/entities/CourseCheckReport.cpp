/*
 * Turns the outcome of a course check into its short result, its detail list and its fault text.
 * For a course in order, list and text each come from a walk over the punches that remembers the
 * last settled control and queues wrong punches until a gap shows which missing control they may
 * stand for. Free-point courses have no such order and use plain loops.
 */
#include "client/entities/CourseCheckReport.h"

#include <QList>
#include <algorithm>
#include <deque>

#include "client/entities/clsCourseData.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2::CourseCheckReport {

namespace {

constexpr int32_t kFinishIndex = -2;
constexpr int32_t kLiftUpStartIndex = -1;
constexpr int32_t kRaceEndIndex = -3;
constexpr int32_t kSIFinishRecordCode = 9999;

// Index 0 holds no punch, hence the minus one. The shorter vector sets the limit so that both can
// be read at the same index; an empty one gives -1 and the loops from 1 do nothing.
int PunchCount(const CheckedPunches& punches) {
  return static_cast<int>(std::min(punches.Codes.size(), punches.ControlIndexes.size())) - 1;
}

// Bounded by the control times, so reading them by control stays in range; with no times at all it
// is -1 and the callers return empty.
int ControlCount(const clsCourseData& course, const CheckedPunches& punches) {
  return std::min(course.ControlCount(), static_cast<int>(punches.ControlTimes.size()) - 1);
}

// Builds the detail list of a course matched in its order.
class DetailWalk {
 public:
  DetailWalk(int controlCount, std::vector<DetailStep>& steps)
      : controlCount_(controlCount), steps_(steps) {}

  void Step(int punch, int32_t index, int32_t code) {
    // Whether a wrong punch replaced a control shows only at the next matched punch, so it waits.
    // Code 0 gets no line.
    if (index == 0) {
      if (code != 0) pending_.push_back(punch);
    } else if (index == last_ + 1) {
      Flush();
      AddPunch(punch, index);
      last_ = index;
    } else if (index == kLiftUpStartIndex) {
      Flush();
      AddPunch(punch, index);
      last_ = 0;
    } else if (index == kFinishIndex) {
      FillUpTo(controlCount_);
      Flush();
      AddPunch(punch, index);
      last_ = controlCount_ + 1;
    } else if (index != kRaceEndIndex) {
      // With control 1 settled, one wrong punch waiting and control 3 punched, this writes
      // Useless, then Missing 2, before the punch of control 3. Flushing first would leave no
      // wrong punch to pair with a gap.
      FillUpTo(index - 1);
      Flush();
      AddPunch(punch, index);
      last_ = index;
    }
  }

  void Finish(bool punchingFinish) {
    // Past the last control the finish has already filled the gaps. Wrong punches still waiting at
    // the end get no line.
    if (last_ == controlCount_ + 1) return;
    FillUpTo(controlCount_);
    if (punchingFinish) steps_.push_back(DetailStep{DetailStep::Missing, kFinishIndex, -1});
  }

 private:
  void AddPunch(int punch, int32_t index) {
    steps_.push_back(DetailStep{DetailStep::Punch, index, punch});
  }
  void AddUseless(int punch) { steps_.push_back(DetailStep{DetailStep::Useless, 0, punch}); }
  void Flush() {
    for (int punch : pending_) AddUseless(punch);
    pending_.clear();
  }
  // Each missing control up to m, after the wrong punch that may stand in its place.
  void FillUpTo(int m) {
    while (last_ < m) {
      ++last_;
      if (!pending_.empty()) {
        AddUseless(pending_.front());
        pending_.pop_front();
      }
      steps_.push_back(DetailStep{DetailStep::Missing, last_, -1});
    }
  }

  int controlCount_;
  std::vector<DetailStep>& steps_;
  std::deque<int> pending_;
  int last_ = 0;
};

// Builds the fault text of a course matched in its order.
class FaultWalk {
 public:
  FaultWalk(const clsCourseData& course, int controlCount)
      : course_(course), controlCount_(controlCount) {}

  // Follows the same control order as DetailWalk, but a wrong punch is told only together with a
  // missing control; when the next control follows directly, the waiting codes are dropped.
  void Step(int32_t index, int32_t code, bool ignoreFinishRecord) {
    if (index == 0) {
      if (code != 0 && !(ignoreFinishRecord && code == kSIFinishRecordCode))
        pending_.push_back(code);
    } else if (index == last_ + 1) {
      pending_.clear();
      last_ = index;
    } else if (index == kLiftUpStartIndex) {
      pending_.clear();
      last_ = 0;
    } else if (index == kFinishIndex) {
      TellUpTo(controlCount_);
      pending_.clear();
      last_ = controlCount_ + 1;
    } else if (index != kRaceEndIndex) {
      TellUpTo(index - 1);
      pending_.clear();
      last_ = index;
    }
  }

  QString Finish() {
    if (last_ != controlCount_ + 1) {
      TellUpTo(controlCount_);
      if (course_.IsPunchingFinish()) Add(Common::basCommonFunction::GetNoFinishMessage());
    }
    return text_;
  }

  void Add(const QString& message) {
    text_ = Common::CbasGeneral::AppendWithSeparator(text_, message, separator_);
  }
  const QString& Text() const { return text_; }

 private:
  void TellUpTo(int m) {
    // With controls 2 and 3 missing and only code 45 waiting, control 2 is told with 45 as the
    // wrong punch and control 3 as not punched. last_ is left for the caller to move.
    for (int k = last_ + 1; k <= m; ++k) {
      const QString codeText = course_.UnitCodeToString(k);
      if (pending_.empty()) {
        Add(Common::basCommonFunction::GetNoPunchMessage(k, codeText));
      } else {
        Add(Common::basCommonFunction::GetMissPunchMessage(k, codeText, pending_.front()));
        pending_.pop_front();
      }
    }
  }

  const clsCourseData& course_;
  int controlCount_;
  // The language's separator, with its blank where the language has one.
  const QString separator_ =
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_CLIENT_TOTEN"));
  std::deque<int32_t> pending_;
  QString text_;
  int last_ = 0;
};

}  // namespace

QString ResultText(const clsCourseData& course, bool finishFound, bool lastControlMissing,
                   int32_t missing, bool useDnfResult, bool ignoreMissPunch) {
  const QString dnf = QStringLiteral("DNF");
  const QString ok = QStringLiteral("OK");
  // Comes first, so a missing finish gives DNF even when missed punches are ignored or the course
  // has no controls.
  if (course.IsPunchingFinish() && !finishFound) return dnf;
  if (course.ControlCount() == 0 || ignoreMissPunch) return ok;
  // Under this setting a missing last control is DNF only if others are missing too; alone it
  // still counts as one missed punch.
  if (lastControlMissing && useDnfResult)
    return missing == 1 ? Common::basCommonFunction::MakeMissPunchResult(1) : dnf;
  return missing == 0 ? ok : Common::basCommonFunction::MakeMissPunchResult(missing);
}

std::vector<DetailStep> DetailSteps(const clsCourseData& course, const CheckedPunches& punches) {
  std::vector<DetailStep> steps;
  const int n = ControlCount(course, punches);
  if (n <= 0) return steps;
  const int punchCount = PunchCount(punches);

  // Without an order there is no place for a gap, so missing controls get no line. Wrong punches
  // are listed ahead of the next punch that stands for something; those after the last such punch
  // are left out.
  if (course.IsFreePoint()) {
    std::vector<int> pending;
    for (int p = 1; p <= punchCount; ++p) {
      const int32_t index = punches.ControlIndexes[p];
      if (index == 0) {
        if (punches.Codes[p] != 0) pending.push_back(p);
        continue;
      }
      for (int useless : pending) steps.push_back(DetailStep{DetailStep::Useless, 0, useless});
      pending.clear();
      steps.push_back(DetailStep{DetailStep::Punch, index, p});
    }
    return steps;
  }

  DetailWalk walk(n, steps);
  for (int p = 1; p <= punchCount; ++p) walk.Step(p, punches.ControlIndexes[p], punches.Codes[p]);
  walk.Finish(course.IsPunchingFinish());
  return steps;
}

clsCheckDetailItem DetailItem(const DetailStep& step, const std::vector<int32_t>& codes) {
  clsCheckDetailItem item;
  item.ControlIndex = step.controlIndex;
  item.PunchIndex = step.punchIndex;
  item.NoPunchFlag = step.kind == DetailStep::Missing;
  item.UselessPunchFlag = step.kind == DetailStep::Useless;
  // A missing control has punch index -1, which must not be used as a subscript.
  item.UnitCode = item.NoPunchFlag ? -1 : codes[step.punchIndex];
  return item;
}

QString FaultText(const clsCourseData& course, const CheckedPunches& punches) {
  const int n = ControlCount(course, punches);
  if (n <= 0) return QString();
  FaultWalk walk(course, n);

  if (course.IsFreePoint()) {
    for (int k = 1; k <= n; ++k) {
      if (punches.ControlTimes[k] == -1.0)
        walk.Add(Common::basCommonFunction::GetNoPunchMessage(k, course.UnitCodeToString(k)));
    }
    if (course.IsPunchingFinish() && !punches.FinishFound)
      walk.Add(Common::basCommonFunction::GetNoFinishMessage());
    return walk.Text();
  }

  const int punchCount = PunchCount(punches);
  for (int p = 1; p <= punchCount; ++p)
    walk.Step(punches.ControlIndexes[p], punches.Codes[p], punches.IgnoreFinishRecord);
  return walk.Finish();
}

}  // namespace OrvikClient2::CourseCheckReport
