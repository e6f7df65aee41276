/*
 * Writes the whole root as one "telvane" XML document and reads such a document back into a root.
 * Save builds the tree in memory, with its texts passing through SetText, and opens the output
 * only when the tree is complete. Load hands each child of the top element to its own reader, and
 * these fetch attributes through AttributesOf, which holds them to the limits. A broken limit or
 * an overflowing number is raised as RuntimeError from any depth and ends the run in Save or Load.
 * The reader merges into what the root already holds, so a failed load can leave part of a file
 * behind.
 */
#include "lapanalysis/files/OwnXmlLapFile.h"

#include <libxml/tree.h>

#include <cmath>
#include <new>

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/TextFileWriter.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/basTelvaneFileNames.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsCourseData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::XmlElement;
using Platform::XmlNode;

// In this pattern "nn" stands for the minutes, as "mm" is the month.
const QString kDateTimePattern = QStringLiteral("yyyy/mm/dd hh:nn:ss");

// For attributes that are written even without a value: zero becomes an empty text, while
// SetOptionalNumber leaves the attribute out.
QString WholeNumberText(int value) {
  return value == 0 ? QString() : QString::number(value);
}

// Reaches the caller as false from Save, and as the description inside the error text from Load.
[[noreturn]] void ThrowLimit(const QString& what) {
  throw Platform::RuntimeError(Platform::ErrorCode::Overflow, what);
}

const QString kTextTooLong = QStringLiteral("A text of the lap file is too long");

// Every attribute the writer sets: a text beyond the reader's bound fails
// the save, so no file is written that would not load again.
void SetText(const XmlElement& element, const QString& name, const QString& value) {
  if (value.size() > OwnXmlLapFile::kMaxTextLength) ThrowLimit(kTextTooLong);
  element.SetAttribute(name, value);
}

// An empty text writes no attribute, so on loading the field of a new record keeps its default.
void SetOptional(const XmlElement& element, const QString& name, const QString& value) {
  if (!value.isEmpty()) SetText(element, name, value);
}

// Zero stands for "not given" here: a length of 0 and a missing length look the same in the file.
void SetOptionalNumber(const XmlElement& element, const QString& name, int value) {
  if (value != 0) SetText(element, name, QString::number(value));
}

void WriteMetaFile(const XmlElement& meta, const QString& type, const QString& application,
                   double date, const QString& userName) {
  // The application decides whether the entry exists at all: without it the date and the user name
  // are not written either.
  if (application.isEmpty()) return;
  const XmlElement file = meta.AppendElement(QStringLiteral("file"));
  SetText(file, QStringLiteral("type"), type);
  SetText(file, QStringLiteral("application"), application);
  SetText(file, QStringLiteral("date"), Platform::Format::Value(date, kDateTimePattern));
  SetOptional(file, QStringLiteral("username"), userName);
}

// Save folds the file name and the class name in this one way before it compares them, so a
// difference in ASCII case or character width alone does not count as a file name of its own.
QString FoldedFileName(const QString& name) {
  return gen::ToHalfWidth(gen::LowerCaseAscii(name), true, true, true, true, false, false);
}

// The attributes of an element, checked against the limits.
struct Attribute {
  QString name;
  QString value;  // as written
};

// Walks libxml2's own attribute list to learn the names, then takes each value through the node.
// The count is tested before the value is fetched, so an element with too many attributes stops at
// the first one beyond the limit. Values come back untrimmed and in document order; a reader must
// not expect one attribute before another.
QList<Attribute> AttributesOf(const XmlNode& node) {
  QList<Attribute> attributes;
  int count = 0;
  for (const xmlAttr* attribute = node.Handle()->properties; attribute; attribute = attribute->next) {
    if (++count > OwnXmlLapFile::kMaxAttributes) ThrowLimit(QStringLiteral("Too many attributes"));
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(attribute->name));
    const std::optional<QString> value = node.Attribute(name);
    if (value && value->size() > OwnXmlLapFile::kMaxTextLength)
      ThrowLimit(kTextTooLong);
    attributes.append({name, value.value_or(QString())});
  }
  return attributes;
}

