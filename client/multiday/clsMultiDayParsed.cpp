/*
 * Reads a multi-day document into tables of stages, classes and entries, and serves copies,
 * lookups and summed-up results from them. Read clears the object and streams the XML through
 * DocumentReader, which keeps a stack of open elements: StartPart works out what an element is,
 * Text gathers characters, and EndPart hands on the text or the finished record. A failing step
 * notes an error and passes over the rest of an enclosing element, while a text over the length
 * bound ends the reading and leaves the tables empty. Classes must come before entries, since an
 * entry looks up its class when it meets it.
 */
#include "client/multiday/clsMultiDayParsed.h"

#include <QHash>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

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
#include "client/network/SyncLineRules.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

namespace OrvikClient2 {

using Platform::XmlStartTag;
using MultiDayNumbers::NumberOf;
using MultiDayNumbers::WholeNumberOf;

namespace {

// Flags are compared with this exact text, so "True" or "1" in such an attribute counts as false.
const QString kXmlTrue = QStringLiteral("true");
// Names the multi-day data both in the message about a text that is too long and when the reading
// is installed with SyncChannels.
const QString kMultiDayDataName = QStringLiteral("MULTI-DAY");

// A text the reader would keep longer than any other data of the event may
// hold one: the whole document is refused, not read in part.
class KeptTextOverBound : public std::runtime_error {
 public:
  // runtime_error holds bytes, so the message goes in as UTF-8; the text itself is kept beside it
  // for the reader to report.
  explicit KeptTextOverBound(const QString& text)
      : std::runtime_error(
            SyncLineRules::FaultMessage({SyncLineRules::Fault::kTooLong, kMultiDayDataName, text,
                                         clsMultiDayParsed::kMaxTextLength, false})
                .toStdString()),
        text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

// Every text the reader keeps passes here.
QString Kept(const QString& text) {
  // The length is the one ShownText counts, not the size of the string, and a text of exactly
  // kMaxTextLength is still kept.
  if (Common::ShownText::Length(text) > clsMultiDayParsed::kMaxTextLength)
    throw KeptTextOverBound(text);
  return text;
}

// A missing attribute and an empty one look the same to the callers: both give an empty text.
QString AttributeText(const XmlStartTag& tag, const char* name) {
  return tag.Attribute(name, QString());
}

// Only the lower-case letters "m" and "f" are known; other text, the empty one included, gives
// None.
OrvikRunnerSex SexOf(const QString& text) {
  if (text == QLatin1String("m")) return OrvikRunnerSex::Male;
  if (text == QLatin1String("f")) return OrvikRunnerSex::Female;
  return OrvikRunnerSex::None;
}

// Only the two texts below mark a runner as not finished; other text, the empty one included,
// counts as finished.
OrvikRunnerStatus StatusOf(const QString& alphabetStatus) {
  if (alphabetStatus == QLatin1String("not start")) return OrvikRunnerStatus::orsNotStart;
  if (alphabetStatus == QLatin1String("not finish")) return OrvikRunnerStatus::orsNotFinish;
  return OrvikRunnerStatus::orsFinish;
}

// A text of an entry's stage result. A character reference can put a TAB
// or a line break into an attribute: refused here, as the result's one-line
// form could not hold it.
QString ResultText(const XmlStartTag& tag, const char* name, const clsMultiDayEntryData& entry) {
  // The check for writable text comes before the length check. Its RuntimeError costs the entry
  // and the rest of its list, whereas the exception from Kept ends the whole reading.
  const QString text = AttributeText(tag, name);
  if (!clsMultiDayEventResult::IsWritableText(text))
    throw Platform::RuntimeError(
        Platform::ErrorCode::InvalidArgument,
        QStringLiteral("The result of entry %1 holds a tab, a line break or a delimiter in \"%2\"")
            .arg(entry.EntryId(), QLatin1String(name)));
  return Kept(text);
}

// One "event" of an entry: its result, when it has one, and its entry data.
void ReadEntryStage(const XmlStartTag& tag, clsMultiDayEntryData& entry) {
  const QString stageId = ResultText(tag, "event-id", entry);
  auto result = std::make_shared<clsMultiDayEventResult>();
  // The id is taken from the entry as read so far, so the document must give "entry-id" before the
  // entry's events for the result to carry it.
  result->setMultiDayEntryId(entry.EntryId());
  result->setMultiDayEventId(stageId);
  result->setRank(WholeNumberOf(AttributeText(tag, "rank")));
  result->setStartNumber(WholeNumberOf(AttributeText(tag, "start-number")));
  result->setClassName(ResultText(tag, "class-name", entry));
  result->setCardNumber(WholeNumberOf(AttributeText(tag, "card-number")));
  result->setAlphabetStatus(ResultText(tag, "status", entry));
  result->setRacePoint(NumberOf(AttributeText(tag, "race-point")));
  result->setResult(ResultText(tag, "result", entry));
  // The status is not stored in the document as such but derived from the alphabet status set just
  // above, so that one must be set first.
  result->setStatus(StatusOf(result->AlphabetStatus()));
  result->setIsScore(tag.Attribute("score-o", QStringLiteral("false")) == kXmlTrue);
  // Score points and record time are read only for a score result; for others those attributes are
  // ignored even when present.
  if (result->IsScore()) {
    result->setScorePoint(NumberOf(AttributeText(tag, "score-point")));
    result->setRecordTime(ResultText(tag, "record-time", entry));
  }
  // The result is built in any case but filed only when it has a result text or a status. An event
  // that merely records the runner's entry for the stage thus leaves no result behind.
  if (!result->Result().isEmpty() || !result->AlphabetStatus().isEmpty())
    entry.setEventResult(stageId, result);

  // From here on the tag describes the entry for the stage rather than the result. Without
  // entry="true" the entry's start number, class, course, time and categories are ignored.
  if (AttributeText(tag, "entry") != kXmlTrue) return;
  entry.EventEntryTable().Add(true, stageId);
  const QString startNumber = AttributeText(tag, "entry-start-number");
  // A value goes into its table only when the attribute has text, so a missing key in a table
  // tells that the document gave nothing for this stage.
  if (!startNumber.isEmpty()) entry.EventStartNumberTable().Add(NumberOf(startNumber), stageId);
  const QString className = Kept(AttributeText(tag, "entry-class-name"));
  if (!className.isEmpty()) entry.EventClassNameTable().Add(className, stageId);
  const QString courseName = Kept(AttributeText(tag, "entry-course-name"));
  if (!courseName.isEmpty()) entry.EventCourseNameTable().Add(courseName, stageId);
  const QString startTime = AttributeText(tag, "entry-start-time");
  if (!startTime.isEmpty())
    entry.EventStartTimeTable().Add(
        Common::CbasGeneral::TextToTime(Common::CbasGeneral::ToHalfWidth(startTime), false, true,
                                        0.0),
        stageId);
  const QString categoryCount = tag.Attribute("entry-category-count", QStringLiteral("0"));
  if (NumberOf(categoryCount) > 0) {
    auto categories = std::make_shared<clsMultiDayEntryEvCtegry>();
    // The record refuses a count it cannot hold before any name is read.
    categories->setCategoryCount(WholeNumberOf(categoryCount));
    // The names are numbered from 1: a count of 2 reads "entry-category-1" and "entry-category-2",
    // and a missing one gives an empty name. The joined attribute name is a temporary that lives
    // until the call ends, which is long enough for the pointer passed on.
    for (int index = 1; index <= categories->CategoryCount(); ++index)
      categories->setCategoryName(
          index,
          Kept(AttributeText(tag, ("entry-category-" + QByteArray::number(index)).constData())));
    entry.EventCategoryTable().Add(categories, stageId);
  }
}

}  // namespace

// The reader's own types, in a named namespace since the reader, a member
// class, holds them.
namespace MultiDayDocument {

// What an element is to the reading, told by its name and its parent's.
enum class Part {
  Other,  // passed over with all it holds
  Orvik,
  Export,
  ResultCalc,
  ResultCalcValue,
  Stages,
  Stage,
  StageValue,
  StageClasses,
  StageClass,
  StageCourses,
  StageCourse,
  StageRunners,
  StageRunner,
  ListedName,  // the name or number of a stage's class, course or runner, or a multi-day class's name
  Classes,
  Class,
  Entries,
  Entry,
  EntryValue,
  EntryClass,
  GroupMembers,
  GroupMember,
  Categories,
  Category,
  Card,
  CardValue,
  EntryStages,
  EntryStage,
};

// The parts an element holds; any other child is Other.
struct ChildPart {
  Part parent;
  const char* name;
  Part part;
};
// The same element name can mean different parts, so a lookup needs the parent too: "event" is a
// Stage under Stages but an EntryStage under EntryStages. "events" and "excluded-events" share one
// part, so excluded stages land in the same table; what marks a stage as excluded is its own
// attribute, read in StartStage.
constexpr ChildPart kChildParts[] = {
    {Part::Orvik, "export", Part::Export},
    {Part::Export, "result-calc", Part::ResultCalc},
    {Part::Export, "events", Part::Stages},
    {Part::Export, "excluded-events", Part::Stages},
    {Part::Export, "multi-day-classes", Part::Classes},
    {Part::Export, "multi-day-entries", Part::Entries},
    {Part::Stages, "event", Part::Stage},
    {Part::Stage, "classes", Part::StageClasses},
    {Part::Stage, "courses", Part::StageCourses},
    {Part::Stage, "competitors", Part::StageRunners},
    {Part::StageClasses, "class", Part::StageClass},
    {Part::StageCourses, "course", Part::StageCourse},
    {Part::StageRunners, "competitor", Part::StageRunner},
    {Part::StageClass, "name", Part::ListedName},
    {Part::StageCourse, "name", Part::ListedName},
    {Part::StageRunner, "start-number", Part::ListedName},
    {Part::Classes, "multi-day-class", Part::Class},
    {Part::Class, "name", Part::ListedName},
    {Part::Entries, "multi-day-entry", Part::Entry},
    {Part::Entry, "class", Part::EntryClass},
    {Part::Entry, "group-members", Part::GroupMembers},
    {Part::Entry, "categories", Part::Categories},
    {Part::Entry, "card", Part::Card},
    {Part::Entry, "events", Part::EntryStages},
    {Part::Entry, "excluded-events", Part::EntryStages},
    {Part::GroupMembers, "group-member", Part::GroupMember},
    {Part::Categories, "category", Part::Category},
    {Part::EntryStages, "event", Part::EntryStage},
};

// The texts of the method, a stage, an entry and its card, each with what takes it.
template <class Record>
struct NamedValue {
  // The reader finds a row by element name at the start tag and calls its function with the
  // gathered text at the end tag. The functions may throw, so they are run inside Attempt.
  const char* name;
  void (*take)(Record&, const QString&);
};
const NamedValue<clsMultiDayRsltClcMethd> kMethodValues[] = {
    {"method", [](clsMultiDayRsltClcMethd& m, const QString& t) { m.setMethodName(Kept(t)); }},
    {"style", [](clsMultiDayRsltClcMethd& m, const QString& t) { m.setStyleObjectId(Kept(t)); }},
    {"include-other-class",
     [](clsMultiDayRsltClcMethd& m, const QString& t) { m.setIncludeOtherClass(t == kXmlTrue); }},
    {"include-race-count",
     [](clsMultiDayRsltClcMethd& m, const QString& t) {
       // The text "all" is stored as 0, so 0 stands for no limit on the number of races; other
       // text is read as a whole number.
       m.setIncludeRaceCount(t == QLatin1String("all") ? 0 : WholeNumberOf(t));
     }},
};
const NamedValue<clsMultiDayEventData> kStageValues[] = {
    {"name-1", [](clsMultiDayEventData& s, const QString& t) { s.setEventName1(Kept(t)); }},
    {"name-2", [](clsMultiDayEventData& s, const QString& t) { s.setEventName2(Kept(t)); }},
    {"terrain", [](clsMultiDayEventData& s, const QString& t) { s.setTerrainName(Kept(t)); }},
    {"file-name", [](clsMultiDayEventData& s, const QString& t) { s.setFileName(Kept(t)); }},
    {"date",
     [](clsMultiDayEventData& s, const QString& t) {
       s.setEventDate(Common::basCommonFunction::ParseDateTimeText(t, 0.0));
     }},
};
const NamedValue<clsMultiDayEntryData> kEntryValues[] = {
    {"entry-id", [](clsMultiDayEntryData& e, const QString& t) { e.setEntryId(Kept(t)); }},
    {"name-1", [](clsMultiDayEntryData& e, const QString& t) { e.setRunnerName1(Kept(t)); }},
    {"name-2", [](clsMultiDayEntryData& e, const QString& t) { e.setRunnerName2(Kept(t)); }},
    {"club-1", [](clsMultiDayEntryData& e, const QString& t) { e.setClubName1(Kept(t)); }},
    {"club-2", [](clsMultiDayEntryData& e, const QString& t) { e.setClubName2(Kept(t)); }},
    {"country-1", [](clsMultiDayEntryData& e, const QString& t) { e.setCountryName1(Kept(t)); }},
    {"country-2", [](clsMultiDayEntryData& e, const QString& t) { e.setCountryName2(Kept(t)); }},
    {"memo", [](clsMultiDayEntryData& e, const QString& t) { e.setMemo(Kept(t)); }},
    {"phone", [](clsMultiDayEntryData& e, const QString& t) { e.setPhoneNumber(Kept(t)); }},
    {"competitor-id",
     [](clsMultiDayEntryData& e, const QString& t) { e.setCompetitorId(Kept(t)); }},
    {"age", [](clsMultiDayEntryData& e, const QString& t) { e.setAge(WholeNumberOf(t)); }},
    {"sex", [](clsMultiDayEntryData& e, const QString& t) { e.setSex(SexOf(t)); }},
    {"not-compete",
     [](clsMultiDayEntryData& e, const QString& t) {
       // This flag is written as "1", not as "true", and other text leaves the entry's flag as it
       // was.
       if (t == QLatin1String("1")) e.setNotCompeteFlag(true);
     }},
};
const NamedValue<clsMultiDayEntryData> kCardValues[] = {
    {"number",
     [](clsMultiDayEntryData& e, const QString& t) { e.setCardNumber(WholeNumberOf(t)); }},
    {"memo", [](clsMultiDayEntryData& e, const QString& t) { e.setCardMemo(Kept(t)); }},
};

// Gives a pointer into one of the constant tables above, or null when the element is not in it.
// The tables live as long as the program, so a Frame can hold the pointer.
template <class Record, size_t Count>
const NamedValue<Record>* ValueOf(const NamedValue<Record> (&values)[Count], const XmlStartTag& tag) {
  for (const auto& value : values)
    if (tag.Is(value.name)) return &value;
  return nullptr;
}

}  // namespace MultiDayDocument

using namespace MultiDayDocument;

// Reads the document in one pass as the parser meets it, straight into the
// tables: an element's part follows from its name and its parent's, a text
// is taken when its element ends, and a reading that fails passes over the
// rest of the element it reads.
class clsMultiDayParsed::DocumentReader final : public Platform::XmlStreamHandler {
 public:
  explicit DocumentReader(clsMultiDayParsed& parsed) : parsed_(parsed) {}

