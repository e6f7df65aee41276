#include "client/multiday/clsMultiDayParsed.h"

#include <QHash>
#include <exception>
#include <optional>

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/MultiDayNumbers.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEntryEvCtegry.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

using Platform::XmlNode;
using MultiDayNumbers::NumberOf;
using MultiDayNumbers::WholeNumberOf;

namespace {

const QString kXmlTrue = QStringLiteral("true");

QString AttributeText(const XmlNode& node, const QString& name) {
  return node.Attribute(name, QString());
}

// The text of the last child element of that name; empty without one.
QString LastChildText(const XmlNode& node, const QString& name) {
  QString text;
  for (const XmlNode& child : node.ChildElements())
    if (child.LocalName() == name) text = child.Text();
  return text;
}

// The children of `node` named `childName`, each read by `read`.
template <class Read>
void ForEachChild(const XmlNode& node, const QString& childName, Read read) {
  for (const XmlNode& child : node.ChildElements())
    if (child.LocalName() == childName) read(child);
}

OrvikRunnerSex SexOf(const QString& text) {
  if (text == QLatin1String("m")) return OrvikRunnerSex::Male;
  if (text == QLatin1String("f")) return OrvikRunnerSex::Female;
  return OrvikRunnerSex::None;
}

OrvikRunnerStatus StatusOf(const QString& alphabetStatus) {
  if (alphabetStatus == QLatin1String("not start")) return OrvikRunnerStatus::orsNotStart;
  if (alphabetStatus == QLatin1String("not finish")) return OrvikRunnerStatus::orsNotFinish;
  return OrvikRunnerStatus::orsFinish;
}

// The stage's class, course and runner lists.
void ReadClassList(const XmlNode& node, clsMultiDayEventData& stage) {
  ForEachChild(node, QStringLiteral("class"), [&](const XmlNode& child) {
    auto eventClass = std::make_shared<clsManagerClass>();
    eventClass->setClassName(LastChildText(child, QStringLiteral("name")));
    stage.ClassTable()->Add(eventClass, eventClass->ClassName());
  });
}

void ReadCourseList(const XmlNode& node, clsMultiDayEventData& stage) {
  ForEachChild(node, QStringLiteral("course"), [&](const XmlNode& child) {
    auto course = std::make_shared<clsManagerCourse>();
    course->setCourseName(LastChildText(child, QStringLiteral("name")));
    stage.CourseTable()->Add(course, course->CourseName());
  });
}

void ReadRunnerList(const XmlNode& node, clsMultiDayEventData& stage) {
  ForEachChild(node, QStringLiteral("competitor"), [&](const XmlNode& child) {
    auto runner = std::make_shared<clsManagerRunner>();
    runner->setStartNumber(WholeNumberOf(LastChildText(child, QStringLiteral("start-number"))));
    stage.RunnerTable()->Add(runner, QString::number(runner->StartNumber()));
  });
}

// A text of an entry's stage result. A character reference can put a TAB
// or a line break into an attribute: refused here, as the result's one-line
// form could not hold it.
QString ResultText(const XmlNode& node, const QString& name, const clsMultiDayEntryData& entry) {
  const QString text = AttributeText(node, name);
  if (!clsMultiDayEventResult::IsWritableText(text))
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("The result of entry %1 holds a tab, a line break or a delimiter in \"%2\"")
            .arg(entry.EntryId(), name));
  return text;
}

