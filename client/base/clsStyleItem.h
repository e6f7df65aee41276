#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/base/clsStyleOption.h"

namespace Platform {
class XmlDocument;
}

namespace OrvikClient2 {

class clsPrintBook;

using StyleOptionList = QList<std::shared_ptr<clsStyleOption>>;
// A selection list: not set (nullptr) means every object, an empty list none.
using StyleSelection = std::shared_ptr<QStringList>;

// One style: a way of printing or exporting event data that the user can
// choose, read from a style definition file. Besides what the definition
// says it carries the choices of the windows and what the style's runs
// leave for the next one (chosen folder and file, files last written and
// read, a pending print book, kept values).
class clsStyleItem {
 public:
  // Read from the definition.
  QString DefinitionFileName;
  QDateTime DefinitionTimeStamp;
  bool DefaultFolderStyle = false;
  // For a delivered style: where a user's file of the same name overrides it.
  QString FileNameInStyleFolder;
  float TargetOrvikVersion = 0;
  // The style's key in the table; `NameShown` the name the lists show, in
  // the program's language where the definition names a text for it.
  QString StyleName;
  QString NameShown;
  QString Author;
  float Version = 0;
  // "STYLE_" + TargetType + "_" + MethodType + "_" + StyleType + "_" + StyleName.
  QString ObjectId;
  QString TargetType;
  QString DataType;
  QString MethodType;
  QString StyleType;
  std::optional<QStringList> AdditionalData;
  int32_t Priority = 5;
  bool DependOnRelay = false;
  bool DependOnScore = false;
  bool DependOnTeam = false;
  bool InterPointSelectFlag = false;
  bool PrinterSelectFlag = false;
  bool PaperSizeSelectFlag = false;
  bool PrintCopyNumberSelectFlag = false;
  bool SecondPrinterSelectFlag = false;
  // "all", "nothing", another word, or empty for no selection list at all.
  QString ClassSelectionDefault;
  QString CourseSelectionDefault;
  QString RelayClassSelectionDefault;
  QString CategorySelectionDefault;
  QString ClubSelectionDefault;
  bool PrintStyleSelectFlag = false;
  bool Previewable = false;
  std::optional<StyleOptionList> OptionList;

  // Left by the style's runs.
  QString DefaultFolder;
  QString DefaultFileName;
  QString LastExportFile;
  QString LastLoadFile;
  std::shared_ptr<clsPrintBook> LastPrintBook;
  QString VarStore1;
  QString VarStore2;
  QString VarStore3;

  // Chosen by the host and the windows.
  StyleSelection ClassSelectionObjectIdList;
  StyleSelection CourseSelectionObjectIdList;
  StyleSelection RelayClassSelectionObjectIdList;
  StyleSelection CategorySelectionObjectIdList;
  StyleSelection ClubSelectionList;
  QString PrinterDeviceName;
  QString SecondPrinterDeviceName;
  int32_t PaperSize = 0;
  int32_t PrintCopyNumber = 0;
  // "FINISH_POINT" when the definition asks for the choice.
  QString InterPointObjectId;
  QString PointsCalcStyleObjectId;

  // The definition read afresh; nullptr when it is missing or not
  // well-formed. A delivered style reads the user's file of the same name
  // in the user style folder instead, when there is one.
  std::shared_ptr<Platform::XmlDocument> GetDomDocument() const;
  // The file GetDomDocument reads.
  QString DefinitionFileRead() const;
  // Delivered with the program, and no user's file overrides it.
  bool CameWithProgram() const;
  // A copy to apply on its own: the selection lists stay shared, the options
  // are copied, and no pending print book goes with it.
  std::shared_ptr<clsStyleItem> Clone() const;
  // The name the windows show: `NameShown`, else `StyleName`.
  QString ShownName() const { return NameShown.isEmpty() ? StyleName : NameShown; }
  // The additional data names exactly that name.
  bool IsAdditionalDataRequested(const QString& aAdditionalDataName) const;
};

}  // namespace OrvikClient2