  bool IsMultiDayDocument() const { return multiDay_; }
  int RootLine() const { return rootLine_; }
  // The text over the bound that stopped the reading; empty when none did.
  const QString& TextOverBound() const { return textOverBound_; }

  void StartElement(const XmlStartTag& tag) override {
    Keeping([&] { StartPart(tag); });
  }

  void EndElement() override {
    Keeping([&] { EndPart(); });
  }

  void Text(const char* utf8, int length) override {
    // Characters are gathered as raw bytes and decoded once at the end, so a character split
    // between two calls still comes out whole. Text inside a child of the gathered element is
    // added too: "An", a child holding "na", then the end gives "Anna".
    if (textFrom_ >= 0 && skipAbove_ < 0) text_.append(utf8, length);
  }

 private:
  // Runs a step of the reading, noting the text over the bound that stops it.
  template <class Step>
  void Keeping(Step step) {
    try {
      step();
    } catch (const KeptTextOverBound& over) {
      // The text must be noted before the exception leaves the handler, because Read learns of it
      // through TextOverBound after the stream has ended.
      textOverBound_ = over.Text();
      throw;
    }
  }

  void StartPart(const XmlStartTag& tag) {
    Part part = Part::Other;
    // An empty stack means the root element. When it is not "orvik" it stays Other, and so does
    // everything below it, which leaves the tables empty until Read reports the wrong document.
    if (open_.empty()) {
      rootLine_ = tag.Line();
      multiDay_ = tag.Is("orvik");
      if (multiDay_) part = Part::Orvik;
    } else if (textFrom_ < 0 && skipAbove_ < 0) {
      part = ChildOf(open_.back().part, tag);
    }
    // Elements that are passed over are pushed as well, because textFrom_ and skipAbove_ are
    // depths and every end must match its start.
    open_.push_back(Frame{part, tag.Line()});
    Frame& frame = open_.back();
    if (part != Part::Other) Start(tag, frame);
  }