// The document as UTF-8 with its declaration and no whitespace between the
// elements (the platform's document writes one element a line).
QByteArray CompactText(const Platform::XmlDocument& document) {
  xmlChar* text = nullptr;
  int size = 0;
  // The last argument, 0, turns indentation off. libxml2 allocates the buffer and leaves the
  // pointer null on failure; the bytes are copied before xmlFree gives the buffer back.
  xmlDocDumpFormatMemoryEnc(document.Handle(), &text, &size, "UTF-8", 0);
  if (text == nullptr) throw std::bad_alloc();
  QByteArray bytes(reinterpret_cast<const char*>(text), size);
  xmlFree(text);
  // libxml2 ends the declaration and the document with a line end.
  const int declarationEnd = bytes.indexOf("?>\n");
  // Removes only the line end: the offset of 2 keeps the "?>" itself.
  if (declarationEnd >= 0) bytes.remove(declarationEnd + 2, 1);
  if (bytes.endsWith('\n')) bytes.chop(1);
  return bytes;
}

// The leading decimal number of the text, rounded halves to even; a number
// beyond the 32-bit range raises Overflow.
int WholeNumber(const QString& text) {
  // An Overflow raised here is not caught by the readers, so one number beyond 32 bits fails the
  // whole load.
  const std::optional<int32_t> value =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text));
  if (!value) throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("Overflow"));
  return *value;
}

std::optional<double> ReadsAsDate(const QString& text) {
  return Platform::DateText::Parse(text);
}

// The reading side of the marks that Save gives to LapToString: "X" and "+" have values of their
// own, and "-" matches nothing and ends as TV_TIME_NODATA, as does any other unknown text. A time
// is tried first, so a mark is looked for only in text that does not parse. The other signs are
// further spellings of the same two marks.
double LapValueOf(const QString& text) {
  if (const std::optional<double> time = ReadsAsDate(text)) return *time;
  if (text == QLatin1String("X") || text == QStringLiteral("\u00D7")) return TV_TIME_DISQ;
  if (text == QLatin1String("+") || text == QStringLiteral("\u2193")) return TV_TIME_SKIP;
  const QString arrow = basTelvaneCommon::GetResourceText(QStringLiteral("RES_META_RIGHT_ARROW"));
  // Without the test for an empty resource, a leg with no text would equal it and count as skipped
  // instead of as having no time.
  if (!arrow.isEmpty() && text == arrow) return TV_TIME_SKIP;
  return TV_TIME_NODATA;
}

// Encodes the text in the system code page and decodes it again, so a character that the page
// lacks comes back as whatever the conversion puts in its place. The result therefore depends on
// the computer's code page. ReadClasses looks a class up by this form, so names that differ only
// in such characters can meet in one class.
QString NarrowRoundTrip(const QString& text) {
  const QByteArray codePage = Platform::CodePage::SystemCodePage();
  return Platform::CodePage::Decode(Platform::CodePage::Encode(text, codePage), codePage);
}

// Attributes present in the file replace what the root holds; a missing one leaves the held value,
// and so does a date that does not parse.
void ReadEvent(clsTelvane2& root, const XmlNode& node) {
  clsEventData& event = root.EventData();
  for (const Attribute& a : AttributesOf(node)) {
    const QString value = a.value.trimmed();
    if (a.name == QLatin1String("name")) {
      event.EventName = value;
    } else if (a.name == QLatin1String("date")) {
      if (const auto date = ReadsAsDate(value)) event.EventDate.SetValue(*date);
    } else if (a.name == QLatin1String("terrain")) {
      event.Terrain = value;
    } else if (a.name == QLatin1String("memo")) {
      event.Memo = value;
    } else if (a.name == QLatin1String("homepage")) {
      event.OfficialSite = value;
    } else if (a.name == QLatin1String("filename")) {
      // One file name of the event's output, never a path.
      event.FileName = basTelvaneFileNames::ToSingleFileName(gen::LowerCaseAscii(
          gen::ToHalfWidth(value, true, true, true, true, false, false)));
    }
  }
}

