/*
 * Exports the classes and courses of a lap file as XML or text files, as a definition file asks.
 * Main takes a lap file, a definition file and an output folder from the command line, loads the
 * first two and calls ExportDataSets. That goes through the data sets, fills the analyzer and the
 * results holder, has an XML document built from each, and hands them with a checked path to
 * WriteOutput. Failures while exporting are raised as exceptions, which Main turns into a message
 * and exit code 1.
 */
#include "lapprograms/export/basTelvaneExport.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <map>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/ComponentFactory.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapprograms/export/clsDefinition.h"
#include "platform/CodePage.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"
#include "platform/StyleSheetTransform.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"

namespace TelvaneExport::basTelvaneExport {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::ErrorCode;
using Platform::RuntimeError;
using Platform::XmlElement;
using Telvane2::clsAnalyzer;
using Telvane2::clsResultsHolder;
using Telvane2::clsTelvane2;

// The value texts of the documents: no data, a skipped leg, a disqualified leg.
const QString kNoData = QStringLiteral("-");
const QString kSkipped = QStringLiteral(">");
const QString kDisqualified = QStringLiteral("X");
const QString kTimePattern = QStringLiteral("h:nn:ss");
const QString kPercentPattern = QStringLiteral("#0.0");

void ShowMessage(const QString& text) {
  Platform::Prompt::Message message;
  message.text = text;
  message.title = ProgramTitle();
  Platform::Prompt::Current().ShowMessage(message);
}

bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// The document element with the attributes both documents share, and a
// "class" element for every class of the lap file.
XmlElement StartDocument(Platform::XmlDocument& document, clsTelvane2& root,
                         const Telvane2::clsDataSetBase& dataSet, int runners) {
  const XmlElement top(document.Root());
  const Telvane2::clsEventData& event = root.EventData();
  top.SetAttribute(QStringLiteral("event-name"), event.EventName)
      .SetAttribute(QStringLiteral("event-date"), event.EventDate.ToString())
      .SetAttribute(QStringLiteral("terrain"), event.Terrain)
      .SetAttribute(QStringLiteral("data-set-name"), dataSet.DataSetName())
      .SetAttribute(QStringLiteral("keyword"), event.FileName)
      .SetAttribute(QStringLiteral("length"), QString::number(dataSet.Length))
      .SetAttribute(QStringLiteral("climb"), QString::number(dataSet.Climb))
      .SetAttribute(QStringLiteral("controls"), QString::number(dataSet.ControlCount))
      .SetAttribute(QStringLiteral("runners"), QString::number(runners));
  // Class numbers run from 1. The list covers the whole lap file, whatever data set the document
  // is for.
  for (int index = 1; index <= root.ClassCount(); ++index) {
    const auto classData = root.ClassData(index);
    top.AppendElement(QStringLiteral("class"))
        .SetAttribute(QStringLiteral("class-name"), classData->ClassName())
        .SetAttribute(QStringLiteral("file-name"), classData->FileName());
  }
  return top;
}

// The runner attributes both documents begin with.
XmlElement AppendRunner(const XmlElement& top, const QString& runnerName, const QString& clubName,
                        const Telvane2::clsLapData& record, const QString& seed,
                        const QString& rank, const QString& result) {
  // Seed, rank and result come ready as text because the two documents take them from different
  // places. The element is returned so that CreateAnalyzedXml can add its own attributes and laps.
  const XmlElement runner = top.AppendElement(QStringLiteral("runner"));
  runner.SetAttribute(QStringLiteral("runner-name"), runnerName)
      .SetAttribute(QStringLiteral("club-name"), clubName)
      .SetAttribute(QStringLiteral("sex"), record.Sex)
      .SetAttribute(QStringLiteral("age"), record.Age)
      .SetAttribute(QStringLiteral("seed"), seed)
      .SetAttribute(QStringLiteral("rank"), rank)
      .SetAttribute(QStringLiteral("result"), result);
  return runner;
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failure part-way
// leaves an earlier file of that name as it was. The folder has to exist already; it is not
// created here.
void WriteFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  if (!target.absoluteDir().exists())
    throw RuntimeError(ErrorCode::FileNotFound,
                       QStringLiteral("The output folder %1 does not exist")
                           .arg(QDir::toNativeSeparators(target.absolutePath())));
  QSaveFile file(path);
  // The order matters: the empty test must precede back(), which needs at least one character, and
  // a folder or a path ending in a separator is refused before anything is opened.
  if (target.isDir() || path.isEmpty() || IsSeparator(path.back()) || !file.open(QIODevice::WriteOnly) ||
      file.write(bytes) != bytes.size() || !file.commit())
    throw RuntimeError(ErrorCode::FileError,
                       QStringLiteral("The output file %1 cannot be written%2")
                           .arg(QDir::toNativeSeparators(path),
                                file.errorString().isEmpty() || target.isDir()
                                    ? QString()
                                    : QStringLiteral(": ") + file.errorString()));
}

// The style sheets of one run by path, each read once; null for one that
// does not load.
class StyleSheets {
 public:
  // The folder goes in front of the names as it stands, so it must end with a separator or be
  // empty.
  explicit StyleSheets(const QString& folder) : folder_(folder) {}
  // A failed load is stored as null too and is not tried again for the next data set. The map owns
  // the sheets, so a returned pointer is good for as long as this object lives.
  const Platform::StyleSheetTransform* Get(const QString& name) {
    const QString path = folder_ + name;
    auto found = sheets_.find(path);
    if (found == sheets_.end())
      found = sheets_.emplace(path, Platform::StyleSheetTransform::Load(path, nullptr)).first;
    return found->second.get();
  }

