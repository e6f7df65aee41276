/*
 * Holds a multi-day series, its stages, entries, classes and calculation method, and moves them
 * between a folder of text files and shared in-memory tables. DataSet creates the tables and has
 * to come first; the definition file then gives the stages, and only with these in place can the
 * per-stage results be read and attached to entries. Stage contents come from short-lived
 * single-event documents, opened from each stage's own folder, copied into the stage record and
 * closed again. The totals and the series XML are worked out from the tables on request. Changes
 * are announced by signals, and PrepareTerminate ends the link to the client system.
 */
#include "eventmanager/multiday/clsMultiDayManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "client/base/clsFieldParser.h"
#include "client/data/clsManagerEvent.h"
#include "client/multiday/basMultiDayResultCalc.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayRsltClcMethd.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "client/styles/clsXmlData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "eventmanager/multiday/frmManagerError.h"
#include "platform/DateSerial.h"
#include "platform/NumberText.h"
#include "platform/Prompt.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikEventManager2 {

using OrvikClient2::clsMultiDayClassData;
using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::clsMultiDayEventData;
using OrvikClient2::clsMultiDayEventResult;
using OrvikClient2::MultiDayClassTable;
using OrvikClient2::MultiDayEntryTable;
using OrvikClient2::MultiDayEventTable;
using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;

namespace {

// Fixed names inside the series folder. The two that end in an underscore are completed by
// StageFilePath with a stage id and ".dat".
const QString kSeriesDefinitionFile = QStringLiteral("MultiDayEvent.dat");
const QString kSeriesClassFile = QStringLiteral("MultiDayClass.dat");
const QString kSeriesEntryFile = QStringLiteral("MultiDayEntry.dat");
const QString kSeriesResultPrefix = QStringLiteral("MultiDayResult_");
const QString kSeriesEntryCommandPrefix = QStringLiteral("MultiDayChangeEntry_");
// Lookups by class name or entry id put these before the text, so the result has to equal the
// ObjectId the record is stored under; otherwise a known class or entry would be taken for a new
// one.
const QString kSeriesClassPrefix = QStringLiteral("MULTI_CLASS_");
const QString kSeriesEntryPrefix = QStringLiteral("MULTI_ENTRY_");
const QString kSeriesMessageTitle = QStringLiteral("Orvik 2");
const QChar kSeriesTab = QLatin1Char('\t');
constexpr int kSeriesMaxClassColumns = 100;

// LoadDefinitionFile compares these with a key it has turned to upper case, so a new key has to be
// written in capitals here or it would not match.
const QString kSeriesKeyName = QStringLiteral("MULTI_DAY_EVENT_NAME");
const QString kSeriesKeyFolder = QStringLiteral("SINGLE_EVENT");
const QString kSeriesKeyEventName = QStringLiteral("SINGLE_EVENT_NAME");
const QString kSeriesKeyDate = QStringLiteral("SINGLE_EVENT_DATE");
const QString kSeriesKeyDisplay = QStringLiteral("SINGLE_EVENT_DISPLAY_NAME");
const QString kSeriesKeyExclude = QStringLiteral("SINGLE_EVENT_EXCLUDE_TOTAL_RESULTS");
const QString kSeriesKeyMethod = QStringLiteral("RESULT_CALC_METHOD_NAME");
const QString kSeriesKeyStyle = QStringLiteral("RESULT_CALC_METHOD_STYLE");
const QString kSeriesKeyOtherClass = QStringLiteral("RESULT_CALC_METHOD_INCLUDE_OTHER_CLASS");
const QString kSeriesKeyRaceCount = QStringLiteral("RESULT_CALC_METHOD_INCLUDE_RACE_COUNT");

// When the conversion yields no value the result is 0. For the race count of the definition file
// that means the same as "all".
int SeriesWholeNumber(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text)).value_or(0);
}

// The series files are read whole: UTF-16 with its mark, else the code page.
QStringList SeriesFileLines(const QString& path, int lcid) {
  // Quotes are left in the text, and the lcid matters just for a file that is not UTF-16.
  return basEventManager::LoadTextLines(path, false, lcid);
}

// "yyyy/mm/dd" is read by position; any other text by the general parser.
double DefinitionDate(const QString& value) {
  // The two separators are not looked at: "2024-03-09" gives 2024, 03 and 09 from positions 0, 5
  // and 8 just as "2024/03/09" does. If one of the parts is no number, the text goes on to the
  // general parser; if the three numbers make no date, the result is 0.0.
  if (value.size() == 10) {
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const int year = value.left(4).toInt(&yearOk);
    const int month = value.mid(5, 2).toInt(&monthOk);
    const int day = value.mid(8, 2).toInt(&dayOk);
    if (yearOk && monthOk && dayOk) return Platform::DateSerial::FromDate(year, month, day).value_or(0.0);
  }
  return Common::CbasGeneral::TextToDate(value, 0.0);
}

// Zero stands for a stage without a date and is written as empty text, so that no made-up calendar
// day gets into the file.
QString DefinitionDateText(double date) {
  if (date == 0.0) return QString();
  const Platform::DateSerial::DateParts parts = Platform::DateSerial::Split(date);
  return QStringLiteral("%1/%2/%3")
      .arg(parts.year, 4, 10, QLatin1Char('0'))
      .arg(parts.month, 2, 10, QLatin1Char('0'))
      .arg(parts.day, 2, 10, QLatin1Char('0'));
}