// One "event" of an entry: its result, when it has one, and its entry data.
void ReadEntryStage(const XmlNode& node, clsMultiDayEntryData& entry) {
  const QString stageId = ResultText(node, QStringLiteral("event-id"), entry);
  auto result = std::make_shared<clsMultiDayEventResult>();
  result->setMultiDayEntryId(entry.EntryId());
  result->setMultiDayEventId(stageId);
  result->setRank(WholeNumberOf(AttributeText(node, QStringLiteral("rank"))));
  result->setStartNumber(WholeNumberOf(AttributeText(node, QStringLiteral("start-number"))));
  result->setClassName(ResultText(node, QStringLiteral("class-name"), entry));
  result->setCardNumber(WholeNumberOf(AttributeText(node, QStringLiteral("card-number"))));
  result->setAlphabetStatus(ResultText(node, QStringLiteral("status"), entry));
  result->setRacePoint(NumberOf(AttributeText(node, QStringLiteral("race-point"))));
  result->setResult(ResultText(node, QStringLiteral("result"), entry));
  result->setStatus(StatusOf(result->AlphabetStatus()));
  result->setIsScore(node.Attribute(QStringLiteral("score-o"), QStringLiteral("false")) ==
                     kXmlTrue);
  if (result->IsScore()) {
    result->setScorePoint(NumberOf(AttributeText(node, QStringLiteral("score-point"))));
    result->setRecordTime(ResultText(node, QStringLiteral("record-time"), entry));
  }
  if (!result->Result().isEmpty() || !result->AlphabetStatus().isEmpty())
    entry.setEventResult(stageId, result);

  if (AttributeText(node, QStringLiteral("entry")) != kXmlTrue) return;
  entry.EventEntryTable().Add(true, stageId);
  const QString startNumber = AttributeText(node, QStringLiteral("entry-start-number"));
  if (!startNumber.isEmpty()) entry.EventStartNumberTable().Add(NumberOf(startNumber), stageId);
  const QString className = AttributeText(node, QStringLiteral("entry-class-name"));
  if (!className.isEmpty()) entry.EventClassNameTable().Add(className, stageId);
  const QString courseName = AttributeText(node, QStringLiteral("entry-course-name"));
  if (!courseName.isEmpty()) entry.EventCourseNameTable().Add(courseName, stageId);
  const QString startTime = AttributeText(node, QStringLiteral("entry-start-time"));
  if (!startTime.isEmpty())
    entry.EventStartTimeTable().Add(
        Common::CbasGeneral::TextToTime(Common::CbasGeneral::ToHalfWidth(startTime), false, true,
                                        0.0),
        stageId);
  const QString categoryCount =
      node.Attribute(QStringLiteral("entry-category-count"), QStringLiteral("0"));
  if (NumberOf(categoryCount) > 0) {
    auto categories = std::make_shared<clsMultiDayEntryEvCtegry>();
    // The record refuses a count it cannot hold before any name is read.
    categories->setCategoryCount(WholeNumberOf(categoryCount));
    for (int index = 1; index <= categories->CategoryCount(); ++index)
      categories->setCategoryName(
          index, AttributeText(node, QStringLiteral("entry-category-") + QString::number(index)));
    entry.EventCategoryTable().Add(categories, stageId);
  }
}

}  // namespace

clsMultiDayParsed::clsMultiDayParsed() {
  Clear();
}

clsMultiDayParsed::~clsMultiDayParsed() = default;

void clsMultiDayParsed::Clear() {
  multiDayEventName_.clear();
  thisMultiDayEventId_.clear();
  method_ = std::make_shared<clsMultiDayRsltClcMethd>();
  stages_ = std::make_shared<MultiDayEventTable>();
  entries_ = std::make_shared<MultiDayEntryTable>();
  classes_ = std::make_shared<OrvikClient2::MultiDayClassTable>();
  error_ = ReadError();
}