  void EndPart() {
    if (open_.empty()) return;
    const int depth = static_cast<int>(open_.size()) - 1;
    // The frame is moved out before the pop, since a reference to it would dangle; TakeText and
    // End then find the parent as the innermost open element.
    const Frame frame = std::move(open_.back());
    open_.pop_back();
    // Skipping is tested first, so that no record is finished and no text is taken below a failed
    // element. The end of that element itself only lifts the skipping.
    if (skipAbove_ >= 0) {
      if (depth == skipAbove_) skipAbove_ = -1;
    } else if (depth == textFrom_) {
      // Gathering is switched off before the text is taken, and the buffer is emptied afterwards
      // so that the next value starts from nothing.
      textFrom_ = -1;
      TakeText(frame, QString::fromUtf8(text_));
      text_.clear();
    } else if (textFrom_ < 0) {
      End(frame);
    }
  }

  struct Frame {
    Part part;
    // The start tag's line is kept because errors are often found at an end tag but reported at
    // the line where the element began.
    int line;
    // What takes the element's text, by its part.
    const NamedValue<clsMultiDayRsltClcMethd>* methodValue = nullptr;
    const NamedValue<clsMultiDayEventData>* stageValue = nullptr;
    const NamedValue<clsMultiDayEntryData>* entryValue = nullptr;
    // A group member's or category's index.
    QString index{};
  };

