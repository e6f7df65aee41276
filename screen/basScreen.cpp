/*
 * Starts the screen program and words the description of what a screen shows. Main reads the
 * program mode from the arguments, then creates, shows and initialises either the control window
 * or the menu window. GetScreenModeDescription joins the mode's name with the details that matter
 * for that mode, using small helpers that look up class and point names and skip those they cannot
 * find.
 */
#include "screen/basScreen.h"

#include <QApplication>

#include "client/system/FirstRunSetup.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/NumberText.h"
#include "screen/ScreenSelection.h"
#include "screen/basScreenConst.h"
#include "screen/frmScreenControl.h"
#include "screen/frmScreenMenu.h"

namespace OrvikScreen2::basScreen {

namespace {
using Common::basCommonFunction::GetResourceText;

QString ModeName(int mode) {
  switch (mode) {
    case basScreenConst::kClock: return GetResourceText("RES_SCREEN_MODE_CLOCK");
    case basScreenConst::kResultList: return GetResourceText("RES_SCREEN_MODE_RESULTLIST");
    case basScreenConst::kStartList: return GetResourceText("RES_SCREEN_MODE_STARTLIST");
    case basScreenConst::kRealTime: return GetResourceText("RES_SCREEN_MODE_REALTIME");
    case basScreenConst::kApproaching: return GetResourceText("RES_SCREEN_MODE_APPROACHING");
    case basScreenConst::kHtml: return GetResourceText("RES_SCREEN_MODE_HTML");
    case basScreenConst::kRemote: return QStringLiteral("Remote ");
    // An unknown mode gets an empty name; GetScreenModeDescription still adds the interval and the
    // classes to it.
    default: return QString();
  }
}

// An absent selection reads as all classes, while an empty one gives empty text. Each id is looked
// up in both tables: one known to both adds two names, one known to neither adds nothing. Every
// name is followed by a space, the last one included.
QString ClassPart(OrvikClient2::clsMainData* mainData, OrvikClient2::clsRelayData* relayData,
                  const std::optional<QStringList>& classIds) {
  if (!classIds) return GetResourceText("RES_CAPTION_SHOW_ALL_CLASS");
  QString text;
  for (const QString& id : *classIds) {
    if (const auto* classData = mainData != nullptr ? mainData->ClassData(id) : nullptr)
      text += classData->ClassName() + u' ';
    if (const auto* relayClass = relayData != nullptr ? relayData->RelayClassData(id) : nullptr)
      text += relayClass->RelayClassName() + u' ';
  }
  return text;
}

QString PointPart(OrvikClient2::clsMainData* mainData, const std::optional<QStringList>& pointIds) {
  if (!pointIds) return GetResourceText("RES_CAPTION_SHOW_ALL_POINTS");
  QString text;
  for (const QString& id : *pointIds) {
    // The finish is tested before the table lookup, so it gets its caption even when there is no
    // event data.
    if (id == basScreenConst::kFinishPointId)
      text += GetResourceText("RES_CONTROL_FINISH") + u' ';
    else if (const auto* point = mainData != nullptr ? mainData->IntermediatePointData(id) : nullptr)
      text += point->PointName() + u' ';
  }
  return text;
}
}  // namespace

QPointer<QWidget> Main(const QStringList& arguments) {
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  if (GetProgramMode(arguments) == QLatin1String("CONTROL")) {
    auto* controller = new frmScreenControl(arguments);
    // The window has no parent and deletes itself when closed. The returned QPointer then turns
    // null, so holders must test it before use.
    controller->setAttribute(Qt::WA_DeleteOnClose);
    controller->show();
    // Handles the pending events so that the window can appear before Init starts its work.
    QApplication::processEvents();
    controller->Init(QString());
    return controller;
  }
  // Any mode other than CONTROL leads here, including the empty one of a start without the
  // argument.
  auto* window = new frmScreenMenu(arguments);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  QApplication::processEvents();
  window->Init();
  return window;
}

// The last matching argument wins. The prefix must be in lower case, but its value may be in any:
// "/pgmd:control" loses its six prefix characters and gives "CONTROL".
QString GetProgramMode(const QStringList& arguments) {
  QString mode;
  for (const QString& argument : arguments)
    if (argument.startsWith(QLatin1String("/pgmd:")) || argument.startsWith(QLatin1String("-pgmd:")))
      mode = Common::CbasGeneral::UpperCaseAscii(argument.mid(6));
  return mode;
}

QString GetScreenModeDescription(const OrvikClient2::clsClientSystem* clientSystem, int mode,
                                 float interval, int lineSize,
                                 const std::optional<QStringList>& classIds,
                                 const std::optional<QStringList>& pointIds,
                                 const QString& htmlFileName) {
  // Without a client system both tables stay null, and the text is still built, just without the
  // names that come from them.
  OrvikClient2::clsDataSystem* dataSystem =
      clientSystem != nullptr ? clientSystem->DataSystemObject() : nullptr;
  OrvikClient2::clsMainData* mainData = ScreenSelection::MainDataOf(dataSystem);
  OrvikClient2::clsRelayData* relayData = ScreenSelection::RelayDataOf(dataSystem);
  const QString separator = GetResourceText("RES_CLIENT_TOTEN");
  const QString name = ModeName(mode);
  // The clock, HTML and approaching modes return early because their text carries no interval.
  if (mode == basScreenConst::kClock) return name;
  if (mode == basScreenConst::kHtml) return name + separator + htmlFileName;
  if (mode == basScreenConst::kApproaching) return name + separator + ClassPart(mainData, relayData, classIds);
  // The remaining modes share name, interval and classes; real time then adds its line count and
  // points.
  QString text = name + separator +
                 GetResourceText("RES_CAPTION_SEC_INTERVAL")
                     .replace(QLatin1String("$1"), Platform::NumberText::ToText(interval)) +
                 separator + ClassPart(mainData, relayData, classIds);
  if (mode == basScreenConst::kRealTime)
    text += separator +
            GetResourceText("RES_LABEL_CURRENT_SCREEN_LINES")
                .replace(QLatin1String("$1"), QString::number(lineSize)) +
            separator + PointPart(mainData, pointIds);
  return text;
}

}  // namespace OrvikScreen2::basScreen