// Commas separate cells only in a line without a tab. "A,B" gives two cells, while a line of
// "A,B", a tab and "C" gives "A,B" and "C". Quotes have no meaning here, so a quoted comma in a
// line without tabs still splits.
QStringList SeriesCells(QString line) {
  if (!line.contains(kSeriesTab)) line.replace(QLatin1Char(','), kSeriesTab);
  QStringList cells = line.split(kSeriesTab);
  for (QString& cell : cells) cell = cell.trimmed();
  return cells;
}

}  // namespace

clsMultiDayManager::clsMultiDayManager(QObject* parent) : QObject(parent) {}

// PrepareTerminate does nothing on a second call, so an owner may have called it before
// destruction.
clsMultiDayManager::~clsMultiDayManager() { PrepareTerminate(); }

// Starts a series with fresh tables and a new client system but reads no file; LoadDefinitionFile
// and LoadEntryAndResult do that afterwards. The window, configuration and dialog pointers are
// kept for later calls, so they have to stay valid as long as the manager uses them.
void clsMultiDayManager::DataSet(const QString& folderPath, QWidget* mainWindow,
                                 clsManagerConfig* managerConfig, Platform::Prompt* fileDialog) {
  folderPath_ = folderPath;
  mainForm_ = mainWindow;
  managerConfig_ = managerConfig;
  fileDialog_ = fileDialog;
  stages_ = std::make_shared<MultiDayEventTable>();
  storedFlags_.Clear();
  entries_ = std::make_shared<MultiDayEntryTable>();
  tempEntries_ = std::make_shared<MultiDayEntryTable>();
  resultCounts_.Clear();
  entryCommands_.Clear();
  classes_ = std::make_shared<OrvikClient2::MultiDayClassTable>();
  method_ = std::make_shared<OrvikClient2::clsMultiDayRsltClcMethd>();
  errorList_.clear();
  clientSystem_ = std::make_unique<OrvikClient2::clsClientSystem>();
  clientSystem_->Init(mainWindow, QStringLiteral("EventManager"), true, true, false, false, false,
                      true, false, false);
  // The XML object now holds a plain pointer to this manager. PrepareTerminate has to take it back
  // before the manager goes away.
  if (OrvikClient2::clsXmlData* xmlData = clientSystem_->XmlDataObject())
    xmlData->setExternalDataGenerator(this);
}

void clsMultiDayManager::PrepareTerminate() {
  // The client system serves as the mark for "set up": without it there is nothing to undo.
  if (!clientSystem_) return;
  // The link back to this manager is cut first, while the XML object still exists; after the reset
  // below it could no longer be reached.
  if (OrvikClient2::clsXmlData* xmlData = clientSystem_->XmlDataObject())
    xmlData->setExternalDataGenerator(nullptr);
  clientSystem_->PrepareTerminate();
  clientSystem_.reset();
  mainForm_ = nullptr;
}

QString clsMultiDayManager::FilePath(const QString& fileName) const {
  return Common::CbasGeneral::AddPathSeparator(folderPath_) + fileName;
}

// Refuses text that could lead a file name out of the series folder: path separators, a colon and
// two dots in a row. A single dot passes, so "day.1" is accepted and "day..1" is not. Empty text
// passes as well, which is why StageFilePath tests for it separately.
bool clsMultiDayManager::IsFileSafeEventId(const QString& aEventId) {
  return !aEventId.contains(QLatin1Char('/')) && !aEventId.contains(QLatin1Char('\\')) &&
         !aEventId.contains(QStringLiteral("..")) && !aEventId.contains(QLatin1Char(':'));
}

// Stricter than IsFileSafeEventId: ASCII letters, digits and the underscore, at least one of them.
// "day-1" passes the other test but fails here. The ranges are spelled out because QChar's own
// letter test would also take letters of other scripts.
bool clsMultiDayManager::IsTypedEventIdValid(const QString& aEventId) {
  if (aEventId.isEmpty()) return false;
  return std::all_of(aEventId.begin(), aEventId.end(), [](QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
  });
}

QString clsMultiDayManager::StageFilePath(const QString& prefix, const QString& aEventId) const {
  // An empty path means that the id cannot name a file. Callers test for it before they touch the
  // disk. With the result prefix, "day1" gives "MultiDayResult_day1.dat" in the series folder.
  if (aEventId.isEmpty() || !IsFileSafeEventId(aEventId)) return QString();
  return FilePath(prefix + aEventId + QStringLiteral(".dat"));
}

// ---- definition file ----------------------------------------------------

