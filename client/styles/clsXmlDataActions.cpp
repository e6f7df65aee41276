/*
 * Runs the children of an action element one after another. ExecuteAction walks them and decides
 * who reports a failure, RunAction picks the work by element name, and PrintAction, CopyFiles and
 * OperatorLetsRun do the larger parts. Errors travel as Platform::RuntimeError, while a false
 * result stops the script without a message from here. File paths pass through StyleActionFolders
 * before they are used, and printing shares the last printer and the style's LastPrintBook between
 * calls.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/services/ClientErrorBox.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/BrowserPrintWindows.h"
#include "client/styles/StyleActionFolders.h"
#include "client/styles/clsXmlData.h"
#include "common/CbasCabinet.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/ProcessLauncher.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

// The action command of clsXmlData: programs, documents, folders, files,
// archives and printing. Command lines are split into arguments before the
// path variables go in, and programs start without a shell, so a name from
// the event can never become a second command or option.

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::XmlNode;

// Does not return, so code after a failed check can rely on the check. ExecuteAction decides
// whether the text is shown there or goes on to its caller.
[[noreturn]] void FailInvalidAction(const QString& description) {
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, description);
}

// A failure after a file action of the same element: the interpreter reports it.
struct InterpreterReports {
  // Wrapped in a type that is no RuntimeError, so the handler that shows a message in
  // ExecuteAction cannot catch it by mistake.
  Platform::RuntimeError error;
};

}  // namespace

bool clsXmlData::ExecuteAction(clsStyleItem& style, const XmlDocumentPtr& /*document*/,
                               clsXmlGeneratedData& holder, const XmlNode& command,
                               const QVariant& currentObject, bool previewFlag, bool noDialog) {
  // Counts for this one element only and is never set back within it. With the children "mkdir",
  // "del", "print", a failing "mkdir" is shown here and gives false, while a failing "del" or
  // "print" is thrown to the caller.
  bool fileActionDone = false;
  try {
    for (const XmlNode& action : command.ChildElements()) {
      const QString name = action.LocalName();
      if (dataSystem_ && dataSystem_->DebugMode())
        Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsXmlData - ExecuteAction,") +
                                                 style.StyleName + QLatin1Char(',') + name);
      // From a file action on, failures of this element (its own included)
      // are the interpreter's to report.
      if (name == QLatin1String("rmdir") || name == QLatin1String("del") ||
          name == QLatin1String("copy"))
        fileActionDone = true;
      try {
        // False comes from a print action that was not carried out. The remaining actions are
        // dropped, and no message is added here.
        if (!RunAction(style, holder, action, currentObject, previewFlag, noDialog)) return false;
      } catch (const Platform::RuntimeError& error) {
        if (fileActionDone) throw InterpreterReports{error};
        throw;
      }
    }
    return true;
  } catch (const InterpreterReports& reported) {
    // A throw from a handler is not caught by the handler next to it, so this error leaves the
    // method without being shown here first.
    throw reported.error;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ExecuteAction"), error.description());
    return false;
  }
}

