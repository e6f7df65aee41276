/*
 * Walks an OEvent list line by line and builds a runner from each runner line and the time lines
 * below it. A class line sets the class that the runners after it join, and the closing line gives
 * the creation date and ends the walk. ReadTimeLine turns cumulative splits into laps and carries
 * its leg, last time and last lap from one time line of a runner to the next. Structural errors
 * are raised on the way and end in Load as one error text.
 */
#include "lapanalysis/files/OeSplitTimesFile.h"

#include <cmath>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/LapFileText.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::ErrorCode;
using Platform::RuntimeError;

// The fields of the time lines that hold split times: 5, 7, ..., 23.
constexpr int kFirstSplitField = 5;
constexpr int kLastSplitField = 23;

// Turns a list cut off in the middle of a runner into a RuntimeError that Load catches; QList::at
// itself requires a valid index.
const QString& OeLineAt(const QStringList& lines, qsizetype index) {
  if (index >= lines.size()) throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("The list ends too early"));
  return lines.at(index);
}

// Reads the split times of one time line into the runner's laps: `leg`
// counts the splits read, `lastTime` is the last split that stored a lap and
// `lastLeg` its leg.
void ReadTimeLine(const QStringList& fields, clsLapData& runner, int& leg, double& lastTime, int& lastLeg) {
  for (int f = kFirstSplitField; f <= kLastSplitField && f < fields.size(); f += 2) {
    const QString field = fields.at(f).trimmed();
    if (field == QLatin1String("--:--")) {
      // A missed punch takes a leg but leaves lastTime alone, so the next lap spans both legs:
      // splits of 2:00, --:-- and 5:30 give 2:00, TV_TIME_DISQ and 3:30.
      runner.SetLap(++leg, TV_TIME_DISQ);
      continue;
    }
    const QString text = gen::FormatTimeText(field, true);
    // Text that is no time takes no leg number, unlike the missed punch above.
    if (!gen::IsTimeText(text)) continue;
    const double time = gen::TextToTime(text, false, true, 0.0);
    ++leg;
    // A split not later than the last good one uses up its leg but stores no lap.
    if (time <= lastTime) continue;
    runner.SetLap(leg, CbasGeneral::LapBetween(lastTime, time));
    lastTime = time;
    lastLeg = leg;
  }
}

}  // namespace

bool OeSplitTimesFile::Load(clsTelvane2& root, clsFileControl& control, const QString& path, int loadMode,
                            const QString& fileText) {
  QString description;
  try {
    const std::optional<QStringList> read = LapFileText::ReadLines(path, fileText);
    // Any other text falls through to the error exit with an empty description.
    if (read && read->size() >= 3 && read->at(1).contains(QLatin1String("Split times of"))) {
      const QStringList& lines = *read;
      if (root.EventData().EventName.isEmpty()) root.EventData().EventName = lines.at(0);
      control.OpenProgressWindow();
      control.ReportProgress(0);
      const qsizetype last = lines.size() - 1;
      std::shared_ptr<clsClassData> current;
      qsizetype nextProgress = 0;
      for (qsizetype i = 2; i <= last; ++i) {
        if (i > nextProgress) {
          control.ReportProgress(static_cast<int>(std::lround(i * 100.0 / last)));
          nextProgress = std::min(i + 20, last - 1);
        }
        const QString& line = lines.at(i);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.contains(QLatin1String("-------"))) continue;
        const QStringList fields = line.split(QLatin1Char(','));
        const QString name = fields.value(1).trimmed();
        if (fields.at(0).trimmed().isEmpty() && name.isEmpty()) continue;
        if (name.isEmpty()) {
          if (fields.at(0).contains(QLatin1String("Created with OEvent"))) {
            const QString date =
                LapFileText::DayFirstDate(OeLineAt(lines, i + 1).trimmed()).replace(QLatin1Char('.'), QLatin1Char('/'));
            root.MetaData().CreateApplication = QStringLiteral("OEvent");
            root.MetaData().CreateDate = gen::TextToDate(date, 0.0);
            break;
          }
          current = root.AddClass(fields.at(0).trimmed());
          continue;
        }
        // Rank, class and result are read by position up to field 4, so five fields are needed.
        if (fields.size() < 5) throw RuntimeError(ErrorCode::SubscriptOutOfRange, QStringLiteral("A runner line has too few fields"));
        if (!current) throw RuntimeError(ErrorCode::ObjectNotSet, QStringLiteral("A runner stands before the first class"));
        auto runner = std::make_shared<clsLapData>();
        runner->Rank = fields.at(0).trimmed().remove(QLatin1Char('.'));
        runner->RunnerName = name;
        runner->SetClassName(fields.at(2));
        runner->SetResult(gen::FormatTimeText(fields.at(4), true));
        int leg = 0;
        double lastTime = 0;
        int lastLeg = 0;
        // The runner's time line, and a continuation pair for every ten more splits.
        qsizetype timeLine = i + 1;
        ReadTimeLine(OeLineAt(lines, timeLine).split(QLatin1Char(',')), *runner, leg, lastTime, lastLeg);
        while (timeLine + 1 <= last) {
          const QStringList next = lines.at(timeLine + 1).split(QLatin1Char(','));
          // A continuation line has an empty second field; its splits stand on the line after it,
          // hence the step of two.
          if (next.size() < 2 || !next.at(1).trimmed().isEmpty()) break;
          timeLine += 2;
          ReadTimeLine(OeLineAt(lines, timeLine).split(QLatin1Char(',')), *runner, leg, lastTime, lastLeg);
        }
        // A runner without laps says nothing of his class's legs.
        if (lastLeg > 0 && current->ControlCount + 1 < lastLeg) current->ControlCount = lastLeg - 1;
        current->AddLapObject(runner, loadMode);
        // The loop's own step then goes on to the line after the runner's last time line.
        i = timeLine;
      }
      if (root.EventData().EventName.isEmpty())
        root.EventData().EventName = basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_NO_EVENT_NAME"));
      if (control.ProgressVisible()) {
        control.CloseProgressWindow();
        control.ReportProgress(100);
      }
      return true;
    }
  } catch (const RuntimeError& error) {
    description = error.description();
  } catch (const std::exception& error) {
    description = QString::fromLocal8Bit(error.what());
  }
  control.CloseProgressWindow();
  control.ReportProgress(100);
  clsTelvane2::SetErrorComment(LapFileText::OpenErrorText(QStringLiteral("clsFileControl.LoadOEvent"), description));
  return false;
}

}  // namespace Telvane2