 private:
  QString folder_;
  std::map<QString, std::unique_ptr<Platform::StyleSheetTransform>> sheets_;
};

// A sheet that loads but fails on the document raises, which ends the whole export with the
// sheet's name and the reason in the message.
QByteArray Transform(const Platform::StyleSheetTransform& sheet, const Platform::XmlDocument& document,
                     const QString& sheetName) {
  QString error;
  const auto output = sheet.Apply(document, {}, &error);
  if (!output)
    throw RuntimeError(ErrorCode::InvalidArgument,
                       QStringLiteral("The style sheet %1 failed: %2").arg(sheetName, error));
  return *output;
}

void WriteOutput(const clsOutput& output, const Platform::XmlDocument& document,
                 const QString& path, StyleSheets& sheets) {
  // The XML sheet takes precedence: when both names are given, the text sheet is not looked at. A
  // named sheet that does not load gives no file and no error; with neither name the document
  // itself is written.
  if (!output.TransformToXml().isEmpty()) {
    if (const auto* sheet = sheets.Get(output.TransformToXml()))
      WriteFile(path, Transform(*sheet, document, output.TransformToXml()));
  } else if (!output.TransformToText().isEmpty()) {
    if (const auto* sheet = sheets.Get(output.TransformToText())) {
      // The output passes through text here because the file is written in the system code page
      // with a closing line break; the XML branch writes the sheet's bytes as they come.
      const QString text = sheet->DecodeOutput(Transform(*sheet, document, output.TransformToText()));
      WriteFile(path, Platform::CodePage::EncodeWhole(text + QStringLiteral("\r\n"),
                                                      Platform::CodePage::SystemCodePage()));
    }
  } else {
    WriteFile(path, document.Serialize());
  }
}

}  // namespace

QString ProgramTitle() { return QStringLiteral("TelvaneExport"); }

// Puts the arguments back into one line so that SplitCommandLine can divide it by its own quoting
// rules. An argument with a space gets quotes, or it would come apart there.
QString JoinArguments(const QStringList& arguments) {
  QStringList quoted;
  for (const QString& argument : arguments)
    quoted << (argument.contains(QLatin1Char(' ')) ? gen::AddQuotes(argument) : argument);
  return quoted.join(QLatin1Char(' '));
}

QStringList SplitCommandLine(const QString& commandLine) {
  const auto fields = gen::SplitQuoted(commandLine, QLatin1Char(' '), true);
  QStringList words;
  for (int index = 1; index <= fields.Count(); ++index) words << fields.Item(index).toString();
  return words;
}