template <class CopyStage, class CopyEntry>
std::unique_ptr<clsMultiDayParsed> clsMultiDayParsed::CopyWith(CopyStage copyStage,
                                                               CopyEntry copyEntry) const {
  auto copy = std::make_unique<clsMultiDayParsed>();
  copy->multiDayEventName_ = multiDayEventName_;
  copy->thisMultiDayEventId_ = thisMultiDayEventId_;
  copy->error_ = error_;
  *copy->method_ = *method_;
  for (int position = 1; position <= stages_->Count(); ++position)
    copy->stages_->Add(copyStage(stages_->Item(position)), stages_->KeyAt(position));
  // Each entry is copied once; the class tables hold the same copies.
  QHash<const clsMultiDayEntryData*, std::shared_ptr<clsMultiDayEntryData>> copies;
  copies.reserve(entries_->Count());
  const auto copyOf = [&](const std::shared_ptr<clsMultiDayEntryData>& entry) {
    auto& found = copies[entry.get()];
    if (!found) found = copyEntry(entry);
    return found;
  };
  for (int position = 1; position <= entries_->Count(); ++position)
    copy->entries_->Add(copyOf(entries_->Item(position)), entries_->KeyAt(position));
  for (int position = 1; position <= classes_->Count(); ++position) {
    const clsMultiDayClassData& own = *classes_->Item(position);
    auto multiDayClass = std::make_shared<clsMultiDayClassData>();
    multiDayClass->setClassName(own.ClassName());
    multiDayClass->setPrizeCount(own.PrizeCount());
    const MultiDayEntryTable& entries = own.EntryTable();
    for (int at = 1; at <= entries.Count(); ++at)
      multiDayClass->EntryTable().Add(copyOf(entries.Item(at)), entries.KeyAt(at));
    copy->classes_->Add(multiDayClass, classes_->KeyAt(position));
  }
  return copy;
}

std::unique_ptr<clsMultiDayParsed> clsMultiDayParsed::Copy() const {
  return CopyWith([](const std::shared_ptr<clsMultiDayEventData>& stage) { return stage->Copy(); },
                  [](const std::shared_ptr<clsMultiDayEntryData>& entry) { return entry->Copy(); });
}

std::unique_ptr<clsMultiDayParsed> clsMultiDayParsed::SharingCopy() const {
  return CopyWith([](const std::shared_ptr<clsMultiDayEventData>& stage) { return stage; },
                  [](const std::shared_ptr<clsMultiDayEntryData>& entry) { return entry; });
}

void clsMultiDayParsed::NoteError(const QString& message, int line) {
  if (!error_.message.isEmpty()) return;
  error_.message = message;
  error_.line = line;
}

template <class Reading>
void clsMultiDayParsed::Guarded(const XmlNode& node, Reading reading) {
  XmlNode at = node;
  try {
    reading(at);
  } catch (const Platform::RuntimeError& error) {
    NoteError(error.description(), at.Line());
  } catch (const std::exception& error) {
    NoteError(QString::fromUtf8(error.what()), at.Line());
  }
}

void clsMultiDayParsed::DataSet(const QString& aFileName, qint64 aMaxBytes) {
  Clear();
  int line = 0;
  QString message;
  const auto document =
      Platform::XmlDocument::LoadForeignFile(aFileName, aMaxBytes, &message, &line);
  if (!document) {
    NoteError(message, line);
    return;
  }
  const XmlNode root = document->Root();
  if (root.LocalName() != QLatin1String("orvik")) {
    NoteError(QStringLiteral("Not a multi-day document"), root.Line());
    return;
  }
  ForEachChild(root, QStringLiteral("export"), [&](const XmlNode& exportNode) {
    for (const XmlNode& child : exportNode.ChildElements()) {
      const QString name = child.LocalName();
      if (name == QLatin1String("result-calc"))
        ReadResultCalc(child);
      else if (name == QLatin1String("events") || name == QLatin1String("excluded-events"))
        ReadEvents(child, name == QLatin1String("excluded-events"));
      else if (name == QLatin1String("multi-day-classes"))
        ReadClasses(child);
      else if (name == QLatin1String("multi-day-entries"))
        ReadEntries(child);
    }
  });
}

void clsMultiDayParsed::ReadResultCalc(const XmlNode& node) {
  Guarded(node, [&](XmlNode& at) {
    for (const XmlNode& child : node.ChildElements()) {
      at = child;
      const QString name = child.LocalName();
      const QString text = child.Text();
      if (name == QLatin1String("method"))
        method_->setMethodName(text);
      else if (name == QLatin1String("style"))
        method_->setStyleObjectId(text);
      else if (name == QLatin1String("include-other-class"))
        method_->setIncludeOtherClass(text == kXmlTrue);
      else if (name == QLatin1String("include-race-count"))
        method_->setIncludeRaceCount(text == QLatin1String("all") ? 0 : WholeNumberOf(text));
    }
  });
}