void ReadMeta(clsTelvane2& root, const XmlNode& node) {
  QString type;
  QString application;
  double date = 0.0;
  QString userName;
  clsMetaData& meta = root.MetaData();
  for (const XmlNode& child : node.ChildElements()) {
    for (const Attribute& a : AttributesOf(child)) {
      const QString value = a.value.trimmed();
      if (a.name == QLatin1String("type"))
        type = value;
      else if (a.name == QLatin1String("application"))
        application = value;
      else if (a.name == QLatin1String("date"))
        date = gen::TextToDate(value, 0.0);
      else if (a.name == QLatin1String("username"))
        userName = value;
    }
    // Decided only after the element's attributes are read, since the type may stand behind the
    // others. An entry of another type stores nothing.
    if (type == QLatin1String("create")) {
      meta.CreateApplication = application;
      meta.CreateDate = date;
      meta.CreateUserName = userName;
    } else if (type == QLatin1String("last-update")) {
      meta.LastUpdateApplication = application;
      meta.LastUpdateDate = date;
      meta.LastUpdateUserName = userName;
    }
  }
}

// Builds a runner that belongs to no class yet; ReadClasses adds it. Attributes with unknown names
// are passed over, so a file with additional ones still loads.
std::shared_ptr<clsLapData> ReadRunner(const XmlNode& node) {
  auto runner = std::make_shared<clsLapData>();
  for (const Attribute& a : AttributesOf(node)) {
    const QString value = a.value.trimmed();
    if (a.name == QLatin1String("name"))
      runner->RunnerName = value;
    else if (a.name == QLatin1String("club"))
      runner->ClubName = value;
    else if (a.name == QLatin1String("start")) {
      // A start that does not parse leaves the new record's start time untouched instead of
      // failing the load.
      if (const auto start = ReadsAsDate(value)) runner->StartTime.SetValue(*start);
    } else if (a.name == QLatin1String("result"))
      runner->SetResult(value);
    else if (a.name == QLatin1String("id"))
      runner->ID = WholeNumber(value);
    else if (a.name == QLatin1String("ecard"))
      runner->Ecard = WholeNumber(value);
    else if (a.name == QLatin1String("rank"))
      runner->Rank = value;
    else if (a.name == QLatin1String("competitor-id"))
      runner->CompetitorId = value;
    else if (a.name == QLatin1String("seed"))
      runner->Seed = value;
    else if (a.name == QLatin1String("rankfix"))
      runner->RankFix = value;
    else if (a.name == QLatin1String("age"))
      runner->Age = value;
    else if (a.name == QLatin1String("sex"))
      runner->Sex = value;
  }
  for (const XmlNode& leg : node.ChildElements()) {
    if (leg.LocalName() != QLatin1String("leg")) continue;
    // Zero marks a leg without an index, which the range test below then drops.
    int index = 0;
    QString lapText;
    for (const Attribute& a : AttributesOf(leg)) {
      if (a.name == QLatin1String("index"))
        index = WholeNumber(a.value);
      else if (a.name == QLatin1String("laptime"))
        lapText = a.value;
    }
    // The index comes from the file, so it is bounded before it addresses a lap. A leg outside 1
    // to kMaxLegIndex is dropped alone; the runner and his other legs stay.
    if (index >= 1 && index <= kMaxLegIndex) runner->SetLap(index, LapValueOf(lapText));
  }
  return runner;
}