// An action that is skipped or not known still returns true, so the script goes on. False is left
// to the print actions, and other failures are thrown.
bool clsXmlData::RunAction(clsStyleItem& style, clsXmlGeneratedData& holder, const XmlNode& action,
                           const QVariant& currentObject, bool previewFlag, bool noDialog) {
  const QString name = action.LocalName();
  const QString styleFolder = gen::GetFolderPart(style.DefinitionFileName);
  // Takes the holder along because path variables may refer to the data generated for this run.
  const auto replaced = [&](const QString& text) {
    return pathVariables_.ReplacePathVariables(style, text, currentObject, &holder);
  };
  const auto localPath = [&](const QString& text) {
    return gen::ToPlatformSeparators(replaced(text).trimmed());
  };
  const StyleActionFolders folders(style);
  Platform::ProcessLauncher& launcher = Platform::ProcessLauncher::Current();
  if (name == QLatin1String("execute")) {
    // Split first: a value put in stays inside its own argument.
    QStringList arguments;
    // Empty parts are dropped before the variables go in, not after. A variable that turns out
    // empty thus stays as an empty argument, and the arguments behind it keep their places.
    for (const QString& part : StyleActionFolders::SplitArguments(action.Text()))
      if (!part.isEmpty()) arguments << gen::ToPlatformSeparators(replaced(part));
    if (arguments.isEmpty())
      FailInvalidAction(QStringLiteral("The action \"execute\" names no program"));
    QString program = arguments.takeFirst();
    // Only a program given with a folder part is looked for from the style's folder:
    // "tools/convert" is resolved, a bare "convert" is left to the launcher.
    if (program.contains(QDir::separator()))
      program = StyleActionFolders::ResolveRelative(program, gen::ToPlatformSeparators(styleFolder));
    // The operator sees the command line with its variables already filled in, as it would be
    // started. A refusal only skips this action.
    if (!OperatorLetsRun(style, name, "RES_CLIENT_STYLE_EXECUTE_CONFIRM",
                         (QStringList{program} + arguments).join(QLatin1Char(' ')), noDialog))
      return true;
    if (!launcher.StartProgram(program, arguments, gen::ToPlatformSeparators(styleFolder)))
      FailInvalidAction(QStringLiteral("Cannot start ") + program);
  } else if (name == QLatin1String("open")) {
    // Confined before the question is asked, so the operator is never asked about a document
    // outside the admitted folders.
    const QString document = folders.Confine(StyleActionFolders::ResolveRelative(
        localPath(action.Text()), gen::ToPlatformSeparators(styleFolder)));
    if (OperatorLetsRun(style, name, "RES_CLIENT_STYLE_OPEN_CONFIRM", document, noDialog))
      launcher.OpenDocument(document);
  } else if (name == QLatin1String("mkdir")) {
    gen::CreateFolders(folders.Confine(localPath(action.Text())));
  } else if (name == QLatin1String("rmdir")) {
    const QString folder = folders.Confine(localPath(action.Text()));
    // Only the files directly in the folder are removed, because QDir::rmdir takes away nothing
    // but an empty folder. A subfolder makes the action fail, and since "rmdir" is a file action,
    // the failure goes to the caller of ExecuteAction.
    for (const QString& file : folders.ConfineMatches(folder + QStringLiteral("/*")))
      QFile::remove(file);
    if (!QDir().rmdir(folder))
      FailInvalidAction(QStringLiteral("Cannot remove the folder ") + folder);
  } else if (name == QLatin1String("del")) {
    for (const QString& file : folders.ConfineMatches(localPath(action.Text())))
      QFile::remove(file);
  } else if (name == QLatin1String("copy")) {
    // Unlike "del", relative names are resolved here from the style's folder, so a style can copy
    // its own pictures or style sheets by name.
    CopyFiles(folders, action.Text(), [&](const QString& part) {
      return StyleActionFolders::ResolveRelative(gen::ToPlatformSeparators(replaced(part)),
                                                 gen::ToPlatformSeparators(styleFolder));
    });
  } else if (name == QLatin1String("cab")) {
    const QString cabinet =
        folders.Confine(localPath(action.Attribute(QStringLiteral("cabinet"), QString())));
    // Split first, as for "execute": a folder with spaces stays one path.
    QStringList files;
    for (const QString& part :
         StyleActionFolders::SplitArguments(action.Attribute(QStringLiteral("source"), QString()))) {
      if (part.isEmpty()) continue;
      const QString source = localPath(part);
      const QString sourceName = gen::GetFileName(source);
      if (sourceName.contains(QLatin1Char('*')) || sourceName.contains(QLatin1Char('?')))
        files << folders.ConfineMatches(source);
      else
        files << folders.Confine(source);
    }
    // Reached only after the cabinet and all its files have been admitted, so a path outside
    // leaves no half-made cabinet behind.
    Common::CbasCabinet::CreateCabinetOf(cabinet, files);
  } else if (name == QLatin1String("print")) {
    // Unattended printing overrules the element's own "dialog" attribute.
    return PrintAction(style, action.Attribute(QStringLiteral("method"), QString()),
                       noDialog ? QStringLiteral("no")
                                : action.Attribute(QStringLiteral("dialog"), QString()),
                       replaced(action.Text()), previewFlag, noDialog);
  } else if (name == QLatin1String("print-by-webbrowser")) {
    // An empty dialog value lets the browser show its dialog, since PrintAction holds it back for
    // "no" alone.
    return PrintAction(style, QStringLiteral("web-browser"),
                       noDialog ? QStringLiteral("no") : QString(), replaced(action.Text()),
                       previewFlag, noDialog);
  } else if (name == QLatin1String("print-by-webbrowser-no-dialog")) {
    return PrintAction(style, QStringLiteral("web-browser"), QStringLiteral("no"),
                       replaced(action.Text()), previewFlag, noDialog);
  }
  return true;
}

// The checks go from certain to uncertain: a delivered style is never questioned, any other is
// refused when nobody can answer, and only then is the operator asked.
bool clsXmlData::OperatorLetsRun(const clsStyleItem& style, const QString& actionName,
                                 const char* questionKey, const QString& what, bool noDialog) const {
  if (style.CameWithProgram()) return true;
  // Nobody is there to say yes: a user's style never runs or opens anything unasked.
  if (noDialog) {
    if (dataSystem_ && dataSystem_->DebugMode())
      Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsXmlData - ExecuteAction,") +
                                               style.StyleName + QLatin1Char(',') + actionName +
                                               QStringLiteral(" skipped without a dialog,") + what);
    return false;
  }
  Platform::Prompt::Message question;
  question.text = Common::basCommonFunction::FormatResourceLines(QLatin1String(questionKey),
                                                                style.ShownName(), what);
  question.title = style.ShownName();
  question.buttons = Platform::Prompt::Buttons::YesNo;
  question.icon = Platform::Prompt::Icon::Exclamation;
  // The second of the two buttons is No, so simply pressing Enter starts nothing.
  question.defaultButton = 2;
  return Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Yes;
}