bool clsMultiDayManager::LoadDefinitionFile() {
  // The stages and their flags go before the file is looked for, so a missing file returns false
  // with no stages left. The series name and the calculation method keep their values until a line
  // in the file replaces them.
  stages_->Clear();
  storedFlags_.Clear();
  const QString path = FilePath(kSeriesDefinitionFile);
  if (!Common::CbasGeneral::FileExists(path)) return false;
  QStringList refused;
  const QStringList lines = SeriesFileLines(path, 0);
  for (int number = 0; number < lines.size(); ++number) {
    const QString& line = lines[number];
    // The first "=" ends the key, so a value may contain further ones. A line without any is
    // passed over without an error.
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    QString key = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    QString eventId;
    // "SINGLE_EVENT_DATE:day1 = 2024/03/09" becomes the key SINGLE_EVENT_DATE, the id "day1" and
    // the date. The value has been cut off already, so a colon in a folder path does no harm. A
    // second colon stays in the id, which the check below then refuses.
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
      eventId = key.mid(colon + 1).trimmed();
      key = key.left(colon).trimmed();
    }
    // The key alone is put in capitals; the stage id keeps its spelling, as it is a table key and
    // part of file names.
    key = Common::CbasGeneral::UpperCaseAscii(key);
    if (key == kSeriesKeyName) {
      // Reading the same name again sends no signal, unlike setMultiDayEventName, which signals on
      // each call.
      if (value != multiDayEventName_) {
        multiDayEventName_ = value;
        emit EventNameRefreshed();
      }
    } else if (key == kSeriesKeyFolder || key == kSeriesKeyEventName || key == kSeriesKeyDate || key == kSeriesKeyDisplay ||
               key == kSeriesKeyExclude) {
      // A stage id from another computer could point the series' own files
      // outside its folder; such a stage is left out and reported.
      if (!IsFileSafeEventId(eventId)) {
        // Lines are counted from 0 here and shown from 1. Each line of a refused stage is
        // reported, so a stage with four lines gives four messages.
        refused << GetResourceText("RES_MESSAGE_MULTIDAY_WRONG_EVENT_ID")
                       .replace(QStringLiteral("$1"), kSeriesDefinitionFile)
                       .replace(QStringLiteral("$2"), QString::number(number + 1))
                       .replace(QStringLiteral("$3"), eventId);
        continue;
      }
      // Whichever line names an id first creates the stage, and the later ones find it by the
      // table key, so the lines of a stage may stand in any order.
      std::shared_ptr<clsMultiDayEventData> stage = SingleEventData(eventId);
      if (!stage) {
        stage = std::make_shared<clsMultiDayEventData>();
        stages_->Add(stage, eventId);
      }
      if (key == kSeriesKeyFolder) {
        stage->setMultiDayEventId(eventId);
        stage->setDataFolderPath(value);
      } else if (key == kSeriesKeyEventName) {
        stage->setEventName1(value);
      } else if (key == kSeriesKeyDate) {
        stage->setEventDate(DefinitionDate(value));
      } else if (key == kSeriesKeyDisplay) {
        stage->setMultiDayDisplayName(value);
      } else {
        // Just "1" excludes the stage; other text, such as "true", clears the mark.
        stage->setExcludeFromTotalResults(value == QStringLiteral("1"));
      }
    } else if (key == kSeriesKeyMethod) {
      method_->setMethodName(value);
    } else if (key == kSeriesKeyStyle) {
      method_->setStyleObjectId(value);
    } else if (key == kSeriesKeyOtherClass) {
      // The comparison respects case, so "True" counts as false.
      method_->setIncludeOtherClass(value == QStringLiteral("true"));
    } else if (key == kSeriesKeyRaceCount) {
      // Zero is the stored form of "all"; SaveDefinitionFile turns it back into that word. "3" is
      // kept as 3.
      method_->setIncludeRaceCount(value == QStringLiteral("all") ? 0 : SeriesWholeNumber(value));
    }
  }
  // Refused lines are gathered and shown in one window once the whole file is read, and they do
  // not make the load fail.
  if (!refused.isEmpty()) ShowErrorWindow(refused);
  emit SingleEventDataRefreshed();
  return true;
}

void clsMultiDayManager::SaveDefinitionFile() {
  // The folder of a new series may not exist yet, and the writer needs it.
  Common::CbasGeneral::CreateFolders(folderPath_);
  Common::TextFileWriter writer(FilePath(kSeriesDefinitionFile));
  const auto write = [&writer](const QString& key, const QString& value) {
    // The reader trims both sides of the "=", so blanks at the start or end of a value do not
    // survive saving and loading.
    writer.WriteUnicodeLine(key + QStringLiteral(" = ") + value);
  };
  write(kSeriesKeyName, multiDayEventName_);
  for (const auto& stage : *stages_) {
    // The colon form LoadDefinitionFile takes apart again. Stages are written in table order, not
    // by date.
    const QString id = QLatin1Char(':') + stage->MultiDayEventId();
    write(kSeriesKeyFolder + id, stage->DataFolderPath());
    write(kSeriesKeyEventName + id, stage->EventName1());
    write(kSeriesKeyDate + id, DefinitionDateText(stage->EventDate()));
    write(kSeriesKeyDisplay + id, stage->MultiDayDisplayName());
    if (stage->ExcludeFromTotalResults()) write(kSeriesKeyExclude + id, QStringLiteral("1"));
  }
  write(kSeriesKeyMethod, method_->MethodName());
  write(kSeriesKeyStyle, method_->StyleObjectId());
  write(kSeriesKeyOtherClass, method_->IncludeOtherClass() ? QStringLiteral("true") : QStringLiteral("false"));
  // The reverse of the reader's rule: 0 is written as "all", any other count as its digits.
  write(kSeriesKeyRaceCount, method_->IncludeRaceCount() == 0 ? QStringLiteral("all")
                                                        : QString::number(method_->IncludeRaceCount()));
  writer.Commit();
}

// ---- class file -----------------------------------------------------------