// Reads each class into a fresh record, then either stores that record or, when the root holds a
// class of that name, adds only the runners to the held one. In the second case the length, climb,
// course and other values from the file are discarded with the record. Two elements of the same
// name in one file are joined in the same way.
void ReadClasses(clsTelvane2& root, clsFileControl& control, const XmlNode& node, int loadMode) {
  const QList<XmlNode> children = node.ChildElements();
  const int count = static_cast<int>(children.size());
  for (int i = 1; i <= count; ++i) {
    const XmlNode& element = children.at(i - 1);
    // Class 1 of 8 is 12.5 percent and reports 12, class 3 of 8 is 37.5 and reports 38. The loop
    // does not run for a count of 0, so there is no division by zero.
    control.ReportProgress(Platform::Rounding::ToLongHalfEven(100.0 * i / count).value_or(100));
    auto record = std::make_shared<clsClassData>();
    QString className;
    QString fileName;
    for (const Attribute& a : AttributesOf(element)) {
      const QString value = a.value.trimmed();
      if (a.name == QLatin1String("name"))
        className = NarrowRoundTrip(value);
      else if (a.name == QLatin1String("filename"))
        fileName = gen::LowerCaseAscii(gen::ToHalfWidth(value, true, true, true, true, false, false));
      else if (a.name == QLatin1String("length"))
        record->Length = WholeNumber(value);
      else if (a.name == QLatin1String("climb"))
        record->Climb = WholeNumber(value);
      else if (a.name == QLatin1String("cutoffrank"))
        record->CutOffRank = WholeNumber(value);
      else if (a.name == QLatin1String("course"))
        record->CourseNum = WholeNumber(value);
      else if (a.name == QLatin1String("controls"))
        record->ControlCount = qMin(WholeNumber(value), kMaxControlCount);
    }
    // Line breaks must go before the name is set and looked up, so that the stored name and the
    // lookup agree.
    className.remove(QLatin1Char('\r'));
    className.remove(QLatin1Char('\n'));
    record->SetClassName(className);
    // Save leaves the attribute out when the file name matches the class name, so its absence is
    // normal and sets nothing here.
    if (!fileName.isEmpty()) record->SetFileName(fileName);
    std::shared_ptr<clsClassData> target = root.ClassData(className);
    if (!target) {
      root.AddClassObject(record);
      target = record;
    }
    const QList<XmlNode> runners = element.ChildElements();
    // Counts the runners already held together with those of the file, and does so before the
    // first is added. A class that is too large therefore gains no runner from this element,
    // though classes read earlier stay filled.
    if (target->LapCount() + runners.size() > OwnXmlLapFile::kMaxRunnersPerClass)
      ThrowLimit(QStringLiteral("Too many runners in the class ") + className);
    for (const XmlNode& runner : runners) target->AddLapObject(ReadRunner(runner), loadMode);
  }
}

void ReadCourses(clsTelvane2& root, const XmlNode& node) {
  for (const XmlNode& element : node.ChildElements()) {
    auto course = std::make_shared<clsCourseData>();
    for (const Attribute& a : AttributesOf(element)) {
      if (a.name == QLatin1String("number"))
        course->SetCourseIndex(WholeNumber(a.value.trimmed()));
      else if (a.name == QLatin1String("controls"))
        course->SetControlCount(WholeNumber(a.value.trimmed()));
    }
    // A course of more controls than a runner record has legs for cannot be run.
    course->SetControlCount(qBound(0, course->ControlCount(), kMaxControlCount));
    // The course is offered to the root with its number and control count set but its controls
    // still empty. When the root does not take it, its controls are not read; otherwise they are
    // filled in afterwards through the shared pointer.
    if (!root.AddCourseObject(course)) continue;
    for (const XmlNode& control : element.ChildElements()) {
      int position = 0;
      int number = 0;
      for (const Attribute& a : AttributesOf(control)) {
        if (a.name == QLatin1String("index"))
          position = WholeNumber(a.value.trimmed());
        else if (a.name == QLatin1String("unit-number"))
          number = WholeNumber(a.value.trimmed());
      }
      // Controls are placed by their index and not by their order in the file. A position outside
      // 0 to kMaxLegIndex is dropped without failing the load.
      if (position >= 0 && position <= kMaxLegIndex) course->SetControlNum(position, number);
    }
  }
}

}  // namespace