  static Part ChildOf(Part parent, const XmlStartTag& tag) {
    // Structural parts are tried first, then the value table that belongs to the parent. "memo" is
    // therefore the entry's memo under an entry and the card's memo under a card.
    for (const ChildPart& child : kChildParts)
      if (child.parent == parent && tag.Is(child.name)) return child.part;
    if (parent == Part::ResultCalc && ValueOf(kMethodValues, tag)) return Part::ResultCalcValue;
    if (parent == Part::Stage && ValueOf(kStageValues, tag)) return Part::StageValue;
    if (parent == Part::Entry && ValueOf(kEntryValues, tag)) return Part::EntryValue;
    if (parent == Part::Card && ValueOf(kCardValues, tag)) return Part::CardValue;
    return Part::Other;
  }

  // The open element `levels` above the innermost one.
  Frame& Up(int levels) { return open_[open_.size() - 1 - levels]; }

  // Runs one step of the reading that `guard` holds: a failure is noted at
  // `line`, and the rest of the guard's element is passed over. A text over
  // the bound stops the whole reading.
  template <class Step>
  void Attempt(const Frame& guard, int line, Step step) {
    try {
      step();
      return;
    } catch (const KeptTextOverBound&) {
      // This must be caught ahead of std::exception, from which it derives; otherwise an overlong
      // text would be noted as an ordinary error and the reading would go on.
      throw;
    } catch (const Platform::RuntimeError& error) {
      parsed_.NoteError(error.description(), line);
    } catch (const std::exception& error) {
      parsed_.NoteError(QString::fromUtf8(error.what()), line);
    }
    // The guard is an element of open_, so the pointer difference is its depth. With an entry's
    // event at depth 5 and the list of entries as guard at depth 2, skipAbove_ becomes 2: the ends
    // at depths 5, 4 and 3 do nothing, and the end at depth 2 sets it back to -1. The entry under
    // way is not added, as its End is not run.
    skipAbove_ = static_cast<int>(&guard - open_.data());
    textFrom_ = -1;
  }