void clsMultiDayParsed::ReadEvents(const XmlNode& node, bool excludedList) {
  if (!excludedList) multiDayEventName_ = AttributeText(node, QStringLiteral("name"));
  Guarded(node, [&](XmlNode& at) {
    ForEachChild(node, QStringLiteral("event"), [&](const XmlNode& child) {
      at = child;
      const QString stageId = AttributeText(child, QStringLiteral("event-id"));
      auto stage = std::make_shared<clsMultiDayEventData>();
      stage->setMultiDayEventId(stageId);
      stage->setMultiDayDisplayName(AttributeText(child, QStringLiteral("display-name")));
      stage->setExcludeFromTotalResults(
          AttributeText(child, QStringLiteral("excluded-from-total-results")) == kXmlTrue);
      stage->setClassTable(std::make_shared<clsMultiDayEventData::ManagerClassTable>());
      stage->setCourseTable(std::make_shared<clsMultiDayEventData::ManagerCourseTable>());
      stage->setRunnerTable(std::make_shared<clsMultiDayEventData::ManagerRunnerTable>());
      if (AttributeText(child, QStringLiteral("selected")) == kXmlTrue)
        thisMultiDayEventId_ = stageId;
      ReadStageDetail(child, *stage);
      stages_->Add(stage, stageId);
    });
  });
}

void clsMultiDayParsed::ReadStageDetail(const XmlNode& node, clsMultiDayEventData& stage) {
  for (const XmlNode& child : node.ChildElements()) {
    const QString name = child.LocalName();
    if (name == QLatin1String("name-1")) {
      stage.setEventName1(child.Text());
    } else if (name == QLatin1String("name-2")) {
      stage.setEventName2(child.Text());
    } else if (name == QLatin1String("terrain")) {
      stage.setTerrainName(child.Text());
    } else if (name == QLatin1String("file-name")) {
      stage.setFileName(child.Text());
    } else if (name == QLatin1String("date")) {
      stage.setEventDate(Common::basCommonFunction::ParseDateTimeText(child.Text(), 0.0));
    } else if (name == QLatin1String("classes")) {
      Guarded(child, [&](XmlNode&) { ReadClassList(child, stage); });
    } else if (name == QLatin1String("courses")) {
      Guarded(child, [&](XmlNode&) { ReadCourseList(child, stage); });
    } else if (name == QLatin1String("competitors")) {
      Guarded(child, [&](XmlNode&) { ReadRunnerList(child, stage); });
    }
  }
}

void clsMultiDayParsed::ReadClasses(const XmlNode& node) {
  Guarded(node, [&](XmlNode& at) {
    ForEachChild(node, QStringLiteral("multi-day-class"), [&](const XmlNode& child) {
      at = child;
      auto multiDayClass = std::make_shared<clsMultiDayClassData>();
      multiDayClass->setClassName(LastChildText(child, QStringLiteral("name")));
      classes_->Add(multiDayClass, multiDayClass->ObjectId());
    });
  });
}

void clsMultiDayParsed::ReadEntries(const XmlNode& node) {
  Guarded(node, [&](XmlNode& at) {
    ForEachChild(node, QStringLiteral("multi-day-entry"), [&](const XmlNode& child) {
      at = child;
      std::shared_ptr<clsMultiDayClassData> entryClass;
      const auto entry = ReadEntry(child, entryClass);
      entries_->Add(entry, entry->ObjectId());
      if (entryClass) entryClass->EntryTable().Add(entry, entry->ObjectId());
    });
  });
}

