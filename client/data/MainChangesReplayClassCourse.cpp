// Class and course edits. The control setting of a course has fixed bounds,
// so a control record is read and checked whole before the course is
// cleared: a record the course cannot hold leaves it as it was.
#include "client/base/clsFieldParser.h"
#include "client/data/MainChangesReplayRecord.h"
#include "client/data/basTableFile.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsResultList.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::MainChangesReplayParts {
namespace {

using Common::CbasGeneral::kOneSecond;

[[noreturn]] void RefuseBeyondCourse(const QString& courseId) {
  throw Platform::RuntimeError(
      Platform::ErrorCode::SubscriptOutOfRange,
      Common::basCommonFunction::GetResourceText(QStringLiteral("RES_REPLAY_BEYOND_COURSE")) +
          QLatin1Char(' ') + courseId);
}

void FileAll(const QList<clsRunnerData*>& runners, bool remove) {
  for (clsRunnerData* runner : runners) runner->CheckStatus(remove);
}

// After a failure: every runner that can be filed is, whatever another does.
void FileAllQuietly(const QList<clsRunnerData*>& runners, bool remove) {
  for (clsRunnerData* runner : runners) {
    try {
      runner->CheckStatus(remove);
    } catch (...) {
      // The first failure is the one the journal reports.
    }
  }
}

void ClassCourseEdit(const ReplayRecord& record) {
  clsClassData* classData = record.Class();
  if (!classData) return;
  const auto course = record.SharedCourse(record.Text(5));
  const auto oldCourse = record.SharedCourse(
      classData->CourseData() ? classData->CourseData()->ObjectId() : QString());
  // Each status check takes its runner out of the class's table: walk a copy.
  QList<clsRunnerData*> runners;
  for (clsRunnerData* runner : classData->RunnerTable()) runners << runner;
  for (clsRunnerData* runner : runners) record.Check(*runner);
  // A runner that cannot be filed under the new course puts the class and
  // all its runners back as they were; taking out a runner already out
  // changes nothing.
  try {
    FileAll(runners, true);
    classData->setCourseData(course);
    FileAll(runners, false);
  } catch (...) {
    FileAllQuietly(runners, true);
    classData->setCourseData(oldCourse);
    FileAllQuietly(runners, false);
    throw;
  }
  record.Done();
}

// The frame of the class and course edits: an unknown target warns and
// changes nothing; Edit reads what it needs before it sets anything.
template <class Edit>
void EditClass(const ReplayRecord& record, const Edit& edit) {
  clsClassData* classData = record.Class();
  if (!classData) return;
  edit(*classData);
  record.Done();
}

template <class Edit>
void EditCourse(const ReplayRecord& record, const Edit& edit) {
  clsCourseData* course = record.Course();
  if (!course) return;
  edit(*course);
  record.Done();
}

void ClassCountEdit(const ReplayRecord& record) {
  EditClass(record, [&](clsClassData& classData) {
    const int32_t prizeCount = record.Number(5), qualifyCount = record.Number(6);
    record.Event(odetClassPrizeQualChanged, classData.ObjectId());
    classData.setPrizeCount(prizeCount);
    classData.setQualifyCount(qualifyCount);
  });
}

void ClassLimitEdit(const ReplayRecord& record) {
  EditClass(record, [&](clsClassData& classData) {
    const int32_t percent = record.Number(6);
    classData.setLimitTime(record.Time(5, kNoTime));
    classData.setLimitPercent(percent);
    classData.setLimitRoundType(clsFieldParser().RoundType(record.Text(7)));
    classData.setLimitRoundUnit(record.Time(8, kOneSecond));
    classData.setFinishTimeLimit(record.Time(9, kNoTime));
    classData.setResultListRefreshedFlag(true);
    clsResultList& results = classData.ResultList();
    const int count = results.Count();
    for (int position = 1; position <= count; ++position)
      if (clsRunnerData* runner = results.RunnerData(position)) runner->CheckStatus(false);
    if (record.main.RankTimeOverLower()) results.Resort();
    emit record.main.ClassLimitChanged(classData);
  });
}

void ClassWinningEdit(const ReplayRecord& record) {
  EditClass(record, [&](clsClassData& classData) { classData.setWinningTime(record.Time(5, 0.0)); });
}

// File, short and leg names are written with their commas escaped and read
// back as the table loaders read them.
void ClassFileNameEdit(const ReplayRecord& record) {
  EditClass(record,
            [&](clsClassData& classData) { classData.setGivenFileName(record.FreeText(5)); });
}

void CourseFileNameEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) { course.setGivenFileName(record.FreeText(5)); });
}

void CourseShortNameEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) { course.setGivenShortName(record.FreeText(5)); });
}

void CourseLengthEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) {
    const int32_t length = record.Number(5), climb = record.Number(6);
    course.setCourseLength(length);
    course.setCourseClimb(climb);
  });
}

void CourseMethodTypeEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) { course.setIsFreePoint(record.Flag(5)); });
}