// With folder out, name %class%/%keyword%.htm, data set file name M21 and keyword spring, the
// result is out/M21/spring.htm. Backslashes come back as forward slashes. Placeholders in the
// folder are filled in as well, since it is joined to the name first.
QString OutputPath(const QString& outputFolder, const QString& outputFileName,
                   const QString& keyword, const QString& dataSetFileName) {
  const QString joined = gen::AddPathSeparator(outputFolder) + outputFileName;
  // Part by part, so that a value can neither add a level nor climb one.
  QStringList parts;
  qsizetype start = 0;
  // Runs one past the last character so that the end of the text closes the final part, as a
  // separator would.
  for (qsizetype index = 0; index <= joined.size(); ++index) {
    if (index < joined.size() && !IsSeparator(joined.at(index))) continue;
    const QString part = joined.mid(start, index - start);
    QString replaced = part;
    replaced.replace(QStringLiteral("%keyword%"), keyword).replace(QStringLiteral("%class%"), dataSetFileName);
    // Checks a part only if a placeholder changed it: a class file name of A/B raises, as does a
    // part that turns into .., while a .. typed in the output folder is kept.
    if (replaced != part && (replaced == QLatin1String(".") || replaced == QLatin1String("..") ||
                             std::any_of(replaced.begin(), replaced.end(), IsSeparator)))
      throw RuntimeError(ErrorCode::InvalidArgument,
                         QStringLiteral("The output path %1 leaves the output folder")
                             .arg(QDir::toNativeSeparators(joined)));
    // Empty parts are kept too, so the leading slash of an absolute path survives the join.
    parts << replaced;
    start = index + 1;
  }
  return parts.join(QLatin1Char('/'));
}

// Expects an analyzer on which Execute has run. For a mixed data set the seed is left blank and
// the rank comes from RankInDataSet instead of Rank.
std::shared_ptr<Platform::XmlDocument> CreateAnalyzedXml(clsTelvane2& root, const clsAnalyzer& analyzer) {
  auto document = Platform::XmlDocument::Create(QStringLiteral("each-analyzed-data"));
  const XmlElement top = StartDocument(*document, root, analyzer, analyzer.Count());
  for (int index = 1; index <= analyzer.Count(); ++index) {
    const auto runner = analyzer.Item(index);
    const Telvane2::clsLapData& record = *runner->OtherData();
    const XmlElement element = AppendRunner(
        top, runner->RunnerName(), runner->ClubName(), record,
        analyzer.DataSetIsMix ? QString() : record.Seed,
        analyzer.DataSetIsMix ? runner->RankInDataSet() : runner->Rank(), runner->Result());
    element.SetAttribute(QStringLiteral("cruise-speed"), runner->CruiseSpeed().ToString(kPercentPattern, kNoData, kSkipped))
        .SetAttribute(QStringLiteral("miss-rate"), runner->MissRate().ToString(kPercentPattern, kNoData, kSkipped))
        .SetAttribute(QStringLiteral("total-miss-time"),
                      runner->MissTimeTotal().ToString(kTimePattern, false, kNoData, kSkipped))
        .SetAttribute(QStringLiteral("result-without-miss"),
                      runner->TotalTimeWithoutMiss().ToString(kTimePattern, false, kNoData, kSkipped, kDisqualified))
        .SetAttribute(QStringLiteral("relative-rate-average"),
                      runner->TotalTimeRelative().ToString(kPercentPattern, kNoData, kSkipped));
    // There is one leg more than there are controls: 10 controls give laps 1 to 11.
    for (int leg = 1; leg <= analyzer.ControlCount + 1; ++leg) {
      element.AppendElement(QStringLiteral("lap"))
          .SetAttribute(QStringLiteral("index"), QString::number(leg))
          .SetAttribute(QStringLiteral("lap-time"),
                        runner->LapTimeToString(leg, kTimePattern, false, kNoData, kSkipped, kDisqualified))
          .SetAttribute(QStringLiteral("lap-rank"), runner->LapRankToString(leg))
          .SetAttribute(QStringLiteral("split-time"),
                        runner->SplitTimeToString(leg, kTimePattern, false, kNoData, kSkipped, kDisqualified))
          .SetAttribute(QStringLiteral("split-rank"), runner->SplitRankToString(leg))
          .SetAttribute(QStringLiteral("relative-rate"),
                        runner->LapRelative(leg).ToString(kPercentPattern, kNoData, kSkipped))
          .SetAttribute(QStringLiteral("miss-time"),
                        runner->MissTime(leg).ToString(kTimePattern, false, kNoData, kSkipped));
    }
  }
  return document;
}