  // At an element's start; `frame`, its own, is the innermost open one.
  void Start(const XmlStartTag& tag, Frame& frame) {
    switch (frame.part) {
      case Part::Stages:
        // The series name is taken from "events" alone; "excluded-events" is the same part but
        // must not overwrite the name.
        if (!tag.Is("excluded-events"))
          parsed_.multiDayEventName_ = Kept(AttributeText(tag, "name"));
        break;
      case Part::Stage:
        Attempt(Up(1), frame.line, [&] { StartStage(tag); });
        break;
      case Part::StageClass:
      case Part::StageCourse:
      case Part::StageRunner:
      case Part::Class:
        // Without this an element that has no name of its own would take over the name of the one
        // before it.
        listedName_.clear();
        break;
      case Part::Entry:
        // The entry starts afresh, and the class is dropped so that an entry without a known class
        // is not filed into the previous entry's class.
        entry_ = std::make_shared<clsMultiDayEntryData>();
        entryClass_.reset();
        break;
      case Part::EntryClass:
        // The classes must stand before the entries for an entry to find its own.
        if (auto found = parsed_.MultiDayClassData(AttributeText(tag, "object-id"))) {
          entry_->setClassName(found->ClassName());
          entryClass_ = std::move(found);
        }
        break;
      case Part::EntryStage:
        // Counted from the innermost element these are the event, its list, the entry and the list
        // of entries. A failure therefore costs this entry and those after it in the list, and is
        // noted at the entry's line.
        Attempt(Up(3), Up(2).line, [&] { ReadEntryStage(tag, *entry_); });
        break;
      case Part::ResultCalcValue:
        frame.methodValue = ValueOf(kMethodValues, tag);
        // The element's own depth marks it as the one whose text is gathered; EndPart compares its
        // depth with this to know when the text is complete.
        textFrom_ = static_cast<int>(open_.size()) - 1;
        break;
      case Part::StageValue:
        frame.stageValue = ValueOf(kStageValues, tag);
        textFrom_ = static_cast<int>(open_.size()) - 1;
        break;
      case Part::EntryValue:
        frame.entryValue = ValueOf(kEntryValues, tag);
        textFrom_ = static_cast<int>(open_.size()) - 1;
        break;
      case Part::CardValue:
        frame.entryValue = ValueOf(kCardValues, tag);
        textFrom_ = static_cast<int>(open_.size()) - 1;
        break;
      case Part::GroupMember:
      case Part::Category:
        // The attribute must be kept in the frame, because the tag is no longer at hand when the
        // text is taken at the element's end.
        frame.index = AttributeText(tag, "index");
        textFrom_ = static_cast<int>(open_.size()) - 1;
        break;
      case Part::ListedName:
        textFrom_ = static_cast<int>(open_.size()) - 1;
        break;
      default:
        break;
    }
  }