// Works in two passes: every target path is admitted first, and files are touched only afterwards.
// One path outside the folders therefore stops the action before any file has changed.
void clsXmlData::CopyFiles(const StyleActionFolders& folders, const QString& text,
                           const std::function<QString(const QString&)>& resolve) {
  const QStringList parts = StyleActionFolders::SplitArguments(text);
  // Exactly a source and a target folder are needed; a folder with spaces must be quoted to stay
  // one part. Other text copies nothing and is no failure.
  if (parts.size() != 2) return;
  const QStringList sources = folders.ConfineMatches(resolve(parts.at(0)));
  // Each copy must be admitted, not the folder it goes to, which may be a
  // folder of the style itself.
  const QString target = resolve(parts.at(1));
  // Runs parallel to the sources, index by index. With the target "out", "css/a.css" becomes
  // "out/a.css": only the file name is kept, not its folder.
  QStringList copies;
  for (const QString& file : sources)
    copies << folders.Confine(target + QLatin1Char('/') + QFileInfo(file).fileName());
  for (qsizetype index = 0; index < sources.size(); ++index) {
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(copies.at(index));
    QFile::copy(sources.at(index), copies.at(index));
  }
}

bool clsXmlData::PrintAction(clsStyleItem& style, const QString& method, const QString& dialog,
                             const QString& text, bool previewFlag, bool noDialog) {
  const StyleActionFolders folders(style);
  if (method == QLatin1String("web-browser")) {
    QString address = text.trimmed();
    // The size check keeps a lone quotation mark from counting as both the opening and the closing
    // one.
    if (address.size() >= 2 && address.startsWith(QLatin1Char('"')) &&
        address.endsWith(QLatin1Char('"')))
      address = address.mid(1, address.size() - 2);
    const QUrl url(address);
    const bool webPage =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // Only web addresses skip the folder check. A path such as "C:/out/list.html" parses as a URL
    // with the scheme "c", so it is neither a web page nor a local file URL and is checked as the
    // plain text it was.
    if (!webPage)
      address = folders.Confine(url.isLocalFile() ? url.toLocalFile() : address);
    if (!BrowserPrintWindows::Open(gen::ToPlatformSeparators(address), dialog != QLatin1String("no")))
      FailInvalidAction(QStringLiteral("This program has no browser print window"));
    return true;
  }
  if (method == QLatin1String("xml-file") || method == QLatin1String("print-data")) {
    if (!printManager_) FailInvalidAction(QStringLiteral("There is no print manager"));
    const bool printData = method == QLatin1String("print-data");
    const QString fileName =
        printData ? QString() : folders.Confine(gen::ToPlatformSeparators(text.trimmed()));
    // Lets a style with two printers take turns. With A first and B second, the first print goes
    // to A, the next finds A as the last printer and goes to B, and the one after that goes to A
    // again. The last printer is kept for the whole object, so prints of other styles count too.
    QString printer = style.PrinterDeviceName;
    if (style.SecondPrinterSelectFlag && !style.SecondPrinterDeviceName.isEmpty() &&
        style.PrinterDeviceName == lastPrinter_)
      printer = style.SecondPrinterDeviceName;
    // Noted before printing, so a print that fails and a preview also move the turn on.
    lastPrinter_ = printer;
    const int32_t paperSize = style.PaperSizeSelectFlag ? style.PaperSize : 0;
    // A copy number of zero or less still prints one copy.
    const int32_t copies = std::max<int32_t>(1, style.PrintCopyNumber);
    const auto book = printData ? style.LastPrintBook : nullptr;
    const bool done = previewFlag ? printManager_->PreviewXmlFile(fileName, book, printer,
                                                                   paperSize, copies, style.ObjectId)
                                  : printManager_->PrintXmlFile(fileName, book, printer, paperSize,
                                                                copies, style.ObjectId, noDialog);
    if (!done) return false;
    // The book is used up by a successful print or preview, and the next "print-data" needs a new
    // one. After a failure it is kept.
    if (printData) style.LastPrintBook.reset();
    return true;
  }
  // Every other method, an empty one included, leaves the file to the system's own way of printing
  // a document. Preview and dialog settings have no effect on this path.
  Platform::ProcessLauncher::Current().PrintDocument(
      folders.Confine(gen::ToPlatformSeparators(text.trimmed())));
  return true;
}

}  // namespace OrvikClient2