void clsMultiDayManager::SaveMultiDayClassData() {
  Common::CbasGeneral::CreateFolders(folderPath_);
  // LoadMultiDayClassData reads with the lcid from the same call. The two have to agree, or names
  // with characters outside ASCII would come back changed.
  const int lcid = Common::basCommonFunction::GetSpecifiedLcid();
  Common::TextFileWriter writer(FilePath(kSeriesClassFile), Common::TextFileWriter::Start::Nothing);
  writer.WriteAnsiLine(
      OrvikClient2::clsFieldParser().MultiDayClassDataStandardFieldName(OrvikClient2::ftmclClassName),
      lcid);
  for (const auto& multiDayClass : *classes_) writer.WriteAnsiLine(multiDayClass->ClassName(), lcid);
  writer.Commit();
}

void clsMultiDayManager::LoadMultiDayClassData(const QString& path) {
  // A missing class file is no error; LoadEntryData can build the classes from the entries.
  if (!Common::CbasGeneral::FileExists(path)) return;
  const QStringList lines = SeriesFileLines(path, Common::basCommonFunction::GetSpecifiedLcid());
  int header = 0;
  while (header < lines.size() && lines[header].isEmpty()) ++header;
  // Stops when no line follows the header. An empty file ends here too, since 0 is not below -1.
  if (header >= lines.size() - 1) return;
  const OrvikClient2::clsFieldParser parser;
  // One type per header column, in file order, so that types[n] describes cell n of each line
  // below. Columns past the hundredth get no type and are therefore not read.
  QList<int> types;
  for (QString name : SeriesCells(lines[header]).mid(0, kSeriesMaxClassColumns))
    types << parser.MultiDayClassDataFieldType(name);
  for (int index = header + 1; index < lines.size(); ++index) {
    const QStringList cells = SeriesCells(lines[index]);
    // Skips blank lines and lines that hold nothing but separators.
    if (std::all_of(cells.begin(), cells.end(), [](const QString& cell) { return cell.isEmpty(); }))
      continue;
    auto multiDayClass = std::make_shared<clsMultiDayClassData>();
    for (int column = 0; column < types.size(); ++column) {
      // A line may be shorter than the header; its missing cells count as empty text.
      const QString cell = column < cells.size() ? cells[column] : QString();
      if (types[column] == OrvikClient2::ftmclClassName)
        multiDayClass->setClassName(cell);
      else if (types[column] == OrvikClient2::ftmclPrizeCount)
        multiDayClass->setPrizeCount(SeriesWholeNumber(cell));
    }
    // The class table holds one class of a name: a repeat is dropped.
    if (!multiDayClass->ClassName().isEmpty() && !classes_->HasKey(multiDayClass->ObjectId()))
      classes_->Add(multiDayClass, multiDayClass->ObjectId());
  }
}

// Looks for an older .csv or .txt beside the wanted file. If the wanted file exists, each older
// one found just brings a warning; if not, the user may have one renamed to take its place.
// LoadEntryData calls this before it reads, so a renamed file is picked up in the same load.
void clsMultiDayManager::CheckCsvFile(const QString& path) const {
  const QString base = Common::CbasGeneral::RemoveExtension(path);
  const QStringList olderPaths{base + QStringLiteral(".csv"), base + QStringLiteral(".txt")};
  Prompt& prompt = Prompt::Current();
  const auto withPaths = [&path](const char* key, const QString& olderPath) {
    return GetResourceText(key).replace(QStringLiteral("$1"), olderPath).replace(QStringLiteral("$2"), path);
  };
  if (Common::CbasGeneral::FileExists(path)) {
    for (const QString& olderPath : olderPaths) {
      if (!Common::CbasGeneral::FileExists(olderPath)) continue;
      Prompt::Message warning;
      warning.text = withPaths("RES_CSV_FILE_EXIST_CAUTION", olderPath);
      warning.title = kSeriesMessageTitle;
      warning.icon = Prompt::Icon::Exclamation;
      prompt.ShowMessage(warning);
    }
    return;
  }
  for (const QString& olderPath : olderPaths) {
    if (!Common::CbasGeneral::FileExists(olderPath)) continue;
    Prompt::Message question;
    question.text = withPaths("RES_CSV_FILE_RENAME", olderPath);
    question.title = kSeriesMessageTitle;
    question.icon = Prompt::Icon::Information;
    question.buttons = Prompt::Buttons::YesNo;
    if (prompt.ShowMessage(question) == Prompt::Answer::Yes) {
      QFile older(olderPath);
      // A failed rename is shown to the user and nothing more; the caller then finds no file at
      // the path and goes on without it.
      if (!older.rename(path)) {
        Prompt::Message failure;
        failure.text = older.errorString();
        failure.title = kSeriesMessageTitle;
        failure.icon = Prompt::Icon::Exclamation;
        prompt.ShowMessage(failure);
      }
    }
    // One question at most, whatever the answer: with both a .csv and a .txt present, only the
    // .csv is offered.
    return;
  }
}

// ---- entries and results ------------------------------------------------

bool clsMultiDayManager::LoadEntryAndResult() {
  // Everything read earlier is dropped first, so a failed load cannot leave old results beside new
  // entries. The stages are not touched here; they have to be loaded before, because
  // LoadResultData goes through them.
  errorList_.clear();
  classes_->Clear();
  entries_->Clear();
  tempEntries_->Clear();
  resultCounts_.Clear();
  entryCommands_.Clear();
  // Entries come before results, as each result line is attached to an entry. If the entry file
  // has errors, no results are read and their tables stay empty.
  if (!LoadEntryData()) return false;
  LoadResultData();
  return true;
}

