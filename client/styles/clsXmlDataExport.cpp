/*
 * Carries out one export command of a style, from its XML element to the written file.
 * ExecuteExport reads the command's children, gathers the parameters, works out the file and
 * folder and has both confined before a style sheet is read. ProduceExport then builds the whole
 * output in memory as an ExportOutput, either bytes or lines with an encoding, and only afterwards
 * are the folder and the file made. Failures on the way are thrown as Platform::RuntimeError and
 * caught in ExecuteExport, which shows the message and returns false.
 */
#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "client/base/clsStyleItem.h"
#include "client/data/basRunnerList.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/services/ClientErrorBox.h"
#include "client/styles/StyleActionFolders.h"
#include "platform/StyleSheetTransform.h"
#include "client/styles/clsXmlData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/ObjectRef.h"
#include "common/RealPath.h"
#include "common/TextFileWriter.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

// The export command of clsXmlData: the working document, transformed by a
// style sheet beside the style or as it is, written as XML, text, fixed
// columns or a start list.

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;
using Common::ObjectRef;
using Platform::XmlNode;
using Platform::StyleSheetTransform;
using Parameters = StyleSheetTransform::Parameters;

// Locale id 0: the program's code page, which follows its language, not the
// operating system's locale.
constexpr int kProgramCodePage = 0;

// Being noreturn, it lets callers use a value right after the test that failed on its absence,
// without a return of their own.
[[noreturn]] void FailFileError(const QString& description) {
  throw Platform::RuntimeError(Platform::ErrorCode::FileError, description);
}

// A number attribute rounded to a whole number, halves to even.
int WholeAttribute(const XmlNode& element, const QString& name, int fallback) {
  // A missing attribute reads as empty text, which is no number, so it takes the fallback just as
  // unreadable text does. With the default rounding mode 12.5 gives 12 and 13.5 gives 14.
  bool ok = false;
  const double value = element.Attribute(name, QString()).trimmed().toDouble(&ok);
  return ok ? static_cast<int>(std::nearbyint(value)) : fallback;
}

QString EscapeText(const QString& text) {
  QString escaped = text;
  // The ampersand has to go first. After the others it would hit their own results and turn "<"
  // into "&amp;lt;" instead of "&lt;".
  escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
  escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
  escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
  return escaped;
}

// The "line" children of the result's root as fixed-column text lines.
QStringList TextFormatLines(const Platform::XmlDocument& result) {
  QStringList lines;
  for (const XmlNode& line : result.Root().ChildElements()) {
    // Other elements under the root are passed over without an error. An empty "line" still gives
    // an empty text line.
    if (line.LocalName() != QLatin1String("line")) continue;
    QString text;
    for (const XmlNode& part : line.Children()) {
      if (part.IsText()) {
        text += EscapeText(part.Text());
      } else if (part.IsElement() && part.LocalName() == QLatin1String("adjust")) {
        QString value = part.Text();
        // Widened before the fitting below, because the full-width form takes up a different width
        // and the column has to be measured on the final characters. Only the exact text "true"
        // switches it on.
        if (part.Attribute(QStringLiteral("wide"), QString()) == QLatin1String("true"))
          value = gen::ToFullWidth(value);
        // Blanks around the value are dropped first so that they don't use up the column. A
        // missing or unreadable size means 8, and any "align" other than "right" leaves the right
        // alignment off.
        text += gen::FitToWidth(value.trimmed(), WholeAttribute(part, QStringLiteral("size"), 8),
                                part.Attribute(QStringLiteral("align"), QString()) ==
                                    QLatin1String("right"));
      } else if (part.IsElement() && part.LocalName() == QLatin1String("space")) {
        // Without a size one blank is written; a negative size counts as none.
        text += QString(std::max(0, WholeAttribute(part, QStringLiteral("size"), 1)),
                        QLatin1Char(' '));
      }
    }
    lines << text;
  }
  return lines;
}

