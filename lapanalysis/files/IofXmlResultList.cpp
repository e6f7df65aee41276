#include "lapanalysis/files/IofXmlResultList.h"

#include <cmath>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/TextFileWriter.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::XmlElement;

// Codes of StatusTextToCode; 1 to 49 count the missing punches of "Pn".
constexpr int kStatusMissingPunch = 50;
constexpr int kStatusDidNotFinish = 90;
constexpr int kStatusDidNotStart = 99;
// The standard's country for none: the library holds no country of a club or event.
const QString kNoCountry = QStringLiteral("other");

qint64 WholeSeconds(double days) {
  return std::llround(days * 86400.0);
}

// "65:07": whole minutes (days and hours counted in), a colon, two-digit seconds.
QString MinutesAndSeconds(double days) {
  const qint64 seconds = WholeSeconds(days);
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The clock time of a moment, the day left out.
QString ClockTime(double days) {
  const qint64 seconds = ((WholeSeconds(days) % 86400) + 86400) % 86400;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void AppendClock(const XmlElement& parent, const QString& name, const QString& clock) {
  parent.AppendElement(name).AppendElement(QStringLiteral("Clock"), clock).SetAttribute(
      QStringLiteral("clockFormat"), QStringLiteral("HH:MM:SS"));
}

void AppendDate(const XmlElement& parent, const QString& date) {
  parent.AppendElement(QStringLiteral("Date"), date)
      .SetAttribute(QStringLiteral("dateFormat"), QStringLiteral("YYYY-MM-DD"));
}

QString SexAttribute(const QString& sex) {
  if (sex == QLatin1String("M") || sex == QLatin1String("m") || sex == QStringLiteral("\u7537") ||
      sex == QStringLiteral("\u7537\u6027"))
    return QStringLiteral("M");
  if (sex == QLatin1String("F") || sex == QLatin1String("f") || sex == QStringLiteral("\u5973") ||
      sex == QStringLiteral("\u5973\u6027"))
    return QStringLiteral("F");
  return QString();
}

// The standard's status for the result text: a missing punch ("MP", "P2"),
// a runner who did not start or did not finish each has its own.
QString CompetitorStatus(const QString& rank, const QString& result) {
  if (rank.isEmpty() || Platform::NumberText::IsNumeric(rank)) {
    if (Platform::DateText::IsDate(result)) return QStringLiteral("OK");
    const int code = basTelvaneCommon::StatusTextToCode(result);
    if (code == kStatusDidNotStart) return QStringLiteral("DidNotStart");
    if (code == kStatusDidNotFinish) return QStringLiteral("DidNotFinish");
    if (code >= 1 && code <= kStatusMissingPunch) return QStringLiteral("MisPunch");
    return QStringLiteral("Disqualified");
  }
  return rank.contains(QLatin1Char('(')) ? QStringLiteral("OverTime") : QStringLiteral("NotCompeting");
}

// The course a class runs, as CourseVariation inside the first result of the class.
void AddCourseVariation(clsTelvane2& root, const clsCourseData& course, const XmlElement& result) {
  const XmlElement variation = result.AppendElement(QStringLiteral("CourseVariation"));
  variation.AppendElement(QStringLiteral("CourseVariationId"), QString::number(course.CourseIndex()));
  for (int c = 1; c <= root.ClassCount(); ++c) {
    const clsClassData& cls = *root.ClassData(c);
    if (cls.CourseNum != course.CourseIndex()) continue;
    variation.AppendElement(QStringLiteral("CourseLength"), QString::number(cls.Length))
        .SetAttribute(QStringLiteral("unit"), QStringLiteral("m"));
    variation.AppendElement(QStringLiteral("CourseClimb"), QString::number(cls.Climb))
        .SetAttribute(QStringLiteral("unit"), QStringLiteral("m"));
    break;
  }
  for (int j = 1; j <= course.ControlCount(); ++j) {
    const XmlElement control = variation.AppendElement(QStringLiteral("CourseControl"));
    control.AppendElement(QStringLiteral("Sequence"), QString::number(j));
    control.AppendElement(QStringLiteral("ControlCode"), QString::number(course.ControlNum(j)));
  }
}

// One SplitTime for each control of the course, in course order, its
// "sequence" the control's position: the time at the control, or no time at
// a control the runner missed or that kept no time. The finish is the
// result's Time, no split. A class without a course names its controls by
// position alone.
void AppendSplitTimes(const XmlElement& result, const clsClassData& cls, const clsCourseData* course,
                      clsLapData& runner) {
  if (runner.LegCount() == 0) return;
  const int controls = course ? course->ControlCount() : cls.ControlCount;
  double split = 0;
  for (int control = 1; control <= controls; ++control) {
    const double lap = control <= runner.LegCount() ? runner.Lap(control) : double(TV_TIME_NODATA);
    const XmlElement splitTime = result.AppendElement(QStringLiteral("SplitTime"));
    splitTime.SetAttribute(QStringLiteral("sequence"), QString::number(control));
    if (course) splitTime.AppendElement(QStringLiteral("ControlCode"), QString::number(course->ControlNum(control)));
    if (lap <= 0) continue;
    split += lap;
    splitTime.AppendElement(QStringLiteral("Time"), MinutesAndSeconds(split))
        .SetAttribute(QStringLiteral("timeFormat"), QStringLiteral("MM:SS"));
  }
}

void AppendPersonResult(clsTelvane2& root, const XmlElement& classResult, const clsClassData& cls,
                        const clsCourseData* course, clsLapData& runner, bool firstOfClass) {
  double total = gen::TextToDate(gen::ToHalfWidth(runner.Result()), 0.0);
  if (total == 0) {
    for (int leg = 1; leg <= runner.LegCount(); ++leg)
      if (runner.Lap(leg) > 0) total += runner.Lap(leg);
  }
  const XmlElement personResult = classResult.AppendElement(QStringLiteral("PersonResult"));
  const XmlElement person = personResult.AppendElement(QStringLiteral("Person"));
  const QString sex = SexAttribute(runner.Sex);
  if (!sex.isEmpty()) person.SetAttribute(QStringLiteral("sex"), sex);
  // The family name first, the whole given name after it: "Bejmer Max Peter"
  // is Bejmer and Max Peter.
  const QStringList names = QString(runner.RunnerName)
                                .replace(QChar(0x3000), QLatin1Char(' '))
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
  const XmlElement personName = person.AppendElement(QStringLiteral("PersonName"));
  personName.AppendElement(QStringLiteral("Family"), names.value(0));
  personName.AppendElement(QStringLiteral("Given"), names.mid(1).join(QLatin1Char(' ')));
  person.AppendElement(QStringLiteral("PersonId"));
  const XmlElement club = personResult.AppendElement(QStringLiteral("Club"));
  club.AppendElement(QStringLiteral("ClubId"));
  club.AppendElement(QStringLiteral("ShortName"), runner.ClubName);
  club.AppendElement(QStringLiteral("CountryId")).SetAttribute(QStringLiteral("value"), kNoCountry);

  const XmlElement result = personResult.AppendElement(QStringLiteral("Result"));
  if (runner.ID != 0) result.AppendElement(QStringLiteral("StartNumber"), QString::number(runner.ID));
  if (runner.Ecard != 0) result.AppendElement(QStringLiteral("CCardId"), QString::number(runner.Ecard));
  const double start = runner.StartTime.Value();
  if (start != 0) {
    AppendClock(result, QStringLiteral("StartTime"), runner.StartTime.ToString(QStringLiteral("hh:nn:ss"), false));
    AppendClock(result, QStringLiteral("FinishTime"), ClockTime(start + total));
  }
  result.AppendElement(QStringLiteral("Time"), MinutesAndSeconds(total))
      .SetAttribute(QStringLiteral("timeFormat"), QStringLiteral("MM:SS"));
  if (Platform::NumberText::IsNumeric(runner.Rank))
    result.AppendElement(QStringLiteral("ResultPosition"), runner.Rank);
  result.AppendElement(QStringLiteral("CompetitorStatus"))
      .SetAttribute(QStringLiteral("value"), CompetitorStatus(runner.Rank, runner.Result()));
  if (course && course->ControlCount() == 0) {
    // The standard's course variation names at least one control; a course
    // without controls is given by its length alone.
    result.AppendElement(QStringLiteral("CourseLength"), QString::number(cls.Length))
        .SetAttribute(QStringLiteral("unit"), QStringLiteral("m"));
  } else if (course) {
    if (firstOfClass)
      AddCourseVariation(root, *course, result);
    else
      result.AppendElement(QStringLiteral("CourseVariationId"), QString::number(cls.CourseNum));
  }
  AppendSplitTimes(result, cls, course, runner);
}

}  // namespace

bool IofXmlResultList::Save(clsTelvane2& root, const QString& path) {
  const std::unique_ptr<clsResultsHolder> holder = root.NewResultsHolder();
  const auto document = Platform::XmlDocument::Create(QStringLiteral("ResultList"));
  if (!document) return false;
  const XmlElement top(document->Root());
  top.SetAttribute(QStringLiteral("status"), QStringLiteral("complete"));
  top.AppendElement(QStringLiteral("IOFVersion")).SetAttribute(QStringLiteral("version"), QStringLiteral("2.0.3"));
  const clsEventData& eventData = root.EventData();
  const XmlElement event = top.AppendElement(QStringLiteral("Event"));
  event.AppendElement(QStringLiteral("EventId"));
  event.AppendElement(QStringLiteral("Name"), eventData.EventName);
  event.AppendElement(QStringLiteral("EventClassificationId"));
  AppendDate(event.AppendElement(QStringLiteral("StartDate")), eventData.EventDate.ToString(QStringLiteral("yyyy-mm-dd")));
  if (!eventData.OfficialSite.isEmpty()) event.AppendElement(QStringLiteral("WebURL"), eventData.OfficialSite);

  for (int c = 1; c <= root.ClassCount(); ++c) {
    const std::shared_ptr<clsClassData> cls = root.ClassData(c);
    // A class whose course number names no held course is written as one without a course.
    const std::shared_ptr<clsCourseData> course =
        cls->CourseNum > 0 ? root.CourseData(QString::number(cls->CourseNum)) : nullptr;
    const XmlElement classResult = top.AppendElement(QStringLiteral("ClassResult"));
    classResult.AppendElement(QStringLiteral("ClassShortName"), cls->ClassName());
    holder->Clear();
    for (int r = 1; r <= cls->LapCount(); ++r) holder->AddLap(cls->LapData(r));
    for (int b = 1; b <= holder->Count(); ++b)
      AppendPersonResult(root, classResult, *cls, course.get(), *holder->Item(b), b == 1);
  }

  const double modified = root.MetaData().LastUpdateDate;
  const XmlElement modifyDate = top.AppendElement(QStringLiteral("ModifyDate"));
  AppendDate(modifyDate, Platform::Format::Value(modified, QStringLiteral("yyyy-mm-dd")));
  modifyDate.AppendElement(QStringLiteral("Clock"), Platform::Format::Value(modified, QStringLiteral("hh:nn:ss")))
      .SetAttribute(QStringLiteral("clockFormat"), QStringLiteral("HH:MM:SS"));

  // The declaration names the version alone; the file is UTF-8.
  QByteArray text = document->Serialize();
  const qsizetype declarationEnd = text.indexOf("?>");
  if (text.startsWith("<?xml") && declarationEnd > 0)
    text.replace(0, declarationEnd + 2, QByteArrayLiteral("<?xml version=\"1.0\"?>"));
  Common::TextFileWriter writer(path, Common::TextFileWriter::Start::Nothing);
  writer.WriteBytes(text);
  writer.Commit();
  return true;
}

}  // namespace Telvane2