// Classes are read before entries so that those of the class file keep their order; classes known
// only from an entry are added behind them. A missing entry file counts as success with an empty
// list.
bool clsMultiDayManager::LoadEntryData() {
  const QString classPath = FilePath(kSeriesClassFile);
  CheckCsvFile(classPath);
  LoadMultiDayClassData(classPath);
  const QString entryPath = FilePath(kSeriesEntryFile);
  CheckCsvFile(entryPath);
  if (Common::CbasGeneral::FileExists(entryPath)) {
    try {
      basEventManager::ReadMultiDayEntryFile(entryPath, *entries_, errorList_);
    } catch (const Platform::RuntimeError& error) {
      // A file the reader cannot go on with is one error line, as a bad line is.
      errorList_ << QString::fromStdString(error.what());
    }
  }
  // Classes are drawn from the entries only if the file was read without an error, so a damaged
  // entry file cannot lead to a rewritten class file.
  if (Common::CbasGeneral::FileExists(entryPath) && errorList_.isEmpty()) {
    bool classesAdded = false;
    for (const auto& entry : *entries_) {
      if (entry->ClassName().isEmpty()) continue;
      std::shared_ptr<clsMultiDayClassData> multiDayClass =
          MultiDayClassData(kSeriesClassPrefix + entry->ClassName());
      if (!multiDayClass) {
        multiDayClass = std::make_shared<clsMultiDayClassData>();
        multiDayClass->setClassName(entry->ClassName());
        classes_->Add(multiDayClass, multiDayClass->ObjectId());
        classesAdded = true;
      }
      // The class table shares the entry records with the entry list; the check avoids adding an
      // id a second time.
      if (!multiDayClass->EntryTable().HasKey(entry->ObjectId()))
        multiDayClass->EntryTable().Add(entry, entry->ObjectId());
    }
    // The class file is rewritten only if an entry brought a class it did not have.
    if (classesAdded) SaveMultiDayClassData();
  }
  // The signals go out after a faulty file as well, since the entries read up to that point stay
  // in the table and may be shown.
  emit ClassDataRefreshed();
  emit EntryDataRefreshed();
  if (errorList_.isEmpty()) return true;
  ShowErrorWindow(errorList_);
  return false;
}

// For each stage, reads the result lines and attaches them to entries under the stage's id, then
// reads its entry commands. A stage without files gets a count of 0 and an empty command table.
void clsMultiDayManager::LoadResultData() {
  for (const auto& stage : *stages_) {
    const QString id = stage->MultiDayEventId();
    const QString resultPath = StageFilePath(kSeriesResultPrefix, id);
    int count = 0;
    if (!resultPath.isEmpty() && Common::CbasGeneral::FileExists(resultPath)) {
      for (const QString& line : SeriesFileLines(resultPath, 0)) {
        if (line.isEmpty()) continue;
        auto result = std::make_shared<clsMultiDayEventResult>();
        result->setExpression(line);
        // Counted before the id is looked at: five lines of which one lacks an entry id give a
        // count of 5, but only four results reach an entry.
        ++count;
        if (result->MultiDayEntryId().isEmpty()) continue;
        std::shared_ptr<clsMultiDayEntryData> entry =
            FindEntryData(kSeriesEntryPrefix + result->MultiDayEntryId());
        // A result may name an entry that is not in the list. It gets a record made from the
        // result's own data, kept in tempEntries_ so that SaveEntryFile does not write it to the
        // entry file.
        if (!entry) {
          entry = std::make_shared<clsMultiDayEntryData>();
          entry->setEntryId(result->MultiDayEntryId());
          entry->setRunnerName1(result->RunnerName1());
          entry->setRunnerName2(result->RunnerName2());
          entry->setClubName1(result->ClubName1());
          entry->setClubName2(result->ClubName2());
          entry->setCountryName1(result->CountryName1());
          entry->setCountryName2(result->CountryName2());
          entry->setSex(result->Sex());
          entry->setAge(result->Age());
          entry->setCardNumber(result->CardNumber());
          entry->setCardMemo(result->CardMemo());
          entry->setClassName(result->ClassName());
          // An id the entry record writes differently ("007" as "7") may
          // already stand here under its own key.
          if (const auto* held = tempEntries_->Find(entry->ObjectId()))
            entry = *held;
          else
            tempEntries_->Add(entry, entry->ObjectId());
        }
        entry->setEventResult(id, result);
      }
    }
    // The old value is taken out before the new one is added under the same key; the same pattern
    // is used for the commands below and in SaveEventResult.
    if (resultCounts_.HasKey(id)) resultCounts_.Remove(id);
    if (!id.isEmpty()) resultCounts_.Add(count, id);
    TextTable commands;
    const QString commandPath = StageFilePath(kSeriesEntryCommandPrefix, id);
    if (!commandPath.isEmpty() && Common::CbasGeneral::FileExists(commandPath)) {
      // Each command line is its own key, so a repeated line is kept once.
      for (const QString& line : SeriesFileLines(commandPath, 0))
        if (!line.isEmpty() && !commands.HasKey(line)) commands.Add(line, line);
    }
    if (entryCommands_.HasKey(id)) entryCommands_.Remove(id);
    if (!id.isEmpty()) entryCommands_.Add(commands, id);
  }
  emit ResultDataLoaded();
  emit ResultDataRefreshed();
}