// Puts the tree together in the order meta, event, classes, courses and writes it in one go at the
// end. An exception on the way, be it a text over the limit or a failed write, becomes a plain
// false; no error text is set here, so the caller has to tell the user.
bool OwnXmlLapFile::Save(clsTelvane2& root, const QString& path, int saveMode) {
  try {
    const auto document = Platform::XmlDocument::Create(QStringLiteral("telvane"));
    if (!document) return false;
    const XmlElement top(document->Root());
    SetText(top, QStringLiteral("version"), root.Version(false));
    SetText(top, QStringLiteral("filedate"),
                     Platform::Format::Value(Platform::Clock::Current().Now(), kDateTimePattern));
    SetText(top, QStringLiteral("type"), QStringLiteral("application/x-telvane2"));

    const XmlElement meta = top.AppendElement(QStringLiteral("meta"));
    const clsMetaData& metaData = root.MetaData();
    WriteMetaFile(meta, QStringLiteral("create"), metaData.CreateApplication, metaData.CreateDate,
                  metaData.CreateUserName);
    WriteMetaFile(meta, QStringLiteral("last-update"), metaData.LastUpdateApplication,
                  metaData.LastUpdateDate, metaData.LastUpdateUserName);

    const clsEventData& eventData = root.EventData();
    const XmlElement event = top.AppendElement(QStringLiteral("event"));
    SetText(event, QStringLiteral("name"), eventData.EventName);
    // A date value of 0 means that the event has no date, and no attribute is written for it.
    if (eventData.EventDate.Value() != 0)
      SetText(event, QStringLiteral("date"), eventData.EventDate.ToString(QStringLiteral("yyyy/mm/dd")));
    SetOptional(event, QStringLiteral("terrain"), eventData.Terrain);
    SetOptional(event, QStringLiteral("memo"), eventData.Memo);
    SetOptional(event, QStringLiteral("homepage"), eventData.OfficialSite);
    SetOptional(event, QStringLiteral("filename"), eventData.FileName);

    const XmlElement classes = top.AppendElement(QStringLiteral("classes"));
    for (int c = 1; c <= root.ClassCount(); ++c) {
      clsClassData& cls = *root.ClassData(c);
      const XmlElement clsElement = classes.AppendElement(QStringLiteral("class"));
      SetText(clsElement, QStringLiteral("name"), cls.ClassName());
      SetOptionalNumber(clsElement, QStringLiteral("length"), cls.Length);
      SetOptionalNumber(clsElement, QStringLiteral("climb"), cls.Climb);
      SetOptionalNumber(clsElement, QStringLiteral("controls"), cls.ControlCount);
      SetOptionalNumber(clsElement, QStringLiteral("course"), cls.CourseNum);
      SetOptionalNumber(clsElement, QStringLiteral("cutoffrank"), cls.CutOffRank);
      // Written only when the file name differs from the class name after folding, which keeps the
      // attribute for names chosen separately.
      if (FoldedFileName(cls.FileName()) != FoldedFileName(cls.ClassName()))
        SetText(clsElement, QStringLiteral("filename"), cls.FileName());
      for (int r = 1; r <= cls.LapCount(); ++r) {
        clsLapData& runner = *cls.LapData(r);
        const XmlElement runnerElement = clsElement.AppendElement(QStringLiteral("runner"));
        SetText(runnerElement, QStringLiteral("name"), runner.RunnerName);
        SetOptionalNumber(runnerElement, QStringLiteral("id"), runner.ID);
        SetOptionalNumber(runnerElement, QStringLiteral("ecard"), runner.Ecard);
        SetOptional(runnerElement, QStringLiteral("seed"), runner.Seed);
        SetOptional(runnerElement, QStringLiteral("club"), runner.ClubName);
        if (runner.StartTime.Value() != 0)
          SetText(runnerElement, QStringLiteral("start"),
                                     runner.StartTime.ToString(QStringLiteral("hh:nn:ss"), false));
        SetOptional(runnerElement, QStringLiteral("result"), runner.Result());
        SetOptional(runnerElement, QStringLiteral("rank"), runner.Rank);
        SetOptional(runnerElement, QStringLiteral("sex"), runner.Sex);
        SetOptional(runnerElement, QStringLiteral("competitor-id"), runner.CompetitorId);
        // These two fields are kept by a full save alone; a file saved in another mode loads
        // without them.
        if (saveMode == TV_SAVEMODE_FULL) {
          SetOptional(runnerElement, QStringLiteral("rankfix"), runner.RankFix);
          SetOptional(runnerElement, QStringLiteral("age"), runner.Age);
        }
        const int legCount = runner.LegCount();
        // Legs without a time are written too, each with its number, so a gap in the laps stays at
        // its place when the file is read.
        for (int leg = 1; leg <= legCount; ++leg) {
          const XmlElement legElement = runnerElement.AppendElement(QStringLiteral("leg"));
          SetText(legElement, QStringLiteral("index"), QString::number(leg));
          // The three marks must stay in step with LapValueOf, which turns them back into values;
          // a mark changed here alone would load as no time.
          SetText(legElement, QStringLiteral("laptime"),
                                  runner.LapToString(leg, QStringLiteral("hh:nn:ss"), false, QStringLiteral("-"),
                                                     QStringLiteral("+"), QStringLiteral("X")));
        }
      }
    }

    const XmlElement courses = top.AppendElement(QStringLiteral("courses"));
    for (int c = 1; c <= root.CourseCount(); ++c) {
      const clsCourseData& course = *root.CourseData(c);
      const XmlElement courseElement = courses.AppendElement(QStringLiteral("course"));
      // Number and control count are written even when zero, as an empty text, so the element has
      // both attributes in any case.
      SetText(courseElement, QStringLiteral("number"), WholeNumberText(course.CourseIndex()));
      SetText(courseElement, QStringLiteral("controls"), WholeNumberText(course.ControlCount()));
      for (int p = 1; p <= course.ControlCount(); ++p) {
        const XmlElement control = courseElement.AppendElement(QStringLiteral("control"));
        SetText(control, QStringLiteral("index"), QString::number(p));
        SetText(control, QStringLiteral("unit-number"), WholeNumberText(course.ControlNum(p)));
      }
    }

    // Opened only now, when every text has passed the length test: a save refused for a text that
    // is too long has not touched the path.
    Common::TextFileWriter writer(path, Common::TextFileWriter::Start::Nothing);
    writer.WriteBytes(CompactText(*document));
    // A failure before this point raises and skips the commit, so true is returned only after the
    // commit has gone through.
    writer.Commit();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Reads from the file when the text is empty, otherwise from the text, with the same size bound
// for both. The progress window is opened before the try block and closed after it, so success, a
// foreign document and an exception all pass through the closing lines.
bool OwnXmlLapFile::Load(clsTelvane2& root, clsFileControl& control, const QString& path,
                         int loadMode, const QString& fileText) {
  QString description;
  bool read = false;
  control.OpenProgressWindow();
  control.ReportProgress(0);
  try {
    const std::shared_ptr<Platform::XmlDocument> document =
        fileText.isEmpty()
            ? Platform::XmlDocument::LoadForeignFile(path, kMaxFileBytes)
            : Platform::XmlDocument::LoadForeignDecodedText(fileText, kMaxFileBytes);
    const XmlNode top = document ? document->Root() : XmlNode();
    // A document with another top element, or none at all, raises nothing: read stays false and
    // the error text ends without a description.
    if (!top.IsNull() && top.LocalName() == QLatin1String("telvane")) {
      for (const Attribute& a : AttributesOf(top)) {
        if (a.name != QLatin1String("filedate")) continue;
        if (const auto date = ReadsAsDate(a.value.trimmed())) root.FileDate = *date;
      }
      // The parts are taken in the order of the file, and names not listed here are passed over.
      for (const XmlNode& child : top.ChildElements()) {
        const QString name = child.LocalName();
        if (name == QLatin1String("event")) {
          // Event and meta data are taken in normal mode alone. In any other mode the root keeps
          // its own, while classes and courses are still merged in.
          if (loadMode == TV_LOADMODE_NORMAL) ReadEvent(root, child);
        } else if (name == QLatin1String("meta")) {
          if (loadMode == TV_LOADMODE_NORMAL) ReadMeta(root, child);
        } else if (name == QLatin1String("classes")) {
          ReadClasses(root, control, child, loadMode);
        } else if (name == QLatin1String("courses")) {
          ReadCourses(root, child);
        }
      }
      // Set only after every part has been read: an exception halfway gives false, although the
      // classes added before it remain in the root.
      read = true;
    }
  } catch (const Platform::RuntimeError& error) {
    description = error.description();
  } catch (const std::exception& error) {
    description = QString::fromLocal8Bit(error.what());
  }
  control.CloseProgressWindow();
  control.ReportProgress(100);
  if (read) return true;
  clsTelvane2::SetErrorComment(basTelvaneCommon::GetResourceText(QStringLiteral("RES_MESSAGE_FILE_OPEN_ERROR")) +
                               QStringLiteral("\r\nclsFileControl.LoadTelvane2\r\n") + description);
  return false;
}

}  // namespace Telvane2
