/*
 * Carries out three style commands that take their settings from an XML element and leave their
 * results in the style item. Paths and values are first resolved through pathVariables_, so
 * variables are filled in before a dialog opens or a file is read. A file choice becomes the
 * default folder and file name, a stored value goes into one of three slots, and a loaded document
 * replaces the caller's own. The returned bool is false after a dialog without a choice or a
 * failed load, while the store command returns true for every input.
 */
#include "client/base/clsStyleItem.h"
#include "client/network/basClient.h"
#include "client/services/ClientErrorBox.h"
#include "client/styles/StyleActionFolders.h"
#include "client/styles/clsXmlData.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "platform/RuntimeError.h"
#include "platform/XmlDocument.h"

// The dialog, store and load commands of clsXmlData.

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;
using Platform::XmlNode;

// The last child element of that name; null when there is none.
// One filter entry for the extension of the proposed file name.
QString ExtensionFilter(const QString& fileName) {
  // Lower-casing makes the filter independent of the spelling of the extension: an extension of
  // XML gives *.xml|(*.xml).
  const QString extension = gen::GetExtension(fileName).toLower();
  return QStringLiteral("*.") + extension + QStringLiteral("|(*.") + extension + QLatin1Char(')');
}

using Common::basCommonFunction::GetResourceText;

}  // namespace

bool clsXmlData::ExecuteDialog(clsStyleItem& style, const XmlDocumentPtr& /*document*/,
                               clsXmlGeneratedData& holder, const XmlNode& command,
                               const QVariant& currentObject) {
  const QString proposed = pathVariables_.GetCommandFileName(
      style, command.LastChildElement(QStringLiteral("file-name")), currentObject, &holder);
  const QString folder = pathVariables_.GetCommandFolder(
      style, command.LastChildElement(QStringLiteral("folder")), currentObject);
  const XmlNode filterElement = command.LastChildElement(QStringLiteral("filter"));
  // A filter element that is present but empty gives an empty filter; only a missing one falls
  // back to the extension of the proposed name.
  const QString filter = filterElement.IsNull() ? ExtensionFilter(proposed) : filterElement.Text();
  const QString mode = command.LastChildElement(QStringLiteral("mode")).Text().trimmed();
  QString chosen;
  if (mode.isEmpty() || mode == QLatin1String("save")) {
    // An existing file is replaced only when the user agrees.
    chosen = basClient::ShowSaveDialog(GetResourceText("RES_CLIENT_EXPORT"), filter,
                                       gen::RemoveExtension(proposed), folder, false);
  } else if (mode == QLatin1String("open") || mode == QLatin1String("load")) {
    chosen = basClient::ShowOpenDialog(GetResourceText("RES_CLIENT_EXPORT_LOAD"), filter,
                                       gen::RemoveExtension(proposed), folder);
  }
  // Also reached with an unknown mode, since no dialog then fills chosen. Returning here keeps the
  // previous default folder and name.
  if (chosen.isEmpty()) return false;
  style.DefaultFolder = gen::GetFolderPart(chosen);
  style.DefaultFileName = gen::GetFileName(chosen);
  return true;
}

bool clsXmlData::ExecuteStore(clsStyleItem& style, const XmlDocumentPtr& /*document*/,
                              clsXmlGeneratedData& holder, const XmlNode& command,
                              const QVariant& currentObject) {
  const QString value = pathVariables_.ReplacePathVariables(
      style, command.Attribute(QStringLiteral("value"), QString()), currentObject, &holder);
  const QString var = command.Attribute(QStringLiteral("var"), QString());
  // Other slot names, including a missing attribute, store nothing, and the command still returns
  // true.
  if (var == QLatin1String("1")) style.VarStore1 = value;
  if (var == QLatin1String("2")) style.VarStore2 = value;
  if (var == QLatin1String("3")) style.VarStore3 = value;
  return true;
}

bool clsXmlData::ExecuteLoad(clsStyleItem& style, XmlDocumentPtr& document,
                             clsXmlGeneratedData& holder, const XmlNode& command,
                             const QVariant& currentObject) {
  try {
    const QString path =
        gen::AddPathSeparator(pathVariables_.GetCommandFolder(
            style, command.LastChildElement(QStringLiteral("folder")), currentObject)) +
        pathVariables_.GetCommandFileName(
            style, command.LastChildElement(QStringLiteral("file-name")), currentObject, &holder);
    auto loaded = Platform::XmlDocument::LoadFile(
        StyleActionFolders(style).Confine(gen::ToPlatformSeparators(path)));
    if (!loaded)
      throw Platform::RuntimeError(Platform::ErrorCode::FileNotFound,
                                   QStringLiteral("Cannot load ") + path);
    // The document is handed over only once loading has succeeded, so after a failure the caller
    // still holds its previous one and LastLoadFile is unchanged.
    document = std::move(loaded);
    style.LastLoadFile = path;
    return true;
  } catch (const Platform::RuntimeError& error) {
    ShowClientError(QStringLiteral("ExecuteLoad"), error.description());
    return false;
  }
}

}  // namespace OrvikClient2