void WriteLines(const QString& path, const QStringList& lines, bool unicode) {
  Common::TextFileWriter writer(
      path, unicode ? Common::TextFileWriter::Start::UnicodeMark
                    : Common::TextFileWriter::Start::Nothing);
  // Only the Unicode form starts with a mark and is written line by line. The other form hands
  // over the whole list together with the code page.
  if (unicode) {
    for (const QString& line : lines) writer.WriteUnicodeLine(line);
  } else {
    writer.WriteAnsiLines(lines, kProgramCodePage);
  }
  writer.Commit();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and puts it in place of the target on commit, so a
  // failure before that leaves an existing file as it was. The three steps run in this order and
  // stop at the first that fails; a short write counts as a failure.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    FailFileError(QStringLiteral("Cannot write ") + path);
}

}  // namespace

// Collects name and value pairs in a fixed order: load file, intermediate point, the style's
// options, the command's own parameters and last the current object. ExecuteExport calls it before
// it works out any path, so a bad parameter stops the export early.
Parameters clsXmlData::ExportParameters(const clsStyleItem& style, const XmlNode& command,
                                        const QVariant& currentObject) {
  Parameters parameters;
  const auto add = [&parameters](const QString& name, const QString& value) {
    parameters << std::pair(name, value);
  };
  // The f suffix keeps the comparison in float: a float holding 2.05 is slightly below the double
  // 2.05 and would otherwise pass as an older version.
  if (style.TargetOrvikVersion < 2.05f && style.PrinterSelectFlag)
    add(QStringLiteral("param-printer"), QString());
  if (!style.LastLoadFile.isEmpty()) {
    add(QStringLiteral("param-load-file-path"),
        gen::RemovePathSeparator(gen::GetFolderPart(style.LastLoadFile)));
    add(QStringLiteral("param-load-file-name"), gen::GetFileName(style.LastLoadFile));
  }
  if (style.InterPointSelectFlag) {
    // One id gives two parameters. An empty id becomes the type "none", "FINISH_POINT" becomes
    // "finish", both with an empty name, and another id such as "P3" becomes "intermediate" with
    // the name "P3".
    const QString point = style.InterPointObjectId;
    const bool finish = point == QLatin1String("FINISH_POINT");
    add(QStringLiteral("param-point-type"), point.isEmpty() ? QStringLiteral("none")
                                            : finish        ? QStringLiteral("finish")
                                                            : QStringLiteral("intermediate"));
    add(QStringLiteral("param-point-name"), point.isEmpty() || finish ? QString() : point);
  }
  if (style.OptionList)
    for (const auto& option : *style.OptionList)
      add(QStringLiteral("param-option-") + option->OptionName, option->SelectedValue);
  QStringList commandNames;
  for (const XmlNode& param : command.ChildElements()) {
    if (param.LocalName() != QLatin1String("param")) continue;
    const QString name = param.Attribute(QStringLiteral("name"), QString());
    // Names are compared without regard to case, so "Size" and "size" in one command are a
    // duplicate. Only the command's own parameters are compared; a style option of the same name
    // is no error here.
    if (commandNames.contains(name, Qt::CaseInsensitive))
      throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey,
                                   QStringLiteral("The parameter \"%1\" is given twice").arg(name));
    commandNames << name;
    add(QStringLiteral("param-option-") + name, param.Attribute(QStringLiteral("value"), QString()));
  }
  // An invalid variant means the command runs for no particular object, and the parameters so far
  // are complete.
  if (!currentObject.isValid()) return parameters;
  if (const auto* classData = ObjectRef::As<clsClassData>(currentObject)) {
    add(QStringLiteral("param-class"), classData->ObjectId());
  } else if (const auto* course = ObjectRef::As<clsCourseData>(currentObject)) {
    add(QStringLiteral("param-course"), course->ObjectId());
  } else if (const auto* category = ObjectRef::As<clsCategoryData>(currentObject)) {
    add(QStringLiteral("param-category"), category->ObjectId());
  } else if (const auto* runner = ObjectRef::As<clsRunnerData>(currentObject)) {
    // A runner may have no class or no course. The parameter in question is then left out, while
    // the competitor's own id is still passed.
    if (const clsClassData* ofClass = runner->ClassData())
      add(QStringLiteral("param-class"), ofClass->ObjectId());
    if (const clsCourseData* ofCourse = runner->CourseData())
      add(QStringLiteral("param-course"), ofCourse->ObjectId());
    add(QStringLiteral("param-competitor"), runner->ObjectId());
  } else if (const auto* relayClass = ObjectRef::As<clsRelayClassData>(currentObject)) {
    add(QStringLiteral("param-relay-class"), relayClass->ObjectId());
  } else if (const auto* team = ObjectRef::As<clsRelayTeamData>(currentObject)) {
    // As with runners, the parent class is passed only if the team has one, and the team's id in
    // any case.
    if (const clsRelayClassData* relayClass = team->RelayClassData())
      add(QStringLiteral("param-relay-class"), relayClass->ObjectId());
    add(QStringLiteral("param-relay-team"), team->ObjectId());
  } else {
    QString name;
    QString text;
    // For other kinds of object a listener supplies the parameter by filling name and text. Both
    // are read as soon as the emit returns, so the listener has to be connected directly. If the
    // name stays empty, no parameter is added.
    emit RequestTargetObjectParamNode(currentObject, name, text);
    if (!name.isEmpty()) add(name, text);
  }
  return parameters;
}