  void StartStage(const XmlStartTag& tag) {
    const QString stageId = Kept(AttributeText(tag, "event-id"));
    stage_ = std::make_shared<clsMultiDayEventData>();
    stage_->setMultiDayEventId(stageId);
    stage_->setMultiDayDisplayName(Kept(AttributeText(tag, "display-name")));
    stage_->setExcludeFromTotalResults(AttributeText(tag, "excluded-from-total-results") ==
                                       kXmlTrue);
    // The three tables are created here because the classes, courses and runners read later are
    // added to them without a test for null.
    stage_->setClassTable(std::make_shared<clsMultiDayEventData::ManagerClassTable>());
    stage_->setCourseTable(std::make_shared<clsMultiDayEventData::ManagerCourseTable>());
    stage_->setRunnerTable(std::make_shared<clsMultiDayEventData::ManagerRunnerTable>());
    // When several stages are marked as selected, the last one read wins. The id is set at the
    // stage's start, before the stage itself is in the table.
    if (AttributeText(tag, "selected") == kXmlTrue) parsed_.thisMultiDayEventId_ = stageId;
  }

  // At the end of an element whose text was gathered; its parents are open.
  void TakeText(const Frame& frame, const QString& text) {
    // The element's own frame is already off the stack, so Up(0) is its parent. For a card's
    // number Up(0) is the card, Up(1) the entry and Up(2) the list of entries, which is the guard;
    // a bad value thus costs the entry and the rest of the list, noted at the entry's line.
    switch (frame.part) {
      case Part::ResultCalcValue:
        // Here the guard is the "result-calc" element, so a bad value costs only the method's
        // remaining values; those already taken stay.
        Attempt(Up(0), frame.line, [&] { frame.methodValue->take(*parsed_.method_, text); });
        break;
      case Part::StageValue:
        Attempt(Up(1), Up(0).line, [&] { frame.stageValue->take(*stage_, text); });
        break;
      case Part::EntryValue:
        Attempt(Up(1), Up(0).line, [&] { frame.entryValue->take(*entry_, text); });
        break;
      case Part::CardValue:
        Attempt(Up(2), Up(1).line, [&] { frame.entryValue->take(*entry_, text); });
        break;
      case Part::GroupMember:
        Attempt(Up(2), Up(1).line,
                [&] { entry_->setGroupMemberName(WholeNumberOf(frame.index), Kept(text)); });
        break;
      case Part::Category:
        Attempt(Up(2), Up(1).line,
                [&] { entry_->setCategoryName(WholeNumberOf(frame.index), Kept(text)); });
        break;
      case Part::ListedName:
        // The length is not checked here but when the name is used in End, so an overlong name
        // that a later one replaces does no harm.
        listedName_ = text;
        break;
      default:
        break;
    }
  }

  // At the end of any other element read; its parents are open.
  void End(const Frame& frame) {
    switch (frame.part) {
      case Part::Stage:
        // The stage joins the table only at its end, so one whose reading failed is left out. Its
        // key is the event id set in StartStage.
        Attempt(Up(0), frame.line, [&] { parsed_.stages_->Add(stage_, stage_->MultiDayEventId()); });
        break;
      case Part::StageClass:
        // The guard is the list of classes, not of stages: a failure here costs the remaining
        // classes of this stage, while the stage, its courses and its runners are still read.
        // Courses and runners below are guarded in the same way.
        Attempt(Up(0), Up(0).line, [&] {
          auto eventClass = std::make_shared<clsManagerClass>();
          eventClass->setClassName(Kept(listedName_));
          stage_->ClassTable()->Add(eventClass, eventClass->ClassName());
        });
        break;
      case Part::StageCourse:
        Attempt(Up(0), Up(0).line, [&] {
          auto course = std::make_shared<clsManagerCourse>();
          course->setCourseName(Kept(listedName_));
          stage_->CourseTable()->Add(course, course->CourseName());
        });
        break;
      case Part::StageRunner:
        Attempt(Up(0), Up(0).line, [&] {
          auto runner = std::make_shared<clsManagerRunner>();
          runner->setStartNumber(WholeNumberOf(listedName_));
          // The key is made from the number as read, not from the text in the document, so it has
          // the plain form QString::number gives.
          stage_->RunnerTable()->Add(runner, QString::number(runner->StartNumber()));
        });
        break;
      case Part::Class:
        Attempt(Up(0), frame.line, [&] {
          auto multiDayClass = std::make_shared<clsMultiDayClassData>();
          multiDayClass->setClassName(Kept(listedName_));
          // Filed under the object id, which is what an entry's "class" element names in its
          // "object-id" attribute.
          parsed_.classes_->Add(multiDayClass, multiDayClass->ObjectId());
        });
        break;
      case Part::Entry:
        Attempt(Up(0), frame.line, [&] {
          // The object id is asked for only now, once the entry's values have been read. The class
          // takes the entry after the main table has accepted it, so a failed Add leaves no entry
          // that stands in a class alone.
          parsed_.entries_->Add(entry_, entry_->ObjectId());
          if (entryClass_) entryClass_->EntryTable().Add(entry_, entry_->ObjectId());
        });
        break;
      default:
        break;
    }
  }