// Uses the same root name as the analyzed document but writes the shared runner attributes alone,
// without laps. Ranks are read from the records, so ExportDataSets runs CalcRank first.
std::shared_ptr<Platform::XmlDocument> CreateResultsXml(clsTelvane2& root, const clsResultsHolder& holder) {
  auto document = Platform::XmlDocument::Create(QStringLiteral("each-analyzed-data"));
  const XmlElement top = StartDocument(*document, root, holder, holder.Count());
  for (int index = 1; index <= holder.Count(); ++index) {
    const auto record = holder.Item(index);
    AppendRunner(top, record->RunnerName, record->ClubName, *record, record->Seed, record->Rank,
                 record->Result());
  }
  return document;
}

// One analyzer and one holder serve all data sets in turn and are cleared each time, so that data
// sets do not add up. Both documents are built at a data set's first output and reused by the
// rest: three outputs still mean one Execute and one CalcRank.
void ExportDataSets(clsTelvane2& root, const clsDefinition& definition, const QString& outputFolder,
                    clsAnalyzer& analyzer, clsResultsHolder& holder) {
  StyleSheets sheets(gen::GetFolderPart(definition.DefinitionFile()));
  const QStringList dataSets = root.ClassAndCourseList();
  for (const QString& item : dataSets) {
    std::shared_ptr<Platform::XmlDocument> analyzed;
    std::shared_ptr<Platform::XmlDocument> results;
    analyzer.Clear();
    holder.Clear();
    // A number of 0 means that the item names no class or no course, and that part is then not
    // added.
    const clsTelvane2::DataSetValue value = clsTelvane2::SeparateClassAndCourseValue(item);
    if (value.ClassIndex != 0) {
      analyzer.AddClass(value.ClassIndex);
      holder.AddClass(value.ClassIndex);
    }
    if (value.CourseNum != 0) {
      analyzer.AddCourse(value.CourseNum);
      holder.AddCourse(value.CourseNum);
    }
    for (const auto& output : definition.OutputFiles()) {
      // Built before the analysis, so a refused path raises without calculating first.
      // DataSetFileName therefore has to be set by now, ahead of CalcRank.
      const QString path = OutputPath(outputFolder, output->OutputFileName(), root.EventData().FileName,
                                      holder.DataSetFileName);
      if (!analyzed) {
        analyzer.Execute();
        analyzed = CreateAnalyzedXml(root, analyzer);
      }
      if (!results) {
        holder.CalcRank();
        results = CreateResultsXml(root, holder);
      }
      if (output->OutputType() == clsOutput::AnalyzedDocument)
        WriteOutput(*output, *analyzed, path, sheets);
      else if (output->OutputType() == clsOutput::ResultsDocument)
        WriteOutput(*output, *results, path, sheets);
    }
  }
}

// Returns 0 when the export ran through, 1 after a message, and 2 without a message when there are
// not exactly three words.
int Main(const QStringList& arguments, const QString& programFolder) {
  const QStringList words = SplitCommandLine(JoinArguments(arguments));
  if (words.size() != 3) return 2;
  try {
    QString error;
    const auto root =
        Common::ComponentFactory::Create<clsTelvane2>(QStringLiteral("Telvane2.clsTelvane2"), &error);
    if (!root)
      throw RuntimeError(ErrorCode::CannotCreateObject,
                         QStringLiteral("The lap-analysis library cannot be created: %1").arg(error));
    if (!root->FileControl().LoadLapFile(words.at(0))) {
      // The library's reason under the name: a list that gave no runner says so.
      const QString reason = clsTelvane2::ErrorComment();
      ShowMessage(QStringLiteral("Can not open ") + words.at(0) +
                  (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
      return 1;
    }
    clsDefinition definition;
    // The definition file is sought under the program's folder, while the lap file's name is used
    // as given.
    if (!definition.LoadDefinitionFile(gen::AddPathSeparator(programFolder) + words.at(1))) {
      ShowMessage(QStringLiteral("Can not open ") + words.at(1));
      return 1;
    }
    const auto analyzer = root->NewAnalyzer();
    const auto holder = root->NewResultsHolder();
    ExportDataSets(*root, definition, words.at(2), *analyzer, *holder);
    return 0;
  } catch (const RuntimeError& failure) {
    ShowMessage(QStringLiteral("The export stopped: ") + failure.description());
  } catch (const std::exception& failure) {
    ShowMessage(QStringLiteral("The export stopped: ") + QString::fromLocal8Bit(failure.what()));
  }
  // Reached from both handlers. Files committed before the failure stay in the output folder.
  return 1;
}

}  // namespace TelvaneExport::basTelvaneExport
