/*
 * Styles are stored by id alone: writing saves the style's object id, and reading resolves that id
 * against the style table and hands out a clone. The computer filter and the start flag helper
 * stand apart from this, and nothing here keeps state of its own.
 */
#include "client/services/AutoPrintSettings.h"

#include "client/base/clsStyleItem.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsConfigData.h"
#include "client/services/AutoPrintStyles.h"
#include "common/CbasGeneralText.h"

namespace OrvikClient2 {

namespace AutoPrintSettings {

std::shared_ptr<clsStyleItem> ReadStyle(ClientSystemHost* clientSystem, const QString& item) {
  if (!clientSystem) return nullptr;
  const QString styleId =
      clientSystem->ConfigDataObject()->Value(QString::fromLatin1(kCategory), item);
  if (styleId.isEmpty()) return nullptr;
  const AutoPrintStyles* styles = clientSystem->AutoPrintStylesObject();
  const clsStyleItem* style = styles ? styles->StyleItem(styleId) : nullptr;
  // The table keeps its own item; the caller owns the clone.
  return style ? style->Clone() : nullptr;
}

void WriteStyle(ClientSystemHost* clientSystem, const QString& item, const clsStyleItem* style) {
  if (!clientSystem) return;
  clientSystem->ConfigDataObject()->setValue(QString::fromLatin1(kCategory), item,
                                             style ? style->ObjectId : QString());
}

bool ComputerPasses(const QString& names, const QString& computerName) {
  if (names.isEmpty()) return true;
  const QString computer = Common::CbasGeneral::UpperCaseAscii(computerName);
  // Whole entries must match: with "PC1, pc2" the computer "pc1" passes, but "PC2" does not,
  // because its entry is " PC2" with the blank.
  return Common::CbasGeneral::UpperCaseAscii(names).split(QLatin1Char(',')).contains(computer);
}

bool ChangeStartFlag(ClientSystemHost* clientSystem, bool& flag, bool value,
                     const QString& functionName, int workingIndex) {
  if (flag == value) return false;
  // The flag changes even without a client system; then only the log line is left out.
  flag = value;
  if (clientSystem) {
    if (value)
      clientSystem->AddFunctionStartLog(functionName, workingIndex);
    else
      clientSystem->AddFunctionStopLog(functionName, workingIndex);
  }
  return true;
}

}  // namespace AutoPrintSettings

}  // namespace OrvikClient2