// The codes of one unit-code text: "/", blanks and "-" all separate, and an
// empty piece between two separators is code 0. "F" is the finish unit where
// the finish allows it.
QList<int32_t> UnitCodes(const ReplayRecord& record, int item, bool finish,
                         const QString& courseId) {
  QString text = record.Text(item);
  QList<int32_t> codes;
  if (text.isEmpty()) return codes;
  text.replace(QLatin1Char('/'), QLatin1Char(','))
      .replace(QLatin1Char(' '), QLatin1Char(','))
      .replace(QLatin1Char('-'), QLatin1Char(','));
  const QStringList pieces = text.split(QLatin1Char(','));
  if (pieces.size() > clsCourseData::kMaxCodeKinds) RefuseBeyondCourse(courseId);
  for (const QString& rawPiece : pieces) {
    const QString piece = rawPiece.trimmed();
    if (finish && piece == QLatin1String("F")) {
      codes << clsCourseData::kFinishUnit;
      continue;
    }
    const auto code = basTableFile::WholeNumber(piece);
    if (!code) RefuseBeyondCourse(courseId);
    codes << *code;
  }
  return codes;
}

void ApplyControlEdit(const ReplayRecord& record, clsCourseData* course) {
  const QString courseId = course->ObjectId();
  const int controlCount = record.Bound() - 7;
  if (controlCount < 0 || controlCount > clsCourseData::kMaxControls) RefuseBeyondCourse(courseId);
  const bool liftUpStart = record.Flag(5);
  const QList<int32_t> finishCodes =
      record.Flag(6) ? UnitCodes(record, 7, true, courseId) : QList<int32_t>();
  QList<QList<int32_t>> controlCodes;
  for (int item = 8; item <= record.Bound(); ++item)
    controlCodes << UnitCodes(record, item, false, courseId);

  course->ClearControlSetting();
  course->setControlCount(controlCount);
  course->setIsLiftUpStart(liftUpStart);
  for (int k = 1; k <= finishCodes.size(); ++k) course->setFinishUnitCode(k, finishCodes[k - 1]);
  course->setFinishUnitCodeKind(static_cast<int>(finishCodes.size()));
  for (int control = 1; control <= controlCount; ++control) {
    const QList<int32_t>& codes = controlCodes[control - 1];
    for (int k = 1; k <= codes.size(); ++k) course->setUnitCode(control, k, codes[k - 1]);
    course->setUnitCodeKind(control, static_cast<int>(codes.size()));
  }
}

void CourseControlEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) { ApplyControlEdit(record, &course); });
}

// The legs of a course run to each control and then to the finish; a leg
// record is read against the course's present control count.
int LegCountChecked(const ReplayRecord& record, const clsCourseData& course) {
  const int legCount = course.ControlCount() + 1;
  if (record.Bound() - 4 > legCount) RefuseBeyondCourse(course.ObjectId());
  return legCount;
}

void CourseNoTimingLegEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) {
    QList<bool> legs(LegCountChecked(record, course), false);
    for (int item = 5; item <= record.Bound(); ++item) legs[item - 5] = record.Flag(item);
    course.SetNoTimingLeg(legs);
  });
}

void CourseLegNameEdit(const ReplayRecord& record) {
  EditCourse(record, [&](clsCourseData& course) {
    QStringList names;
    for (int leg = LegCountChecked(record, course); leg > 0; --leg) names << QString();
    for (int item = 5; item <= record.Bound(); ++item) names[item - 5] = record.FreeText(item);
    course.SetLegName(names);
  });
}

}  // namespace

void AddClassCourseHandlers(HandlerTable& handlers) {
  handlers.insert(QStringLiteral("CLASS_COURSE_EDIT"), ClassCourseEdit);
  handlers.insert(QStringLiteral("CLASS_COUNT_EDIT"), ClassCountEdit);
  handlers.insert(QStringLiteral("CLASS_LIMIT_EDIT"), ClassLimitEdit);
  handlers.insert(QStringLiteral("CLASS_WINNING_EDIT"), ClassWinningEdit);
  handlers.insert(QStringLiteral("CLASS_FILE_NAME_EDIT"), ClassFileNameEdit);
  handlers.insert(QStringLiteral("COURSE_FILE_NAME_EDIT"), CourseFileNameEdit);
  handlers.insert(QStringLiteral("COURSE_SHORT_NAME_EDIT"), CourseShortNameEdit);
  handlers.insert(QStringLiteral("COURSE_LENGTH_EDIT"), CourseLengthEdit);
  handlers.insert(QStringLiteral("COURSE_METHOD_TYPE_EDIT"), CourseMethodTypeEdit);
  handlers.insert(QStringLiteral("COURSE_CONTROL_EDIT"), CourseControlEdit);
  handlers.insert(QStringLiteral("COURSE_NO_TIMING_LEG_EDIT"), CourseNoTimingLegEdit);
  handlers.insert(QStringLiteral("COURSE_LEG_NAME_EDIT"), CourseLegNameEdit);
}

}  // namespace OrvikClient2::MainChangesReplayParts
