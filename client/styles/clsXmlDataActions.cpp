#include <QDir>
#include <QFile>
#include <QFileInfo>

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

[[noreturn]] void FailInvalidAction(const QString& description) {
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, description);
}

// The files matching the last part of `pattern` (wildcards allowed) in its folder.
QStringList MatchingFiles(const QString& pattern) {
  const QFileInfo info(pattern);
  QStringList files;
  for (const QFileInfo& file :
       QDir(info.path()).entryInfoList({info.fileName()}, QDir::Files | QDir::Hidden | QDir::System))
    files << file.absoluteFilePath();
  return files;
}

// A failure after a file action of the same element: the interpreter reports it.
struct InterpreterReports {
  Platform::RuntimeError error;
};

}  // namespace

bool clsXmlData::ShippedStyle(const clsStyleItem& style) {
  return style.DefaultFolderStyle && !gen::FileExists(style.FileNameInStyleFolder);
}

bool clsXmlData::ExecuteAction(clsStyleItem& style, const XmlDocumentPtr& /*document*/,
                               clsXmlGeneratedData& holder, const XmlNode& command,
                               const QVariant& currentObject, bool previewFlag, bool noDialog) {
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
        if (!RunAction(style, holder, action, currentObject, previewFlag, noDialog)) return false;
      } catch (const Platform::RuntimeError& error) {
        if (fileActionDone) throw InterpreterReports{error};
        throw;
      }
    }
    return true;
  } catch (const InterpreterReports& reported) {
    throw reported.error;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ExecuteAction"), error.description());
    return false;
  }
}

bool clsXmlData::RunAction(clsStyleItem& style, clsXmlGeneratedData& holder, const XmlNode& action,
                           const QVariant& currentObject, bool previewFlag, bool noDialog) {
  const QString name = action.LocalName();
  const QString styleFolder = gen::GetFolderPart(style.DefinitionFileName);
  const auto replaced = [&](const QString& text) {
    return pathVariables_.ReplacePathVariables(style, text, currentObject, &holder);
  };
  const auto localPath = [&](const QString& text) {
    return gen::ToPlatformSeparators(replaced(text).trimmed());
  };
  Platform::ProcessLauncher& launcher = Platform::ProcessLauncher::Current();
  if (name == QLatin1String("execute")) {
    // Split first: a value put in stays inside its own argument.
    QStringList arguments;
    for (const QString& part : StyleActionFolders::SplitArguments(action.Text()))
      if (!part.isEmpty()) arguments << gen::ToPlatformSeparators(replaced(part));
    if (arguments.isEmpty())
      FailInvalidAction(QStringLiteral("The action \"execute\" names no program"));
    QString program = arguments.takeFirst();
    if (program.contains(QDir::separator()))
      program = StyleActionFolders::ResolveRelative(program, gen::ToPlatformSeparators(styleFolder));
    if (!ShippedStyle(style)) {
      // Nobody is there to say yes: a user's program never runs unasked.
      if (noDialog) {
        if (dataSystem_ && dataSystem_->DebugMode())
          Common::basCommonFunction::WriteDebugLog(
              QStringLiteral("clsXmlData - ExecuteAction,") + style.StyleName +
              QStringLiteral(",execute skipped without a dialog,") + program);
        return true;
      }
      if (!ConfirmExecute(style, program, arguments)) return true;
    }
    if (!launcher.StartProgram(program, arguments, gen::ToPlatformSeparators(styleFolder)))
      FailInvalidAction(QStringLiteral("Cannot start ") + program);
  } else if (name == QLatin1String("open")) {
    launcher.OpenDocument(
        StyleActionFolders::ResolveRelative(localPath(action.Text()), gen::ToPlatformSeparators(styleFolder)));
  } else if (name == QLatin1String("mkdir")) {
    gen::CreateFolders(localPath(action.Text()));
  } else if (name == QLatin1String("rmdir")) {
    const QString folder = StyleActionFolders(style).Confine(localPath(action.Text()));
    for (const QString& file : MatchingFiles(folder + QStringLiteral("/*"))) QFile::remove(file);
    if (!QDir().rmdir(folder))
      FailInvalidAction(QStringLiteral("Cannot remove the folder ") + folder);
  } else if (name == QLatin1String("del")) {
    for (const QString& file :
         MatchingFiles(StyleActionFolders(style).Confine(localPath(action.Text()))))
      QFile::remove(file);
  } else if (name == QLatin1String("copy")) {
    CopyFiles(style, action.Text(), [&](const QString& part) {
      return StyleActionFolders::ResolveRelative(gen::ToPlatformSeparators(replaced(part)),
                                                 gen::ToPlatformSeparators(styleFolder));
    });
  } else if (name == QLatin1String("cab")) {
    Common::CbasCabinet::CreateCabinet(
        0, localPath(action.Attribute(QStringLiteral("cabinet"), QString())),
        localPath(action.Attribute(QStringLiteral("source"), QString())), QStringLiteral("-j"));
  } else if (name == QLatin1String("print")) {
    return PrintAction(style, action.Attribute(QStringLiteral("method"), QString()),
                       noDialog ? QStringLiteral("no")
                                : action.Attribute(QStringLiteral("dialog"), QString()),
                       replaced(action.Text()), previewFlag, noDialog);
  } else if (name == QLatin1String("print-by-webbrowser")) {
    return PrintAction(style, QStringLiteral("web-browser"),
                       noDialog ? QStringLiteral("no") : QString(), replaced(action.Text()),
                       previewFlag, noDialog);
  } else if (name == QLatin1String("print-by-webbrowser-no-dialog")) {
    return PrintAction(style, QStringLiteral("web-browser"), QStringLiteral("no"),
                       replaced(action.Text()), previewFlag, noDialog);
  }
  return true;
}

