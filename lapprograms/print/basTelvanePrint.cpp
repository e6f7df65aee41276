/*
 * Turns the arguments into a content number and a lap file path, loads the file into a newly
 * created root object and opens the print dialog on that object. The root lives in one static
 * pointer, so LapRoot gives null until Main has created it. It stays set when Main returns
 * nullptr.
 */
#include "lapprograms/print/basTelvanePrint.h"

#include "common/ComponentFactory.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "lapprograms/print/frmPrint.h"
#include "platform/RuntimeError.h"

namespace TelvanePrint::basTelvanePrint {

namespace {

// Returned by reference so that Main can assign the pointer that LapRoot later copies out.
std::shared_ptr<Telvane2::clsTelvane2>& Root() {
  static std::shared_ptr<Telvane2::clsTelvane2> root;
  return root;
}

QString RemoveQuotes(const QString& text) {
  if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
    return text.mid(1, text.size() - 2);
  return text;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments) {
  QStringList words;
  for (const QString& argument : arguments)
    if (!argument.trimmed().isEmpty()) words << argument.trimmed();
  CommandLine line;
  const std::pair<const char*, int> switches[] = {{"/a", 0}, {"/l", 1}, {"/s", 2}};
  for (const auto& [word, content] : switches) {
    // The search follows the table, not the arguments: "/s /a x.lap" gives content 0, and "/s
    // x.lap" is left as the path.
    const qsizetype at = words.indexOf(QLatin1String(word));
    if (at < 0) continue;
    line.contentNumber = content;
    words.removeAt(at);
    break;
  }
  line.lapFile = RemoveQuotes(words.join(QLatin1Char(' ')).trimmed());
  if (line.lapFile.isEmpty()) return std::nullopt;
  return line;
}

std::shared_ptr<Telvane2::clsTelvane2> LapRoot() {
  return Root();
}

frmPrint* Main(const QStringList& arguments) {
  Telvane2::basTelvaneCommon::LoadCommonSettings();
  QString error;
  Root() = Common::ComponentFactory::Create<Telvane2::clsTelvane2>(
      QStringLiteral("Telvane2.clsTelvane2"), &error);
  // The root is created before the arguments are read, so this failure is raised even when they
  // name no file.
  if (!Root()) throw Platform::RuntimeError(Platform::ErrorCode::CannotCreateObject, error);
  const std::optional<CommandLine> line = ParseCommandLine(arguments);
  if (!line || !Root()->FileControl().LoadLapFile(line->lapFile)) return nullptr;
  auto* dialog = new frmPrint(Root());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->Init(line->contentNumber);
  dialog->show();
  return dialog;
}

}  // namespace TelvanePrint::basTelvanePrint