// The registered entries are searched first, so a temporary record cannot hide one of the same id.
// Null means that neither table has it.
std::shared_ptr<clsMultiDayEntryData> clsMultiDayManager::FindEntryData(const QString& aObjectId) const {
  if (aObjectId.isEmpty()) return nullptr;
  if (const auto* entry = entries_->Find(aObjectId)) return *entry;
  if (const auto* entry = tempEntries_->Find(aObjectId)) return *entry;
  return nullptr;
}

void clsMultiDayManager::SaveEventResult(const QString& aEventId, const ResultList& aResultList,
                                         const TextTable& aEntryCommandTable) {
  const QString resultPath = StageFilePath(kSeriesResultPrefix, aEventId);
  // The id is checked before either file is opened, so a refused id leaves both files as they
  // were.
  if (resultPath.isEmpty())
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The stage id \"%1\" cannot name a file.").arg(aEventId));
  Common::TextFileWriter results(resultPath);
  for (const auto& result : aResultList) results.WriteUnicodeLine(result->Expression());
  results.Commit();
  Common::TextFileWriter commands(StageFilePath(kSeriesEntryCommandPrefix, aEventId));
  for (const QString& line : aEntryCommandTable) commands.WriteUnicodeLine(line);
  commands.Commit();
  // The tables change after both files are committed; if a write throws, count and commands keep
  // their former values. Results already attached to entry records are not changed here, as
  // LoadResultData does that.
  if (resultCounts_.HasKey(aEventId)) resultCounts_.Remove(aEventId);
  resultCounts_.Add(aResultList.Count(), aEventId);
  if (entryCommands_.HasKey(aEventId)) entryCommands_.Remove(aEventId);
  entryCommands_.Add(aEntryCommandTable, aEventId);
  emit ResultDataRefreshed();
  emit SingleEventDataRefreshed();
}

// Nothing is cached: each call calculates anew from what the tables hold at that moment.
std::shared_ptr<OrvikClient2::clsMultiDayResultData> clsMultiDayManager::SumUpResults() const {
  return OrvikClient2::basMultiDayResultCalc::CalcMultiDayResult(*entries_, *classes_, *method_,
                                                                 tempEntries_.get(), *stages_);
}

// ---- stages ----------------------------------------------------------------

void clsMultiDayManager::AddSingleEvent(const QString& aEventId, const QString& aFolderPath,
                                        const QString& aDisplayName) {
  // An id already present keeps its folder and display name. The new stage reaches the disk with
  // the next SaveDefinitionFile.
  if (!aEventId.isEmpty() && !stages_->HasKey(aEventId)) {
    auto stage = std::make_shared<clsMultiDayEventData>();
    stage->setMultiDayEventId(aEventId);
    stage->setDataFolderPath(aFolderPath);
    stage->setMultiDayDisplayName(aDisplayName);
    stages_->Add(stage, aEventId);
  }
  emit SingleEventDataRefreshed();
}

void clsMultiDayManager::DeleteSingleEvent(const QString& aEventId) {
  if (stages_->HasKey(aEventId)) stages_->Remove(aEventId);
  // For an id that cannot name a file the path is empty, and no removal is tried.
  const QString resultPath = StageFilePath(kSeriesResultPrefix, aEventId);
  if (!resultPath.isEmpty()) QFile::remove(resultPath);
  emit SingleEventDataRefreshed();
}

void clsMultiDayManager::setMultiDayEventName(const QString& value) {
  multiDayEventName_ = value;
  emit EventNameRefreshed();
}

std::shared_ptr<clsMultiDayEventData> clsMultiDayManager::SingleEventData(const QString& aEventId) const {
  const auto* stage = stages_->Find(aEventId);
  return stage ? *stage : nullptr;
}

std::shared_ptr<clsMultiDayEventData> clsMultiDayManager::SingleEventData(int position) const {
  // Positions count from 1, as in the table itself. Position 0 or one past the count gives null.
  return position >= 1 && position <= stages_->Count() ? stages_->Item(position) : nullptr;
}

bool clsMultiDayManager::MultiDayDataStored(const QString& aEventId) const {
  // The flag is kept as the text "True" or "False". An unknown id counts as not stored.
  const QString* flag = storedFlags_.Find(aEventId);
  return flag != nullptr && *flag == QStringLiteral("True");
}

void clsMultiDayManager::setMultiDayDataStored(const QString& aEventId, bool value) {
  if (storedFlags_.HasKey(aEventId)) storedFlags_.Remove(aEventId);
  if (!aEventId.isEmpty())
    storedFlags_.Add(value ? QStringLiteral("True") : QStringLiteral("False"), aEventId);
  emit SingleEventDataRefreshed();
}