// The document must not be null when the command has a "transform" child, since it is dereferenced
// there; BuildEventDocument can return null, so this has to be settled before the call.
bool clsXmlData::ExecuteExport(clsStyleItem& style, const XmlDocumentPtr& document,
                               clsXmlGeneratedData& holder, const XmlNode& command,
                               const QVariant& currentObject) {
  try {
    XmlNode fileNameElement;
    XmlNode folderElement;
    XmlNode transform;
    // When a child is given more than once the last one counts, and one that is missing leaves its
    // node null.
    for (const XmlNode& child : command.ChildElements()) {
      const QString name = child.LocalName();
      if (name == QLatin1String("file-name")) fileNameElement = child;
      if (name == QLatin1String("folder")) folderElement = child;
      if (name == QLatin1String("transform")) transform = child;
    }
    const Parameters parameters = ExportParameters(style, command, currentObject);
    const QString fileName =
        pathVariables_.GetCommandFileName(style, fileNameElement, currentObject, &holder);
    const QString folder = pathVariables_.GetCommandFolder(style, folderElement, currentObject);
    const QString outputPath =
        gen::ToPlatformSeparators(gen::AddPathSeparator(folder) + fileName);
    // Both places are checked before anything is read or made: the file, and
    // the folder as it is named, never as the file name moves it (an empty
    // one leaves the output path at the folder itself, which no write can
    // replace).
    // The file is written where the check found it: the path the system
    // reaches, every link resolved before a ".." after it.
    const StyleActionFolders folders(style);
    // Two paths are kept from here on: the confined one is written to, while the one as named is
    // remembered in the style.
    const QString writtenPath = fileName.isEmpty() ? outputPath : folders.Confine(outputPath);
    const QString exportFolder = folders.ConfineFolder(folder);
    emit XmlTransforming();
    // Stays empty when the command has no "transform" or its method yields nothing. The folder is
    // still made if missing, no file is written, and the command counts as done.
    std::optional<ExportOutput> output;
    if (!transform.IsNull()) {
      // The default applies only when the attribute is absent. An empty method is kept as it is
      // and matches no branch in ProduceExport.
      const QString method = transform.Attribute(QStringLiteral("method"))
                                 .value_or(QStringLiteral("ascii-text"));
      const QString sheetPath = transform.Text().trimmed();
      std::unique_ptr<StyleSheetTransform> sheet;
      // Without a sheet path the pointer stays null, which ProduceExport takes as a request for
      // the document as it is.
      if (!sheetPath.isEmpty()) {
        QString folderPart = gen::GetFolderPart(sheetPath);
        // A bare file name gets a relative folder here, so that CombinePath can join it to the
        // folder of the style's definition file.
        if (folderPart.isEmpty()) folderPart = QStringLiteral(".\\");
        const QString named = gen::ToPlatformSeparators(
            gen::CombinePath(folderPart, gen::GetFolderPart(style.DefinitionFileName)) +
            gen::GetFileName(sheetPath));
        // Read from the very path the check admitted, every link resolved
        // before a ".." after it; a refusal names the path as given.
        const StyleSheetTransform::ReadCheck reads = folders.SheetReads();
        // Asked before loading so that the message refers to the path as the style names it, not
        // to the resolved one.
        const QString refusal = reads(named);
        if (!refusal.isEmpty()) FailFileError(refusal);
        QString error;
        sheet = StyleSheetTransform::Load(Common::RealPath::Resolved(named), &error, reads);
        if (!sheet) FailFileError(error);
      }
      output = ProduceExport(method, sheet.get(), parameters, *document);
    }
    // Made once the output stands: a transform that fails leaves no folder.
    if (!gen::FolderExists(exportFolder)) QDir().mkdir(exportFolder);
    if (output) {
      // The remembered name is set only after this returns, so a failed write leaves the name of
      // the previous export in the style.
      output->WriteTo(writtenPath);
      style.LastExportFile = outputPath;
    }
    emit XmlTransformed();
    return true;
  } catch (const Platform::RuntimeError& error) {
    // Only Platform::RuntimeError is turned into a message and a false result; an exception of
    // another type passes on to the caller.
    ShowClientError(QStringLiteral("ExecuteExport"), error.description());
    emit XmlTransformed();
    return false;
  }
}