bool clsXmlData::ConfirmExecute(const clsStyleItem& style, const QString& program,
                                const QStringList& arguments) {
  Platform::Prompt::Message question;
  question.text = Common::basCommonFunction::GetResourceText(
                      QStringLiteral("RES_CLIENT_STYLE_EXECUTE_CONFIRM"))
                      .replace(QStringLiteral("$1"), style.ShownName())
                      .replace(QStringLiteral("$2"), (QStringList{program} + arguments).join(QLatin1Char(' ')));
  question.title = style.ShownName();
  question.buttons = Platform::Prompt::Buttons::YesNo;
  question.icon = Platform::Prompt::Icon::Exclamation;
  question.defaultButton = 2;
  return Platform::Prompt::Current().ShowMessage(question) == Platform::Prompt::Answer::Yes;
}

void clsXmlData::CopyFiles(const clsStyleItem& style, const QString& text,
                           const std::function<QString(const QString&)>& resolve) {
  const QStringList parts = StyleActionFolders::SplitArguments(text);
  if (parts.size() != 2) return;
  const StyleActionFolders folders(style);
  const QString source = folders.Confine(resolve(parts.at(0)));
  const QString target = folders.Confine(resolve(parts.at(1)));
  for (const QString& file : MatchingFiles(source)) {
    const QString copy = target + QLatin1Char('/') + QFileInfo(file).fileName();
    QFile::remove(copy);
    QFile::copy(file, copy);
  }
}

bool clsXmlData::PrintAction(clsStyleItem& style, const QString& method, const QString& dialog,
                             const QString& text, bool previewFlag, bool noDialog) {
  if (method == QLatin1String("web-browser")) {
    QString address = text.trimmed();
    if (address.size() >= 2 && address.startsWith(QLatin1Char('"')) &&
        address.endsWith(QLatin1Char('"')))
      address = address.mid(1, address.size() - 2);
    if (!BrowserPrintWindows::Open(gen::ToPlatformSeparators(address), dialog != QLatin1String("no")))
      FailInvalidAction(QStringLiteral("This program has no browser print window"));
    return true;
  }
  if (method == QLatin1String("xml-file") || method == QLatin1String("print-data")) {
    if (!printManager_) FailInvalidAction(QStringLiteral("There is no print manager"));
    QString printer = style.PrinterDeviceName;
    if (style.SecondPrinterSelectFlag && !style.SecondPrinterDeviceName.isEmpty() &&
        style.PrinterDeviceName == lastPrinter_)
      printer = style.SecondPrinterDeviceName;
    lastPrinter_ = printer;
    const int32_t paperSize = style.PaperSizeSelectFlag ? style.PaperSize : 0;
    const int32_t copies = std::max<int32_t>(1, style.PrintCopyNumber);
    const bool printData = method == QLatin1String("print-data");
    const QString fileName = printData ? QString() : gen::ToPlatformSeparators(text.trimmed());
    const auto book = printData ? style.LastPrintBook : nullptr;
    const bool done = previewFlag ? printManager_->PreviewXmlFile(fileName, book, printer,
                                                                   paperSize, copies, style.ObjectId)
                                  : printManager_->PrintXmlFile(fileName, book, printer, paperSize,
                                                                copies, style.ObjectId, noDialog);
    if (!done) return false;
    if (printData) style.LastPrintBook.reset();
    return true;
  }
  Platform::ProcessLauncher::Current().PrintDocument(gen::ToPlatformSeparators(text.trimmed()));
  return true;
}

}  // namespace OrvikClient2
