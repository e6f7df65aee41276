/*
 * Writes one runner as a "competitor" element with results, personal data, class, course with
 * laps, categories, card, timing sources and team links. AddCompetitorNode sets the order of the
 * children and hands each group to a helper, while the options decide which optional parts appear.
 * The lap data is loaded once in the course step, which passes ownership back so that the card and
 * check steps can use the same object; the course step must therefore run first. Check rows are
 * collected in a small struct before being written, so that start, punch and finish rows share one
 * layout.
 */
#include "client/styles/CompetitorXmlWriter.h"

#include <cmath>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsCheckDetailItem.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/entities/clsSIChecker.h"
#include "client/journal/clsLocalNameData.h"
#include "client/styles/EventXmlValues.h"
#include "common/CbasGeneralTime.h"
#include "platform/Format.h"
#include "platform/XmlElement.h"

namespace OrvikClient2 {

namespace {

using Platform::XmlElement;
using namespace EventXmlValues;

// Number pattern for start numbers, card numbers and ages.
const QString kNumberPattern = QStringLiteral("0");

// The time of day of a time value, whole days left out.
QString TimeOfDayText(double value) {
  return Platform::Format::Value(value, kTimePattern);
}

// Time of day, empty for the no-time value -1.
QString OptionalTimeOfDayText(double value) {
  return value == -1.0 ? QString() : TimeOfDayText(value);
}

// "hour", "minute", "second" and "millisecond" of the record time read as a
// time of day, or all four empty.
void SetTimeParts(const XmlElement& element, const clsRunnerData& runner, bool blank) {
  QString hour, minute, second, millisecond;
  if (!blank) {
    // Record times are fractions of a day. Rounding keeps a product just under a whole second from
    // being cut to the second before, and the remainder drops whole days: 3725 seconds give 1, 2
    // and 5, while 90000 seconds (25 hours) give hour 1. Code that needs the full length must read
    // the "seconds" attribute of the record time instead.
    const int seconds = static_cast<int>(std::llround(runner.RecordTime() * 86400.0) % 86400);
    hour = QString::number(seconds / 3600);
    minute = QString::number(seconds / 60 % 60);
    second = QString::number(seconds % 60);
    millisecond = QString::number(runner.RecordMilliSec());
  }
  // The attributes are set in the blank case as well, so a reader finds all four on every element
  // passed here.
  element.SetAttribute(QStringLiteral("hour"), hour)
      .SetAttribute(QStringLiteral("minute"), minute)
      .SetAttribute(QStringLiteral("second"), second)
      .SetAttribute(QStringLiteral("millisecond"), millisecond);
}

QString GrossResultText(const clsRunnerData& runner) {
  // A positive gross time wins even for a disqualified runner; the flag matters only when there is
  // no such time, and then picks the runner's result text over the basic result.
  if (runner.GrossRecordTime() > 0) return runner.GrossRecordTimeToString(kTimePattern);
  return runner.DisqualifyFlag() ? runner.ResultToString() : runner.BasicResult();
}

// Accepts a null name table and answers with an empty id, so the caller needs no check of its own.
QString CountryIdOf(const clsLocalNameData* names, const clsRunnerData& runner) {
  return names ? names->GetRunnerCountryId(runner) : QString();
}

// A punched unit code as the check rows write it.
QString UnitCodeText(int code) {
  // 0 and 9999 stand for start and finish; other codes are written as they are, so 31 becomes
  // "31".
  if (code == 0) return QStringLiteral("S");
  if (code == 9999) return QStringLiteral("F");
  return QString::number(code);
}

// The check rows' lap text: a skipped leg shows as a missing one.
QString CheckLapText(const clsLapData& laps, int lap) {
  // Differs from the lap list in AddCourseNode in one mark: that list passes "+" where this one
  // passes a second "-".
  return laps.LapTimeToString(lap, kTimePattern, QStringLiteral("-"), QStringLiteral("-"),
                              QStringLiteral("X"));
}

// One line of the check list as finished text. Fields that a row kind doesn't set stay empty and
// are still written as empty attributes.
struct CheckRow {
  QString punchUnitCode, controlIndex, controlUnitCode, lapTime;
  // Unset means that the attribute is left out, whereas a set but empty name is written as an
  // empty attribute.
  std::optional<QString> legName;
  QString cardTime, checkTime, checkHour;
};

// The counter belongs to the caller and is raised before use, so numbering starts at 1 and runs on
// through start, item and finish rows.
void AppendCheckRow(const XmlElement& list, int& index, const CheckRow& row) {
  const XmlElement element = list.AppendElement(QStringLiteral("check-detail"));
  element.SetAttribute(QStringLiteral("index"), QString::number(++index))
      .SetAttribute(QStringLiteral("punch-unit-code"), row.punchUnitCode)
      .SetAttribute(QStringLiteral("control-index"), row.controlIndex)
      .SetAttribute(QStringLiteral("control-unit-code"), row.controlUnitCode)
      .SetAttribute(QStringLiteral("lap-time"), row.lapTime);
  if (row.legName) element.SetAttribute(QStringLiteral("leg-name"), *row.legName);
  element.SetAttribute(QStringLiteral("card-time"), row.cardTime)
      .SetAttribute(QStringLiteral("check-time"), row.checkTime)
      .SetAttribute(QStringLiteral("check-hour"), row.checkHour);
}

// Translates a check item into text. The control index selects the row kind: positive values are
// controls on the course, while 0 and the negative values handled below are special rows. The card
// and check times after the switch are filled for every kind.
CheckRow RowOfItem(const clsCheckDetailItem& item, const clsLapData& laps,
                   const clsCourseData& course) {
  CheckRow row;
  // An item without a punch keeps an empty punch code, which sets it apart from unit code 0,
  // written as "S".
  if (!item.NoPunchFlag) row.punchUnitCode = UnitCodeText(item.UnitCode);
  // Gives a name only on courses that use leg names; otherwise the row has no such attribute at
  // all.
  const auto legName = [&](int leg) {
    return course.UseLegName() ? std::optional<QString>(course.LegName(leg)) : std::nullopt;
  };
  switch (item.ControlIndex) {
    // Start row taken from a punch. The laps may name the unit "S", but the control code column
    // writes the start as "0". The lap time is fixed at zero because no leg leads to the start.
    case -1:
      row.controlIndex = QStringLiteral("S");
      row.controlUnitCode = laps.PunchUnitCodeToString(item.PunchIndex);
      if (row.controlUnitCode == QLatin1String("S")) row.controlUnitCode = QStringLiteral("0");
      row.lapTime = QStringLiteral("0:00:00");
      break;
    // Finish row. Its lap is the last of the lap data, and its leg number is one past the last
    // control, so with 10 controls the name of leg 11 is used.
    case -2:
      row.controlIndex = QStringLiteral("F");
      row.controlUnitCode = course.FinishUnitCodeToString();
      row.lapTime = CheckLapText(laps, laps.LapCount());
      row.legName = legName(course.ControlCount() + 1);
      break;
    // Shows the unit that was punched but no lap time or leg name, since no leg of the course
    // belongs to the row.
    case -3:
      row.controlIndex = QStringLiteral("R");
      row.controlUnitCode = laps.PunchUnitCodeToString(item.PunchIndex);
      break;
    // The item matches no control index, so just the punch code and the times below are filled.
    case 0:
      break;
    // Control n ends leg n, so the same index serves for the unit code, the lap time and the leg
    // name.
    default:
      row.controlIndex = QString::number(item.ControlIndex);
      row.controlUnitCode = course.UnitCodeToString(item.ControlIndex);
      row.lapTime = CheckLapText(laps, item.ControlIndex);
      row.legName = legName(item.ControlIndex);
      break;
  }
  row.cardTime = OptionalTimeOfDayText(item.CardTime);
  // Three cases: exactly 0 gets a fixed text, -1 means no time and leaves the field empty, and
  // other values are formatted as a span, not as a time of day.
  if (item.CheckTime == 0.0)
    row.checkTime = QStringLiteral("0:00:00");
  else if (item.CheckTime != -1.0)
    row.checkTime = Common::CbasGeneral::FormatTimeSpan(item.CheckTime);
  row.checkHour = OptionalTimeOfDayText(item.CheckHour);
  return row;
}

}  // namespace

// Shared with AnalysisXmlWriter, so a change to these attributes shows in both kinds of competitor
// element. The list element is created before the class is checked; a runner without a class would
// get an empty list, though both callers ask for the class first.
void AddRunnerIntermediatePoints(const XmlElement& parent, const clsRunnerData& runner) {
  const XmlElement list = parent.AppendElement(QStringLiteral("intermediate-point-list"));
  const clsClassData* classData = runner.ClassData();
  if (!classData) return;
  const auto& interLists = classData->IntermediateTimeListTable();
  for (int index = 1; index <= interLists.Count(); ++index) {
    const clsInterPointData* point = interLists.Item(index)->IntermediatePointData();
    // The "index" attribute is the position in the class's list, while rank and time are looked up
    // by the point's own index; the two need not be equal. An entry without a point is looked up
    // with index 0 and gets an empty object id.
    const int pointIndex = point ? point->PointIndex() : 0;
    list.AppendElement(QStringLiteral("intermediate-point"))
        .SetAttribute(QStringLiteral("index"), QString::number(index))
        .SetAttribute(QStringLiteral("object-id"), point ? point->ObjectId() : QString())
        .SetAttribute(QStringLiteral("rank"), runner.IntermediateRankToString(pointIndex))
        .SetAttribute(QStringLiteral("time"), runner.IntermediateRecordTimeToString(pointIndex));
  }
}

// Appends a complete element under the given parent. Runners lacking a class, course, team or lap
// data are accepted; the parts that depend on them are left out or stay empty.
void CompetitorXmlWriter::AddCompetitorNode(const XmlElement& competitors,
                                            const clsRunnerData& runner,
                                            const CompetitorNodeOptions& options) const {
  const XmlElement element = competitors.AppendElement(QStringLiteral("competitor"));
  element.SetAttribute(QStringLiteral("object-id"), runner.ObjectId());
  AddResultNodes(element, runner, options);
  AddPersonNodes(element, runner, options);

  if (const clsClassData* classData = runner.ClassData()) {
    const XmlElement classElement = element.AppendElement(QStringLiteral("class"));
    classElement.SetAttribute(QStringLiteral("object-id"), classData->ObjectId());
    // Names are optional in the class, course and category elements alike; the object id is always
    // there to identify the group.
    if (options.WriteGroupNames)
      classElement.SetAttribute(QStringLiteral("name"), classData->ClassName());
    classElement.SetAttribute(QStringLiteral("rank"), runner.RankToString());
    if (options.GrossTime)
      classElement.SetAttribute(QStringLiteral("rank-in-gross"), runner.RankInGrossToString());
    if (runner.NotCompeteFlag())
      classElement.SetAttribute(QStringLiteral("not-compete"), QStringLiteral("true"));
  }
  // Owns the lap data for the rest of the method; null when the runner has no course or no lap
  // data exists. The card step gets a plain pointer and must not keep it beyond the call.
  const std::unique_ptr<clsLapData> laps = AddCourseNode(element, runner, options);
  AddCategoriesNode(element, runner, options);
  AddCardNode(element, runner, laps.get(), options.PenacheckData);
  if (runner.ClassData()) AddRunnerIntermediatePoints(element, runner);
  AddTimingNodes(element, runner);
  element.AppendElement(QStringLiteral("basic-result"), runner.BasicResult());
  if (const clsRelayTeamData* team = runner.RelayTeamData())
    element.AppendElement(QStringLiteral("relay-team"))
        .SetAttribute(QStringLiteral("object-id"), team->ObjectId())
        .SetAttribute(QStringLiteral("leg-index"), QString::number(runner.RelayOrder()));
  // Check details need both the option and the lap data, so a missing list can mean either that it
  // was not asked for or that the runner has no laps to check.
  if (options.PenacheckData && laps) {
    element.AppendElement(QStringLiteral("disq-info"), laps->DisqDetail());
    AddCheckDetailList(element, runner, *laps);
  }
  // Team links are written only when a team source is set and holds data; a runner may get several
  // elements, one for each related team id.
  if (teams_ && teams_->IsDataExists())
    for (const QString& teamId : teams_->RelatedTeamObjectIds(runner))
      element.AppendElement(QStringLiteral("team"))
          .SetAttribute(QStringLiteral("object-id"), teamId);
}

// Writes the times and results. The result and the record time get the same split into hour,
// minute, second and millisecond, but are blanked under different conditions.
void CompetitorXmlWriter::AddResultNodes(const XmlElement& element, const clsRunnerData& runner,
                                         const CompetitorNodeOptions& options) const {
  element.AppendElement(QStringLiteral("start-number"), runner.StartNumberToString(kNumberPattern));
  element.AppendElement(QStringLiteral("start-time"), runner.StartTimeToString(kTimePattern));
  element.AppendElement(QStringLiteral("finish-time"), runner.FinishTimeToString(kTimePattern));

  // Zero and negative times both count as no record.
  const bool noRecord = !(runner.RecordTime() > 0);
  const XmlElement result =
      element.AppendElement(QStringLiteral("result"), runner.ResultToString(-1, false));
  // The result of a disqualified or not started runner is not a time, so its parts are empty even
  // where a record time exists. The record time below keeps its parts in that case.
  SetTimeParts(
      result, runner,
      noRecord || runner.DisqualifyFlag() || runner.Status() == OrvikRunnerStatus::orsNotStart);
  const XmlElement record =
      element.AppendElement(QStringLiteral("record-time"), runner.RecordTimeToString(kTimePattern));
  SetTimeParts(record, runner, noRecord);
  // Unlike the hour part, this is the whole length of the run, not reduced to a time of day.
  record.SetAttribute(QStringLiteral("seconds"),
                      noRecord ? QString() : DecimalText(runner.RecordTimeSeconds()));
  // The attribute is present only when true, and never without a record time.
  if (!noRecord && runner.TimeOverFlag())
    record.SetAttribute(QStringLiteral("time-over"), QStringLiteral("true"));

  // Both gross elements are left out together when the option is off, rather than written empty.
  if (options.GrossTime) {
    element.AppendElement(QStringLiteral("gross-record-time"),
                          runner.GrossRecordTimeToString(kTimePattern));
    element.AppendElement(QStringLiteral("gross-result"), GrossResultText(runner));
  }
  // Without a points table there is no element; with a table that lacks this runner there is an
  // empty one. A reader can so tell "not computed" from "no points", and a stored 0 is still
  // written as a number.
  if (options.RacePoints) {
    const auto found = options.RacePoints->constFind(runner.ObjectId());
    element.AppendElement(QStringLiteral("race-points"),
                          found == options.RacePoints->cend() ? QString() : DecimalText(*found));
  }
}

// Writes names, club, country, ids, status, option fields and group members. Most elements are
// written even when their text is empty, which keeps the layout the same from runner to runner.
void CompetitorXmlWriter::AddPersonNodes(const XmlElement& element, const clsRunnerData& runner,
                                         const CompetitorNodeOptions& options) const {
  // The name table is fetched only when country ids are wanted and a source for it is set;
  // otherwise the pointer is null and the lines below must allow for that.
  const clsLocalNameData* names = options.ExportCountryId && localNames_ ? localNames_() : nullptr;
  element.AppendElement(QStringLiteral("name"), runner.RunnerName());
  element.AppendElement(QStringLiteral("name-1"), runner.RunnerName1());
  element.AppendElement(QStringLiteral("name-2"), runner.RunnerName2());
  element.AppendElement(QStringLiteral("club"), runner.ClubName());
  element.AppendElement(QStringLiteral("club-1"), runner.ClubName1());
  element.AppendElement(QStringLiteral("club-2"), runner.ClubName2());
  const QString countryId = options.ExportCountryId ? CountryIdOf(names, runner) : QString();
  // Without the id option the runner's own country name is used. With it, the name is looked up
  // from the id so that both agree, and without a name table both are empty.
  element.AppendElement(QStringLiteral("country"), !options.ExportCountryId ? runner.CountryName()
                                                   : names ? names->GetCountryName(countryId)
                                                           : QString());
  element.AppendElement(QStringLiteral("country-1"), runner.CountryName1());
  element.AppendElement(QStringLiteral("country-2"), runner.CountryName2());
  if (options.ExportCountryId) element.AppendElement(QStringLiteral("country-id"), countryId);
  element.AppendElement(QStringLiteral("memo"), runner.Memo());
  element.AppendElement(QStringLiteral("phone"), runner.PhoneNumber());
  element.AppendElement(QStringLiteral("competitor-id"), runner.CompetitorId());
  element.AppendElement(QStringLiteral("competitor-id-2"), runner.CompetitorId2());
  element.AppendElement(QStringLiteral("competitor-id-3"), runner.CompetitorId3());
  element.AppendElement(QStringLiteral("age"), runner.AgeToString(kNumberPattern));
  element.AppendElement(QStringLiteral("sex"),
                        runner.SexToString(QStringLiteral("m"), QStringLiteral("f")));
  // One of the few personal elements left out when empty.
  if (!runner.MultiDayEntryId().isEmpty())
    element.AppendElement(QStringLiteral("multi-day-entry-id"), runner.MultiDayEntryId());
  const XmlElement status = element.AppendElement(QStringLiteral("status"), runner.StatusToString());
  status.SetAttribute(QStringLiteral("type"), runner.StatusToAlphabetString());
  // The mark beside the result where the lists on screen show one.
  if (const QString mark = StatusMark(runner); !mark.isEmpty())
    status.SetAttribute(QStringLiteral("mark"), mark);

  const XmlElement fields = element.AppendElement(QStringLiteral("option-fields"));
  // Walks the fields defined for the event, not those filled in for the runner, so each competitor
  // lists the same fields in the same order.
  for (const QString& field : *dataSystem_.MainDataObject()->RunnerDataOptionFieldTable())
    fields.AppendElement(QStringLiteral("field"))
        .SetAttribute(QStringLiteral("name"), field)
        .SetAttribute(QStringLiteral("value"), runner.OptionValue(field));

  const XmlElement members =
      AppendList(element, QStringLiteral("group-members"), runner.GroupMemberCount());
  // Members are numbered from 1, and the same number is written as the index.
  for (int index = 1; index <= runner.GroupMemberCount(); ++index)
    members.AppendElement(QStringLiteral("group-member"), runner.GroupMemberName(index))
        .SetAttribute(QStringLiteral("index"), QString::number(index));
}

// Writes the course with its laps and returns the lap data for the later steps. Ownership passes
// to the caller.
std::unique_ptr<clsLapData> CompetitorXmlWriter::AddCourseNode(
    const XmlElement& element, const clsRunnerData& runner,
    const CompetitorNodeOptions& options) const {
  const clsCourseData* course = runner.CourseData();
  // Without a course the lap data is not even loaded, so the card and check steps get none either.
  if (!course) return nullptr;
  const XmlElement courseElement = element.AppendElement(QStringLiteral("course"));
  courseElement.SetAttribute(QStringLiteral("object-id"), course->ObjectId());
  if (options.WriteGroupNames)
    courseElement.SetAttribute(QStringLiteral("name"), course->CourseName());
  courseElement.SetAttribute(QStringLiteral("rank"), runner.RankInCourseToString());

  std::unique_ptr<clsLapData> laps = dataSystem_.LapData(runner.ObjectId(), false);
  // Lap data with no laps is still returned, not dropped: it can carry a card and punches that
  // AddCardNode writes.
  if (!laps || laps->LapCount() <= 0) return laps;
  const int lapCount = laps->LapCount();
  const XmlElement lapList = AppendList(courseElement, QStringLiteral("laps"), lapCount);
  // Running total in days, like the lap times themselves.
  double elapsed = 0.0;
  for (int lap = 1; lap <= lapCount; ++lap) {
    const QString text = laps->LapTimeToString(lap, kTimePattern, QStringLiteral("-"),
                                               QStringLiteral("+"), QStringLiteral("X"));
    // A lap without a positive time shows its mark in the elapsed column too and adds nothing to
    // the total. Laps of 5 minutes, missing and 7 minutes give 5 minutes, the mark and 12 minutes.
    QString elapse = text;
    if (laps->LapTime(lap) > 0) {
      elapsed += laps->LapTime(lap);
      elapse = Common::CbasGeneral::FormatTimeOverDay(elapsed, kTimePattern);
    }
    const XmlElement lapElement = lapList.AppendElement(QStringLiteral("lap"), text);
    // Each lap is labelled with the unit that ends it. The last one ends at the finish, which has
    // its own code on the course; lap 1 ends at control 1.
    lapElement.SetAttribute(QStringLiteral("index"), QString::number(lap))
        .SetAttribute(QStringLiteral("type"), laps->LapTimeTypeToString(lap))
        .SetAttribute(QStringLiteral("code"), lap == lapCount ? course->FinishUnitCodeToString()
                                                              : course->UnitCodeToString(lap))
        .SetAttribute(QStringLiteral("elapse"), elapse);
    // Written for every lap of a course that allows untimed legs and for none of any other course.
    if (course->AllowNoTimingLeg())
      lapElement.SetAttribute(QStringLiteral("exclusion"), FlagText(course->NoTimingLeg(lap)));
  }
  return laps;
}

// A runner can be in several categories, each with a rank of its own, so ranks are asked for by
// the category's position and not by its id.
void CompetitorXmlWriter::AddCategoriesNode(const XmlElement& element, const clsRunnerData& runner,
                                            const CompetitorNodeOptions& options) {
  const int count = runner.CategoryDataCount();
  const XmlElement categories = AppendList(element, QStringLiteral("categories"), count);
  for (int index = 1; index <= count; ++index) {
    const clsCategoryData* category = runner.CategoryData(index);
    // An empty position is skipped but keeps its number, so the indexes may have gaps: with
    // position 2 empty, the list shows 1 and 3. The count given to the list includes the skipped
    // ones.
    if (!category) continue;
    const XmlElement item = categories.AppendElement(QStringLiteral("category"));
    item.SetAttribute(QStringLiteral("index"), QString::number(index))
        .SetAttribute(QStringLiteral("object-id"), category->ObjectId())
        .SetAttribute(QStringLiteral("rank"), runner.RankInCategoryToString(index))
        .SetAttribute(QStringLiteral("rank-fix"), FlagText(runner.RankFixFlagInCategory(index)));
    if (options.GrossTime)
      item.SetAttribute(QStringLiteral("rank-in-gross"), runner.RankInCategoryGrossToString(index));
    if (options.WriteGroupNames)
      item.SetAttribute(QStringLiteral("name"), category->CategoryName());
  }
}

// Writes what the runner's entry says about the card first, then what was read from the card. The
// lap data may be null and is only borrowed.
void CompetitorXmlWriter::AddCardNode(const XmlElement& element, const clsRunnerData& runner,
                                      const clsLapData* laps, bool penacheckData) {
  const XmlElement card = element.AppendElement(QStringLiteral("card"));
  card.AppendElement(QStringLiteral("number"), runner.CardNumberToString(kNumberPattern));
  // Further card numbers are named after their slot, "number-2" to "number-5". A slot holding 0 is
  // left out without moving the others, so "number-4" may follow "number-2".
  for (int slot = 2; slot <= 5; ++slot)
    if (runner.CardNumberAt(slot) != 0)
      card.AppendElement(QStringLiteral("number-%1").arg(slot),
                         QString::number(runner.CardNumberAt(slot)));
  card.AppendElement(QStringLiteral("memo"), runner.CardMemo());
  // No lap data means that no reading is available; the card then has just its numbers and memo.
  if (!laps) return;

  const auto emitCard = laps->EmitCardData();
  const auto siCard = laps->SICardData();
  // The Emit card is tested first and wins if both are present; the punch texts below follow the
  // same order, so type and times always match.
  if (emitCard) {
    card.AppendElement(QStringLiteral("type"), QStringLiteral("emit"));
    const XmlElement emitElement = card.AppendElement(QStringLiteral("emit"));
    emitElement.AppendElement(QStringLiteral("card-number"),
                              emitCard->CardNumberToString(kNumberPattern));
    emitElement.AppendElement(QStringLiteral("activate-time"),
                              TimeOfDayText(emitCard->ActivateTime()));
    emitElement.AppendElement(QStringLiteral("reading-time"), TimeOfDayText(emitCard->ReadDate()));
    // The product info and display texts are extra detail, written only when check data is asked
    // for.
    if (penacheckData) {
      emitElement.AppendElement(QStringLiteral("product-info"), emitCard->ProductInfo());
      emitElement.AppendElement(QStringLiteral("display"), emitCard->AllDisplay());
    }
  } else if (siCard) {
    card.AppendElement(QStringLiteral("type"), QStringLiteral("si"));
    const XmlElement siElement = card.AppendElement(QStringLiteral("si"));
    siElement.AppendElement(QStringLiteral("card-number"),
                            siCard->CardNumberToString(kNumberPattern));
    // The checker can be absent even with an SI card; the check time is then an empty element, the
    // same as for a time of -1.
    const clsSIChecker* check = laps->SIChecker();
    siElement.AppendElement(QStringLiteral("check-time"),
                            check ? OptionalTimeOfDayText(check->CheckTime()) : QString());
    siElement.AppendElement(QStringLiteral("start-time"),
                            OptionalTimeOfDayText(siCard->StartTime()));
    siElement.AppendElement(QStringLiteral("finish-time"),
                            OptionalTimeOfDayText(siCard->FinishTime()));
    siElement.AppendElement(QStringLiteral("reading-time"), TimeOfDayText(siCard->ReadDate()));
  }
  // Reached for any lap data, so punches are listed even when neither card type is present; they
  // then have codes but no time text.
  const int punchCount = laps->PunchCount();
  if (punchCount <= 0) return;
  const XmlElement punches = AppendList(card, QStringLiteral("punches"), punchCount);
  for (int punch = 1; punch <= punchCount; ++punch) {
    // The two systems use different sources: an Emit card gives the punch's unit time, an SI card
    // its unit hour.
    const QString text = emitCard ? laps->PunchUnitTimeToString(punch, kTimePattern)
                         : siCard ? laps->PunchUnitHourToString(punch, kTimePattern)
                                  : QString();
    punches.AppendElement(QStringLiteral("punch"), text)
        .SetAttribute(QStringLiteral("index"), QString::number(punch))
        .SetAttribute(QStringLiteral("code"), laps->PunchUnitCodeToString(punch))
        .SetAttribute(QStringLiteral("control-index"), laps->PunchControlIndexToString(punch));
  }
}

// Writes the finish time, record time and check result of four timing sources side by side,
// whichever of them produced the final result.
void CompetitorXmlWriter::AddTimingNodes(const XmlElement& element, const clsRunnerData& runner) {
  // Returns the new element so that a caller can append the one value its source has beyond the
  // common three.
  const auto timing = [&](const char* name, const QString& finish, const QString& record,
                          const QString& result) {
    const XmlElement source = element.AppendElement(QString::fromLatin1(name));
    source.AppendElement(QStringLiteral("finish-time"), finish);
    source.AppendElement(QStringLiteral("record-time"), record);
    source.AppendElement(QStringLiteral("check-result"), result);
    return source;
  };
  const XmlElement primary =
      timing("primary-timing", runner.PrimaryFinishTimeToString(kTimePattern),
             runner.PrimaryRecordTimeToString(kTimePattern), runner.PrimaryResult());
  // An exclusion time of zero is left out, for the primary and the secondary source alike.
  if (runner.PrimaryExclusionTime() != 0)
    primary.AppendElement(QStringLiteral("exclusion-time"),
                          runner.PrimaryExclusionTimeToString(kTimePattern));
  const XmlElement secondary =
      timing("secondary-timing", runner.SecondaryFinishTimeToString(kTimePattern),
             runner.SecondaryRecordTimeToString(kTimePattern), runner.SecondaryResult());
  if (runner.SecondaryExclusionTime() != 0)
    secondary.AppendElement(QStringLiteral("exclusion-time"),
                            runner.SecondaryExclusionTimeToString(kTimePattern));
  // The penalty time is appended without a condition, so it is there for every runner, unlike the
  // exclusion times above.
  timing("compulsory-timing", runner.CompulsoryFinishTimeToString(kTimePattern),
         runner.CompulsoryRecordTimeToString(kTimePattern), runner.CompulsoryResult())
      .AppendElement(QStringLiteral("penalty-time"), runner.PenaltyTimeToString(kTimePattern, 0));
  timing("backup-timing", runner.BackupFinishTimeToString(kTimePattern),
         runner.BackupRecordTimeToString(kTimePattern), runner.BackupResult());
}

// Lists the check of each punch in running order, framed by a start and a finish row. Those two
// are made here only when the course doesn't take them from punches. With both made and 3 items
// between them, the rows are numbered 1 to 5.
void CompetitorXmlWriter::AddCheckDetailList(const XmlElement& element, const clsRunnerData& runner,
                                             const clsLapData& laps) {
  const XmlElement list = element.AppendElement(QStringLiteral("check-detail-list"));
  const auto items = laps.CheckDetail();
  const clsCourseData* course = runner.CourseData();
  // The list element already exists at this point, so a runner without check items or a course
  // gets an empty list.
  if (!items || !course) return;
  int index = 0;
  // With a lift-up start no row is made here, because the start can then come from the items,
  // where control index -1 gives the "S" row. Adding one as well would show the start twice.
  if (!course->IsLiftUpStart()) {
    CheckRow start;
    start.controlIndex = QStringLiteral("S");
    start.lapTime = QStringLiteral("0:00:00");
    start.checkTime = QStringLiteral("0:00:00");
    // The runner's start time is the clock time of this row, as no punch supplies one; punch code
    // and card time stay empty.
    start.checkHour = TimeOfDayText(runner.StartTime());
    AppendCheckRow(list, index, start);
  }
  for (const clsCheckDetailItem& item : *items)
    AppendCheckRow(list, index, RowOfItem(item, laps, *course));
  // The counterpart for the finish: where it is punched, the items can supply the "F" row through
  // control index -2. Otherwise the row is built from the runner's own record and finish times,
  // with the last lap as its leg.
  if (!course->IsPunchingFinish()) {
    CheckRow finish;
    finish.controlIndex = QStringLiteral("F");
    finish.lapTime = CheckLapText(laps, laps.LapCount());
    finish.checkTime = runner.RecordTimeToString(kTimePattern);
    finish.checkHour = runner.FinishTimeToString(kTimePattern);
    AppendCheckRow(list, index, finish);
  }
}

}  // namespace OrvikClient2