std::optional<clsXmlData::ExportOutput> clsXmlData::ProduceExport(
    const QString& method, const StyleSheetTransform* sheet, const Parameters& parameters,
    const Platform::XmlDocument& document) {
  // Both helpers dereference the sheet without a test, so each branch has to rule out a null sheet
  // before calling them.
  const auto transformed = [&]() {
    QString error;
    std::optional<QByteArray> output = sheet->Apply(document, parameters, &error);
    if (!output) FailFileError(error);
    return *output;
  };
  const auto transformedDocument = [&]() {
    QString error;
    auto result = Platform::XmlDocument::LoadText(transformed(), &error);
    if (!result) FailFileError(error);
    return result;
  };
  using Form = ExportOutput::Form;
  const bool unicode = method == QLatin1String("unicode-text");
  if (method == QLatin1String("xml")) {
    // Without a sheet the working document itself is serialized, and the parameters have no
    // effect.
    if (!sheet) return ExportOutput{Form::Bytes, document.Serialize(), {}};
    const QByteArray output = transformed();
    QString error;
    // The result is parsed only to make sure that it is well-formed XML. What gets written are the
    // sheet's own bytes, not a new serialization of the parsed document.
    if (!Platform::XmlDocument::LoadText(output, &error)) FailFileError(error);
    return ExportOutput{Form::Bytes, output, {}};
  }
  if (method == QLatin1String("text-format")) {
    // The fixed columns are read from the "line" elements that a sheet produces, so without one
    // there is nothing to write.
    if (!sheet) return std::nullopt;
    return ExportOutput{Form::AnsiLines, {}, TextFormatLines(*transformedDocument())};
  }
  if (unicode || method == QLatin1String("ascii-text")) {
    QString text;
    if (sheet) {
      text = sheet->DecodeOutput(transformed());
      // A sheet marks line breaks and blanks with the two characters backslash n and backslash s.
      // The output A\nB\sC becomes "A", a line break and "B C". The text of an untransformed
      // document is not changed this way.
      text.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
      text.replace(QLatin1String("\\s"), QLatin1String(" "));
    } else {
      text = QString::fromUtf8(document.Serialize());
    }
    // The whole text goes in as a single entry with its line breaks inside, so the writer gets one
    // long line and not a list of lines.
    return ExportOutput{unicode ? Form::UnicodeLines : Form::AnsiLines, {}, {text}};
  }
  if (method == QLatin1String("startlist-csv"))
    return ExportOutput{
        // The start lists come from the main data alone; the document, the sheet and the
        // parameters play no part. MainData throws if that data is missing.
        Form::AnsiLines, {}, {basRunnerList::StartListText(MainData(), QLatin1Char(','))}};
  if (method == QLatin1String("startlist-unicode-text"))
    return ExportOutput{
        // The same list as above, separated by tabs and written as Unicode.
        Form::UnicodeLines, {}, {basRunnerList::StartListText(MainData(), QLatin1Char('\t'))}};
  // Method names are matched exactly, including case. An unknown one such as "XML" is no error but
  // gives no output, so no file is written.
  return std::nullopt;
}

// The form decides which member counts: bytes for Form::Bytes, lines for the other two. The path
// is used as given, so confining it is up to the caller.
void clsXmlData::ExportOutput::WriteTo(const QString& path) const {
  if (form == Form::Bytes)
    WriteBytes(path, bytes);
  else
    WriteLines(path, lines, form == Form::UnicodeLines);
}

}  // namespace OrvikClient2