// Gives the stages in date order, and by table key within a day. The list is a new table, so
// changing its order or contents leaves stages_ alone, but the stage records in it are the same
// objects.
MultiDayEventTable clsMultiDayManager::SingleEventDataList() const {
  std::vector<std::pair<QString, std::shared_ptr<clsMultiDayEventData>>> keyed;
  for (int i = 1; i <= stages_->Count(); ++i) {
    const auto& stage = stages_->Item(i);
    const Platform::DateSerial::DateParts date = Platform::DateSerial::Split(stage->EventDate());
    // Zero padding makes text order equal date order: 9 March 2024 with key "day1" gives
    // "20240309day1", which sorts before "20241201day2".
    const QString day = QStringLiteral("%1%2%3")
                            .arg(date.year, 4, 10, QLatin1Char('0'))
                            .arg(date.month, 2, 10, QLatin1Char('0'))
                            .arg(date.day, 2, 10, QLatin1Char('0'));
    keyed.emplace_back(day + stages_->KeyAt(i), stage);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  MultiDayEventTable list;
  for (const auto& [key, stage] : keyed) list.Add(stage, stage->MultiDayEventId());
  return list;
}

int clsMultiDayManager::ResultDataCount(const QString& aEventId) const {
  const int* count = resultCounts_.Find(aEventId);
  // Zero may mean an empty result file or a stage whose results have not been read.
  return count ? *count : 0;
}

clsMultiDayManager::TextTable clsMultiDayManager::ResultEntryCommandTable(const QString& aEventId) const {
  const TextTable* commands = entryCommands_.Find(aEventId);
  // The caller gets a copy, so changing it does not alter the manager's table.
  return commands ? *commands : TextTable();
}

std::shared_ptr<clsMultiDayClassData> clsMultiDayManager::MultiDayClassData(const QString& aObjectId) const {
  const auto* found = classes_->Find(aObjectId);
  return found ? *found : nullptr;
}

std::shared_ptr<clsMultiDayClassData> clsMultiDayManager::MultiDayClassData(int position) const {
  return position >= 1 && position <= classes_->Count() ? classes_->Item(position) : nullptr;
}

// ---- stage data hand-over ---------------------------------------------------

bool clsMultiDayManager::LoadStage(const clsMultiDayEventData& stage) {
  // False means a missing folder or a failed load; in both cases the stage record keeps the data
  // it had.
  if (!Common::CbasGeneral::FolderExists(stage.DataFolderPath())) return false;
  auto single = std::make_unique<clsSingleEventManager>();
  single->DataSet(stage.DataFolderPath(), mainForm_, managerConfig_);
  const bool loaded = single->LoadData();
  if (loaded) LoadDataFromSingleEventManager(stage.MultiDayEventId(), *single);
  // The data has to be taken over before this call closes the document, and the call is made after
  // a failed load too.
  single->PrepareTerminate();
  return loaded;
}

bool clsMultiDayManager::AskForMovedFolder(clsMultiDayEventData& stage) {
  Prompt::Message question;
  question.text = GetResourceText("RES_MESSAGE_MULTIDAY_FOLDER_NOT_FOUND")
                      .replace(QStringLiteral("$1"), stage.EventName1());
  question.title = GetResourceText("RES_MULTIDAY_EVENT");
  question.icon = Prompt::Icon::Critical;
  question.buttons = Prompt::Buttons::YesNo;
  // Uses the dialog without a null check, so the caller tests fileDialog_ first, as
  // LoadInitialSingleEventData does.
  if (fileDialog_->ShowMessage(question) != Prompt::Answer::Yes) return false;
  Prompt::FileRequest request;
  request.kind = Prompt::FileDialog::Open;
  request.title = GetResourceText("RES_CLIENT_SELECT_FOLDER");
  request.folder = clientSystem_ ? clientSystem_->NetworkSystemObject()->DefaultDataFolder() : QString();
  // The user points to the folder by choosing the Event.dat inside it. Choosing
  // "D:/race/Event.dat" sets the folder to "D:/race/".
  request.filter = QStringLiteral("Event.dat (Event.dat)");
  const QStringList chosen = fileDialog_->AskFiles(request);
  // A cancelled dialog leaves the stage's folder unchanged.
  if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
  stage.setDataFolderPath(QFileInfo(chosen.first()).absolutePath() + QLatin1Char('/'));
  return true;
}

void clsMultiDayManager::LoadInitialSingleEventData() {
  // A copy: a handler may change the table while a stage loads.
  const MultiDayEventTable stages = *stages_;
  for (const auto& stage : stages) {
    const QString id = stage->MultiDayEventId();
    emit SingleEventDataLoading(id);
    // If the user declines, LoadStage still runs but returns at once because the folder is
    // missing. The stage then stays in the series, and its loaded signal is sent all the same.
    if (!Common::CbasGeneral::FolderExists(stage->DataFolderPath()) && fileDialog_ != nullptr)
      AskForMovedFolder(*stage);
    LoadStage(*stage);
    emit SingleEventDataLoaded(id);
  }
  // Keeps new folders chosen above, and also the names and dates the loaded documents brought. The
  // copied table points to the same stage records, so stages_ already has these changes.
  SaveDefinitionFile();
  emit LoadInitialSingleEventDataFinished();
}

// Reloads one stage without asking for a moved folder and without saving the definition file. For
// an unknown id nothing but the signals happens.
void clsMultiDayManager::ReloadInitialSingleEventData(const QString& aEventId) {
  emit SingleEventDataLoading(aEventId);
  if (const auto stage = SingleEventData(aEventId)) LoadStage(*stage);
  emit SingleEventDataLoaded(aEventId);
  emit SingleEventDataRefreshed();
}

void clsMultiDayManager::LoadDataFromSingleEventManager(const QString& aEventId,
                                                        clsSingleEventManager& aManager) {
  // The stage has to be in the series already; data for an unknown id is dropped.
  const auto stage = SingleEventData(aEventId);
  if (!stage) return;
  if (const OrvikClient2::clsManagerEvent* event = aManager.ManagerEventData()) {
    stage->setEventDate(event->EventDate());
    stage->setEventName1(event->EventName1());
    stage->setEventName2(event->EventName2());
    stage->setFileName(event->FileName());
    stage->setTerrainName(event->TerrainName());
  }
  // The stage takes the document's own lists: its records stay with the
  // stage once the short-lived document is gone.
  stage->setClassTable(std::make_shared<clsMultiDayEventData::ManagerClassTable>(aManager.ClassTable()));
  stage->setClassOptionFieldTable(
      std::make_shared<clsMultiDayEventData::FieldNameTable>(aManager.ClassOptionFieldTable()));
  stage->setCourseTable(std::make_shared<clsMultiDayEventData::ManagerCourseTable>(aManager.CourseTable()));
  stage->setCourseOptionFieldTable(
      std::make_shared<clsMultiDayEventData::FieldNameTable>(aManager.CourseOptionFieldTable()));
  stage->setRunnerTable(std::make_shared<clsMultiDayEventData::ManagerRunnerTable>(aManager.RunnerTable()));
  stage->setRunnerOptionFieldTable(
      std::make_shared<clsMultiDayEventData::FieldNameTable>(aManager.RunnerOptionFieldTable()));
  stage->setStartListFieldString(aManager.StartListFieldString());
  stage->setOpenListFieldString(aManager.OpenListFieldString());
  // Sets the flag directly instead of through setMultiDayDataStored, which would send a refresh
  // signal for each stage. The callers send their own signal when they are done.
  if (storedFlags_.HasKey(aEventId)) storedFlags_.Remove(aEventId);
  storedFlags_.Add(aManager.MultiDayDataStored() ? QStringLiteral("True") : QStringLiteral("False"),
                   aEventId);
}

void clsMultiDayManager::ApplyEntryDataTableToSingle(const MultiDayEntryTable& aEntryDataTable,
                                                     bool aReplace, bool aOverwrite) {
  const MultiDayEventTable stages = *stages_;
  for (const auto& stage : stages) {
    const QString id = stage->MultiDayEventId();
    emit SingleEventDataLoading(id);
    if (Common::CbasGeneral::FolderExists(stage->DataFolderPath())) {
      auto single = std::make_unique<clsSingleEventManager>();
      single->DataSet(stage->DataFolderPath(), mainForm_, managerConfig_);
      // The entries are written only over a successful connection. If it fails, the stage keeps
      // its earlier data and the loop goes on.
      if (single->Connect()) {
        single->ApplyEntryDataTable(id, aEntryDataTable, aReplace, aOverwrite, true, nullptr);
        single->Disconnect();
        // Reads the document back after the change, so the stage record matches what was just
        // applied.
        LoadDataFromSingleEventManager(id, *single);
      }
      single->PrepareTerminate();
    }
    // Sent for skipped stages too, so each loading signal has its counterpart.
    emit SingleEventDataLoaded(id);
  }
  emit LoadInitialSingleEventDataFinished();
}

// ---- series XML ---------------------------------------------------------------

std::unique_ptr<OrvikClient2::clsMultiDayXmlData> clsMultiDayManager::MultiDayXmlData() {
  auto xmlData = std::make_unique<OrvikClient2::clsMultiDayXmlData>();
  // The totals are calculated for this call, and the stages are handed over in date order rather
  // than table order. The class, entry and method objects are shared, not copied.
  xmlData->DataSet(multiDayEventName_, classes_, entries_, tempEntries_, SumUpResults(), method_,
                   std::make_shared<MultiDayEventTable>(SingleEventDataList()), 1, 1, 1);
  return xmlData;
}

std::unique_ptr<OrvikClient2::GeneratedDataWriter> clsMultiDayManager::PrepareMultiDayXmlData() {
  return MultiDayXmlData();
}

QString clsMultiDayManager::GetPrecedingResults(const QString& aEventId) {
  OrvikClient2::clsXmlData* xmlData = clientSystem_ ? clientSystem_->XmlDataObject() : nullptr;
  // Without a client system, as after PrepareTerminate, the answer is empty text.
  if (xmlData == nullptr) return QString();
  return MultiDayXmlData()->GetPrecedingResults(*xmlData, aEventId);
}

// ---- entry file -------------------------------------------------------------------

QString clsMultiDayManager::EntryFilePath() const { return FilePath(kSeriesEntryFile); }

// The order decides the order of the day columns in the entry file, so they follow the stage
// dates.
QStringList clsMultiDayManager::StageIdList() const {
  QStringList ids;
  for (const auto& stage : SingleEventDataList()) ids << stage->MultiDayEventId();
  return ids;
}

QString clsMultiDayManager::BackupEntryFile() const {
  // Backups go into the "Old" folder inside the series folder. SaveEntryFile makes none itself, so
  // a caller who wants to keep the former file has to call this first.
  return basEventManager::BackupEntryFile(EntryFilePath(), FilePath(QStringLiteral("Old")),
                                          QDateTime::currentDateTime());
}

void clsMultiDayManager::SaveEntryFile() const {
  // The two flags select the UTF-16, tab-separated form that belongs to this file name. Only the
  // registered entries are passed, not the temporary ones made from results.
  basEventManager::WriteMultiDayEntryFile(*entries_, StageIdList(), EntryFilePath(), true, true);
}

void clsMultiDayManager::ShowErrorWindow(const QStringList& lines) const {
  auto* window = new frmManagerError(mainForm_);
  window->ShowErrorList(lines);
  // The call returns at once, so a load goes on while the list of errors is still open.
  window->show();
}

}  // namespace OrvikEventManager2