std::shared_ptr<clsMultiDayEntryData> clsMultiDayParsed::ReadEntry(
    const XmlNode& node, std::shared_ptr<clsMultiDayClassData>& entryClass) {
  auto entry = std::make_shared<clsMultiDayEntryData>();
  for (const XmlNode& child : node.ChildElements()) {
    const QString name = child.LocalName();
    if (name == QLatin1String("entry-id")) {
      entry->setEntryId(child.Text());
    } else if (name == QLatin1String("name-1")) {
      entry->setRunnerName1(child.Text());
    } else if (name == QLatin1String("name-2")) {
      entry->setRunnerName2(child.Text());
    } else if (name == QLatin1String("club-1")) {
      entry->setClubName1(child.Text());
    } else if (name == QLatin1String("club-2")) {
      entry->setClubName2(child.Text());
    } else if (name == QLatin1String("country-1")) {
      entry->setCountryName1(child.Text());
    } else if (name == QLatin1String("country-2")) {
      entry->setCountryName2(child.Text());
    } else if (name == QLatin1String("memo")) {
      entry->setMemo(child.Text());
    } else if (name == QLatin1String("phone")) {
      entry->setPhoneNumber(child.Text());
    } else if (name == QLatin1String("competitor-id")) {
      entry->setCompetitorId(child.Text());
    } else if (name == QLatin1String("age")) {
      entry->setAge(WholeNumberOf(child.Text()));
    } else if (name == QLatin1String("sex")) {
      entry->setSex(SexOf(child.Text()));
    } else if (name == QLatin1String("not-compete")) {
      if (child.Text() == QLatin1String("1")) entry->setNotCompeteFlag(true);
    } else if (name == QLatin1String("group-members")) {
      ForEachChild(child, QStringLiteral("group-member"), [&](const XmlNode& member) {
        entry->setGroupMemberName(WholeNumberOf(AttributeText(member, QStringLiteral("index"))),
                                  member.Text());
      });
    } else if (name == QLatin1String("categories")) {
      ForEachChild(child, QStringLiteral("category"), [&](const XmlNode& category) {
        entry->setCategoryName(WholeNumberOf(AttributeText(category, QStringLiteral("index"))),
                               category.Text());
      });
    } else if (name == QLatin1String("class")) {
      // The classes must stand before the entries for an entry to find its own.
      if (auto found = MultiDayClassData(AttributeText(child, QStringLiteral("object-id")))) {
        entry->setClassName(found->ClassName());
        entryClass = std::move(found);
      }
    } else if (name == QLatin1String("card")) {
      for (const XmlNode& cardChild : child.ChildElements()) {
        if (cardChild.LocalName() == QLatin1String("number"))
          entry->setCardNumber(WholeNumberOf(cardChild.Text()));
        else if (cardChild.LocalName() == QLatin1String("memo"))
          entry->setCardMemo(cardChild.Text());
      }
    } else if (name == QLatin1String("events") || name == QLatin1String("excluded-events")) {
      ForEachChild(child, QStringLiteral("event"),
                   [&](const XmlNode& stage) { ReadEntryStage(stage, *entry); });
    }
  }
  return entry;
}

std::shared_ptr<clsMultiDayResultData> clsMultiDayParsed::SumUpResults(
    const MultiDayEntryTable* aTempEntryTable) const {
  return basMultiDayResultCalc::CalcMultiDayResult(*entries_, *classes_, *method_, aTempEntryTable,
                                                   *stages_);
}

std::shared_ptr<clsMultiDayEntryData> clsMultiDayParsed::EntryData(const QString& aObjectId) const {
  const auto* found = entries_->Find(aObjectId);
  return found ? *found : nullptr;
}

void clsMultiDayParsed::setEntryData(const QString& aObjectId,
                                     std::shared_ptr<clsMultiDayEntryData> aEntry) {
  entries_->Add(std::move(aEntry), aObjectId);
}

std::shared_ptr<clsMultiDayClassData> clsMultiDayParsed::MultiDayClassData(
    const QString& aMultiDayClassId) const {
  const auto* found = classes_->Find(aMultiDayClassId);
  return found ? *found : nullptr;
}

MultiDayEventTable clsMultiDayParsed::SingleEventDataList() const {
  Common::CclsSort sort;
  for (const auto& stage : *stages_)
    sort.AddObject(Platform::Format::Value(stage->EventDate(), QStringLiteral("yyyymmdd")) +
                       stage->MultiDayEventId(),
                   &stage);
  MultiDayEventTable list;
  for (int position = 1; position <= sort.Count(); ++position)
    list.Add(*sort.ObjectItem<const std::shared_ptr<clsMultiDayEventData>>(position));
  return list;
}

}  // namespace OrvikClient2