  // The reader writes straight into this object and does not own it, so it must not outlive it;
  // Read keeps the reader as a local.
  clsMultiDayParsed& parsed_;
  // The open elements from the root to the innermost one; an index into it is an element's depth,
  // with the root at 0.
  std::vector<Frame> open_;
  bool multiDay_ = false;
  int rootLine_ = 0;
  // The depth of the element whose text is being gathered; -1 when none is.
  int textFrom_ = -1;
  QByteArray text_;
  // The depth of the element whose rest is passed over after a failure; -1: none.
  int skipAbove_ = -1;
  // The stage and the entry being read, and the entry's class, once met.
  std::shared_ptr<clsMultiDayEventData> stage_;
  std::shared_ptr<clsMultiDayEntryData> entry_;
  std::shared_ptr<clsMultiDayClassData> entryClass_;
  // The last name of a listed class, course or runner, or of a multi-day class.
  QString listedName_;
  QString textOverBound_;
};

clsMultiDayParsed::clsMultiDayParsed() {
  // Makes the tables and the method, so that the other methods can use them without a test for
  // null.
  Clear();
}

clsMultiDayParsed::~clsMultiDayParsed() = default;

void clsMultiDayParsed::Clear() {
  multiDayEventName_.clear();
  thisMultiDayEventId_.clear();
  // The method and the tables are replaced, not emptied, so whoever still shares the earlier ones
  // keeps their contents.
  method_ = std::make_shared<clsMultiDayRsltClcMethd>();
  stages_ = std::make_shared<MultiDayEventTable>();
  entries_ = std::make_shared<MultiDayEntryTable>();
  classes_ = std::make_shared<OrvikClient2::MultiDayClassTable>();
  error_ = ReadError();
}

template <class CopyStage, class CopyEntry>
std::unique_ptr<clsMultiDayParsed> clsMultiDayParsed::CopyWith(CopyStage copyStage,
                                                               CopyEntry copyEntry) const {
  // Builds the common part of Copy and SharingCopy. The tables, the method and the classes are new
  // in both; the two functions passed in decide whether stages and entries are copied or shared.
  auto copy = std::make_unique<clsMultiDayParsed>();
  copy->multiDayEventName_ = multiDayEventName_;
  copy->thisMultiDayEventId_ = thisMultiDayEventId_;
  copy->error_ = error_;
  *copy->method_ = *method_;
  // Positions in the tables run from 1 to Count. The keys are carried over rather than worked out
  // again, since setEntryData can file an entry under a key of the caller's choice.
  for (int position = 1; position <= stages_->Count(); ++position)
    copy->stages_->Add(copyStage(stages_->Item(position)), stages_->KeyAt(position));
  // Each entry is copied once; the class tables hold the same copies.
  QHash<const clsMultiDayEntryData*, std::shared_ptr<clsMultiDayEntryData>> copies;
  copies.reserve(entries_->Count());
  const auto copyOf = [&](const std::shared_ptr<clsMultiDayEntryData>& entry) {
    // The map is keyed by the address of the original entry. Should an entry stand in the main
    // table and in a class, both get the one copy made at the first meeting, so a change made
    // through one is seen through the other.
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

// Adding to or removing from the copy's tables leaves this object alone, but a change to a stage
// or an entry shows in both.
std::unique_ptr<clsMultiDayParsed> clsMultiDayParsed::SharingCopy() const {
  return CopyWith([](const std::shared_ptr<clsMultiDayEventData>& stage) { return stage; },
                  [](const std::shared_ptr<clsMultiDayEntryData>& entry) { return entry; });
}

void clsMultiDayParsed::NoteError(const QString& message, int line) {
  // The first error is kept and later ones are dropped. An empty message counts as no error.
  if (!error_.message.isEmpty()) return;
  error_.message = message;
  error_.line = line;
}

template <class Stream>
void clsMultiDayParsed::Read(Stream stream) {
  // What the object held before is gone even when the new reading fails.
  Clear();
  DocumentReader reader(*this);
  int line = 0;
  QString message;
  if (!stream(reader, &message, &line)) {
    // A failed stream leaves no half-read data. Clear also resets the error, so it has to come
    // before NoteError and before the overlong text is stored; an error noted earlier in the
    // reading gives way to the one that stopped it.
    Clear();
    NoteError(message, line);
    error_.textOverBound = reader.TextOverBound();
  } else if (!reader.IsMultiDayDocument()) {
    Clear();
    NoteError(QStringLiteral("Not a multi-day document"), reader.RootLine());
  }
}

// Takes the size bound from the caller, unlike Reading, which uses kMaxDocumentBytes. The outcome
// is found in LastError.
void clsMultiDayParsed::DataSet(const QString& aFileName, qint64 aMaxBytes) {
  Read([&](DocumentReader& reader, QString* message, int* line) {
    return Platform::XmlDocument::StreamForeignFile(aFileName, aMaxBytes, reader, message, line);
  });
}

std::optional<SyncChannels::TextOverBound> clsMultiDayParsed::Reading(const QString& document) {
  // The document is read into a throwaway object just to learn whether a text is over the bound.
  // Other errors are not reported here: they give nullopt, as a faultless document does.
  clsMultiDayParsed parsed;
  parsed.Read([&](DocumentReader& reader, QString* message, int* line) {
    return Platform::XmlDocument::StreamForeignDecodedText(document, kMaxDocumentBytes, reader,
                                                           message, line);
  });
  const ReadError& error = parsed.LastError();
  if (error.textOverBound.isEmpty()) return std::nullopt;
  return SyncChannels::TextOverBound{error.textOverBound, kMaxTextLength, error.line};
}

// The initialiser is there for its side effect of installing Reading. It relies on
// kMultiDayDataName being defined earlier in the same source, which makes that string ready when
// this runs.
const bool clsMultiDayParsed::kReadingInstalled =
    SyncChannels::InstallDocumentReading(kMultiDayDataName, &clsMultiDayParsed::Reading);

std::shared_ptr<clsMultiDayResultData> clsMultiDayParsed::SumUpResults(
    const MultiDayEntryTable* aTempEntryTable) const {
  return basMultiDayResultCalc::CalcMultiDayResult(*entries_, *classes_, *method_, aTempEntryTable,
                                                   *stages_);
}

// Gives null for an unknown id; the entry returned is the one in the table, not a copy.
std::shared_ptr<clsMultiDayEntryData> clsMultiDayParsed::EntryData(const QString& aObjectId) const {
  const auto* found = entries_->Find(aObjectId);
  return found ? *found : nullptr;
}

void clsMultiDayParsed::setEntryData(const QString& aObjectId,
                                     std::shared_ptr<clsMultiDayEntryData> aEntry) {
  // The entry is filed under the key given, which need not be its own object id. The tables of the
  // classes are not touched.
  entries_->Add(std::move(aEntry), aObjectId);
}

std::shared_ptr<clsMultiDayClassData> clsMultiDayParsed::MultiDayClassData(
    const QString& aMultiDayClassId) const {
  // Gives null for an unknown id, which the reader relies on when an entry names a class the
  // document has not listed.
  const auto* found = classes_->Find(aMultiDayClassId);
  return found ? *found : nullptr;
}

MultiDayEventTable clsMultiDayParsed::SingleEventDataList() const {
  Common::CclsSort sort;
  // The sort key is the date with the year first, followed by the event id, so the id decides only
  // between stages of the same date. The sorter gets pointers to the table's own elements, so
  // stages_ must not change until the second loop has read them.
  for (const auto& stage : *stages_)
    sort.AddObject(Platform::Format::Value(stage->EventDate(), QStringLiteral("yyyymmdd")) +
                       stage->MultiDayEventId(),
                   &stage);
  // The list shares the stages with this object, and they are added without a key, so it serves
  // for walking in order and not for lookup by event id.
  MultiDayEventTable list;
  for (int position = 1; position <= sort.Count(); ++position)
    list.Add(*sort.ObjectItem<const std::shared_ptr<clsMultiDayEventData>>(position));
  return list;
}

}  // namespace OrvikClient2
