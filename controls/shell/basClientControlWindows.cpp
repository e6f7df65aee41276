#include "controls/shell/basClientControlWindows.h"

#include <QPointer>
#include <QWidget>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/WindowMember.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2::basClientControl {

namespace {

using Kind = WindowOpenerKind;

// What one call of an opener brings beside the client system.
struct OpenerCall {
  // Further arguments of the initialisation member, after the client system.
  QVariantList arguments{};
  // Kind X: the export target and style type an open window must have.
  QString targetObjectId{};
  QString styleType{};
  // Kind P: the caller's window and place (twips).
  QWidget* parentForm = nullptr;
  float left = 0;
  float top = 0;
};

const WindowOpenerRow& OpenerRowNamed(const char* opener) {
  for (const WindowOpenerRow& row : WindowOpeners())
    if (row.opener == QLatin1String(opener)) return row;
  throw Platform::RuntimeError(
      Platform::ErrorCode::InvalidArgument,
      QStringLiteral("No window opener is named %1").arg(QLatin1String(opener)));
}

// `what` names what was to be opened.
clsClientSystem& RequiredClientSystem(clsClientSystem* clientSystem, const QString& what) {
  if (clientSystem == nullptr)
    throw Platform::RuntimeError(Platform::ErrorCode::ObjectNotSet,
                                 QStringLiteral("No client system is set to open %1").arg(what));
  return *clientSystem;
}

bool IsSingleWindow(Kind kind) {
  return kind != Kind::N && kind != Kind::P;
}

bool HasExportTarget(QWidget* window, const QString& className, const OpenerCall& call) {
  return WindowMember::Text(window, className, QStringLiteral("TargetObjectId")) ==
             call.targetObjectId &&
         WindowMember::Text(window, className, QStringLiteral("StyleType")) == call.styleType;
}

// The initialisation member with the client system and the call's arguments,
// then an L window's follow-up.
void InitialiseNewWindow(QWidget* window, const WindowOpenerRow& row, clsClientSystem& clientSystem,
                         const QVariantList& arguments) {
  if (row.member.isEmpty()) return;
  WindowMember::Call(window, row.className, row.member,
                     QVariantList{QVariant::fromValue(&clientSystem)} + arguments);
  if (row.kind == Kind::L && !row.followUp.isEmpty())
    WindowMember::Call(window, row.className, row.followUp);
}

// Initialised once the events waiting have run; a window whose
// initialisation fails is closed again.
void InitialiseNewWindowLater(QWidget* window, const WindowOpenerRow& row,
                              clsClientSystem& clientSystem, const QVariantList& arguments) {
  Common::RunEventHandlerLater(
      window, row.opener,
      [window, row, clientSystem = QPointer<clsClientSystem>(&clientSystem), arguments] {
        if (!clientSystem) return;
        try {
          InitialiseNewWindow(window, row, *clientSystem, arguments);
        } catch (...) {
          Common::basCommonFunction::SafeUnload(window);
          throw;
        }
      });
}

void HandOverLogs(QWidget* window, const QString& className, clsClientSystem& clientSystem) {
  WindowMember::Call(window, className, QStringLiteral("setOperationDataObject"),
                     {QVariant::fromValue(clientSystem.OperationDataObject())});
  if (clientSystem.DataSystemObject())
    WindowMember::Call(window, className, QStringLiteral("setChangesDataObject"),
                       {QVariant::fromValue(clientSystem.DataSystemObject()->ChangesDataObject())});
}

// Initialises and shows the new window by the row's kind.
void ShowNewWindow(QWidget* window, const WindowOpenerRow& row, clsClientSystem& clientSystem,
                   const OpenerCall& call) {
  using Common::basCommonFunction::ShowFormModeless;
  QWidget* mainForm = clientSystem.MainFormObject();
  switch (row.kind) {
    case Kind::S:
    case Kind::L:
    case Kind::X:
    case Kind::N:
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      ShowFormModeless(mainForm, window);
      return;
    case Kind::P:
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      window->move(Common::frmTwips::ToPixels(qRound(call.left)),
                   Common::frmTwips::ToPixels(qRound(call.top)));
      if (!row.followUp.isEmpty())
        WindowMember::Call(window, row.className, row.followUp,
                           {QVariant::fromValue(call.parentForm)});
      ShowFormModeless(call.parentForm, window);
      return;
    case Kind::F:
      ShowFormModeless(mainForm, window);
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      return;
    case Kind::E:
      ShowFormModeless(mainForm, window);
      InitialiseNewWindowLater(window, row, clientSystem, call.arguments);
      return;
    case Kind::NetworkTime:
      ShowFormModeless(mainForm, window);
      HandOverLogs(window, row.className, clientSystem);
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      return;
    case Kind::ManualPrint:
      ShowFormModeless(mainForm, window);
      if (mainForm) mainForm->repaint();
      window->repaint();
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      return;
  }
}

// A new window of the row, shown; one whose initialisation fails is closed again.
QWidget* MakeWindow(clsClientSystem& clientSystem, const WindowOpenerRow& row,
                    const OpenerCall& call) {
  QWidget* window = OpenWindowList::Create(row.className);
  try {
    ShowNewWindow(window, row, clientSystem, call);
  } catch (...) {
    delete window;
    throw;
  }
  return window;
}

void OpenWindowOfRow(clsClientSystem* aClientSystem, const char* opener,
                     const OpenerCall& call = {}) {
  const WindowOpenerRow& row = OpenerRowNamed(opener);
  if (IsSingleWindow(row.kind)) {
    QWidget* open = OpenWindowList::First(row.className, [&](QWidget* window) {
      return row.kind != Kind::X || HasExportTarget(window, row.className, call);
    });
    if (open) {
      OpenWindowList::BringForward(open);
      return;
    }
  }
  MakeWindow(RequiredClientSystem(aClientSystem, row.className), row, call);
}

// The information windows of the object kinds, in the order their
// identities are tested: a prefix at the start of the identity, or the
// whole identity.
struct ObjectWindowRow {
  const char* identity;
  bool wholeIdentity;
  // None for a card, whose window follows its status.
  const char* className;
  bool passIdentity;
};

constexpr ObjectWindowRow kObjectWindowRows[] = {
    {"RUNNER_", false, "frmRunnerInfo", true},
    {"RELAY_TEAM_", false, "frmRelayTeamInfo", true},
    {"TEAM_TEAM_", false, "frmTeamInfo", true},
    {"CLASS_", false, "frmClassInfo", true},
    {"RELAY_CLASS_", false, "frmRelayClassInfo", true},
    {"COURSE_", false, "frmCourseInfo", true},
    {"TEAM_CLASS_", false, "frmTeamClassInfo", true},
    {"EVENT", true, "frmEventInfo", false},
    {"EMIT_RTR_SESSION_", false, "frmEmitRtrSessionView", true},
    {"CARD_", false, nullptr, true},
};

bool IsOfObjectKind(const QString& identity, const ObjectWindowRow& row) {
  const QLatin1String text(row.identity);
  return row.wholeIdentity ? identity == text : identity.startsWith(text);
}

// The window of a read card by its status: a test card's, or the competitor
// card window for an attended or unattended one; none for any other card.
WindowOpenerRow CardWindowRow(clsClientSystem& clientSystem, const QString& identity) {
  OrvikClient2::clsDataSystem* dataSystem = clientSystem.DataSystemObject();
  const auto* cards = dataSystem ? dynamic_cast<OrvikClient2::clsCardData*>(
                                       dataSystem->DataObject(OrvikClient2::DataObjectRole::Card))
                                 : nullptr;
  const auto card = cards ? cards->CardItem(identity) : nullptr;
  switch (card ? card->Status() : OrvikClient2::ocsNone) {
    case OrvikClient2::ocsTest:
      return {"ShowObjectWindow", "frmTestCardInfo", Kind::N, "DataSetByCard", {}};
    case OrvikClient2::ocsUnattended:
    case OrvikClient2::ocsAttended:
      return {"ShowObjectWindow", "frmCompetitorCardInfo", Kind::N, "DataSet", {}};
    default:
      return {};
  }
}

QObject* ShowIdentityWindow(clsClientSystem* aClientSystem, const QString& identity) {
  for (const ObjectWindowRow& kind : kObjectWindowRows) {
    if (!IsOfObjectKind(identity, kind)) continue;
    clsClientSystem& clientSystem =
        RequiredClientSystem(aClientSystem, QStringLiteral("the window of ") + identity);
    const WindowOpenerRow row =
        kind.className ? WindowOpenerRow{"ShowObjectWindow", kind.className, Kind::N, "DataSet", {}}
                       : CardWindowRow(clientSystem, identity);
    if (row.className.isEmpty()) return nullptr;
    return MakeWindow(clientSystem, row,
                      {.arguments = kind.passIdentity ? QVariantList{identity} : QVariantList{}});
  }
  return nullptr;
}

OpenerCall ExportCall(const QVariantList& arguments, const QString& TargetObjectId,
                      const QString& StyleType) {
  return {.arguments = arguments, .targetObjectId = TargetObjectId, .styleType = StyleType};
}

OpenerCall PlacedCall(const QVariantList& identities, QWidget* aParentForm, float aLeft,
                      float aTop) {
  return {.arguments = identities, .parentForm = aParentForm, .left = aLeft, .top = aTop};
}

}  // namespace

const QList<WindowOpenerRow>& WindowOpeners() {
  static const QList<WindowOpenerRow> rows{
      {"ShowEventEditWindow", "frmEventEdit", Kind::S, "DataSet", {}},
      {"ShowRunnerResultInputWindow", "frmRunnerResultInput", Kind::S, "DataSet", {}},
      {"ShowRunnerChangeNumberWindow", "frmRunnerChangeNumber", Kind::S, "DataSet", {}},
      {"ShowOpenEntryInputWindow", "frmOpenEntryInput", Kind::S, "DataSet", {}},
      {"ShowTestCardListWindow", "frmTestCardList", Kind::S, "DataSet", {}},
      {"ShowFileExportWindow", "frmFileExport", Kind::X, "DataSet", {}},
      {"ShowFileExportWindowWithTargetType", "frmFileExport", Kind::X, "DataSetWithTargetType", {}},
      {"ShowPrintExportWindow", "frmPrintExport", Kind::X, "DataSet", {}},
      {"ShowPrintExportWindowWithTargetType",
       "frmPrintExport",
       Kind::X,
       "DataSetWithTargetType",
       {}},
      {"ShowEmitRtrReaderWindow", "frmEmitRtrReader", Kind::S, "DataSet", {}},
      {"ShowEmitLiveClientWindow", "frmEmitLiveClient", Kind::S, "DataSet", {}},
      {"ShowEmitReadingUnitWindow", "frmEmitReadingUnit", Kind::F, "DataSet", {}},
      {"ShowEmitCheckCardWindow", "frmEmitReadingUnit", Kind::F, "DataSetForCheckOnly", {}},
      {"ShowSICheckCardWindow", "frmSICardReader", Kind::F, "DataSetForCheckOnly", {}},
      {"ShowSICardReaderWindow", "frmSICardReader", Kind::F, "DataSet", {}},
      {"ShowCompetitorCardListWindow", "frmCompetitorCardList", Kind::F, "DataSet", {}},
      {"ShowNetworkTimeWindow", "frmNetworkTime", Kind::NetworkTime, "DataSet", {}},
      {"ShowResultBoardWindow", "frmResultBoard", Kind::E, "DataSet", {}},
      {"ShowPenaCheckReportWindow", "frmPenaCheckReport", Kind::E, "DataSet", {}},
      {"ShowPersonalReportWindow", "frmPersonalReport", Kind::E, "DataSet", {}},
      {"ShowInterInputWindow", "frmInterInput", Kind::E, "DataSet", {}},
      {"ShowRunnerDnsInputWindow", "frmRunnerDnsInput", Kind::E, "DataSet", {}},
      {"ShowPersonalEditWindow", "frmPersonalEdit", Kind::S, "DataSet", {}},
      {"ShowSuspiciousResultListWindow", "frmSuspiciousResultList", Kind::S, "DataSet", {}},
      {"ShowRankChangeWindow", "frmRankChange", Kind::N, "DataSet", {}},
      {"ShowRelayTeamOrderInputWindow", "frmRelayTeamOrderInput", Kind::S, "DataSet", {}},
      {"ShowRelayStartTimeEditWindow", "frmRelayStartTimeEdit", Kind::S, "DataSet", {}},
      {"ShowRelayRestartWindow", "frmRelayRestart", Kind::S, "DataSet", {}},
      {"ShowRunnerStartMoveWindow", "frmRunnerStartMove", Kind::S, "DataSet", {}},
      // The chat window takes the client system as its property.
      {"ShowChatWindow", "frmChat", Kind::S, "setClientSystemObject", {}},
      {"ShowCheckCardViewWindow", "frmCheckCardView", Kind::S, "DataSet", {}},
      {"ShowMikikanListWindow", "frmMikikanList", Kind::S, "DataSet", {}},
      {"ShowFinishListWindow", "frmFinishList", Kind::S, "DataSet", {}},
      {"ShowEmitRtrSessionListWindow", "frmEmitRtrSessionList", Kind::S, "DataSet", {}},
      {"ShowRunnerRankViewWindow", "frmRunnerRankView", Kind::N, "DataSet", {}},
      {"ShowEmitStartCheckWindow", "frmEmitStartCheck", Kind::S, "DataSet", {}},
      {"ShowLedBoardManagerWindow", "frmLedBoardManager", Kind::S, "DataSet", {}},
      {"ShowRunnerManualPrintWindow", "frmRunnerManualPrint", Kind::ManualPrint, "DataSet", {}},
      {"ShowManualFinishWindow", "frmManualFinish", Kind::S, "DataSet", {}},
      {"ShowSystemCheckWindow", "frmSystemCheckPanel", Kind::S, "DataSet", {}},
      // The large clock is only shown.
      {"ShowLargeClockWindow", "frmLargeClock", Kind::S, {}, {}},
      {"ShowCardReaderMonitorWindow", "frmCardReaderMonitor", Kind::S, "DataSet", {}},
      {"ShowOffliceEmitCardWindow", "frmEmitOfflineCard", Kind::S, "DataSet", {}},
      {"ShowCourseSettingWindow", "frmCourseSetting", Kind::S, "DataSet", {}},
      {"ShowStartListReplaceWindow", "frmStartListReplace", Kind::S, "DataSet", {}},
      {"ShowCategoryResultWindow", "frmCategoryResult", Kind::S, "DataSet", {}},
      {"ShowRunnerCardInfoWindow", "frmRunnerCardInfo", Kind::P, "DataSet",
       "setParentWindowObject"},
      {"ShowRunnerNameEditWindow", "frmRunnerNameEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerResultEditWindow", "frmRunnerResultEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerTimeEditWindow", "frmRunnerTimeEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerClassEditWindow", "frmRunnerClassEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerStartEditWindow", "frmRunnerStartEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerCardEditWindow", "frmRunnerCardEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerLapEditWindow", "frmRunnerLapEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerCategoryEditWindow", "frmRunnerCategoryEdit", Kind::P, "DataSet", {}},
      {"ShowRunnerSuspiciousWindow", "frmRunnerSuspicious", Kind::P, "DataSet", {}},
      {"ShowRunnerIntermediateEditWindow", "frmRunnerIntermediateEdit", Kind::P, "DataSet", {}},
      {"ShowObjectLogWindow", "frmObjectLog", Kind::P, "DataSet", {}},
      {"ShowMultiDayPrintWindow", "frmMultiDayPrint", Kind::L, "DataSet", "PrepareData"},
      {"ShowMultiDayEntryListWindow", "frmMultiDayEntryList", Kind::L, "DataSet", {}},
      {"ShowExtraViewWindow", "frmExtraView", Kind::N, "DataSet", {}},
      {"ShowScoreResultInputWindow", "frmScoreResultInput", Kind::S, "DataSet", {}},
      {"ShowEmitMtrManagerWindow", "frmEmitMtrManager", Kind::E, "DataSet", {}},
      {"ShowTestCardInfoWindow", "frmTestCardInfo", Kind::N, "DataSetByCard", {}},
      {"ShowScoreCardInfoWindow", "frmScoreCardInfo", Kind::N, "DataSet", {}},
  };
  return rows;
}

// The openers without further arguments.
#define ORVIK_WINDOW_OPENER(Opener)             \
  void Opener(clsClientSystem* aClientSystem) { \
    OpenWindowOfRow(aClientSystem, __func__);   \
  }

ORVIK_WINDOW_OPENER(ShowEventEditWindow)
ORVIK_WINDOW_OPENER(ShowRunnerResultInputWindow)
ORVIK_WINDOW_OPENER(ShowRunnerChangeNumberWindow)
ORVIK_WINDOW_OPENER(ShowOpenEntryInputWindow)
ORVIK_WINDOW_OPENER(ShowTestCardListWindow)
ORVIK_WINDOW_OPENER(ShowEmitRtrReaderWindow)
ORVIK_WINDOW_OPENER(ShowEmitLiveClientWindow)
ORVIK_WINDOW_OPENER(ShowEmitReadingUnitWindow)
ORVIK_WINDOW_OPENER(ShowEmitCheckCardWindow)
ORVIK_WINDOW_OPENER(ShowSICheckCardWindow)
ORVIK_WINDOW_OPENER(ShowSICardReaderWindow)
ORVIK_WINDOW_OPENER(ShowCompetitorCardListWindow)
ORVIK_WINDOW_OPENER(ShowNetworkTimeWindow)
ORVIK_WINDOW_OPENER(ShowResultBoardWindow)
ORVIK_WINDOW_OPENER(ShowPenaCheckReportWindow)
ORVIK_WINDOW_OPENER(ShowPersonalReportWindow)
ORVIK_WINDOW_OPENER(ShowInterInputWindow)
ORVIK_WINDOW_OPENER(ShowRunnerDnsInputWindow)
ORVIK_WINDOW_OPENER(ShowPersonalEditWindow)
ORVIK_WINDOW_OPENER(ShowSuspiciousResultListWindow)
ORVIK_WINDOW_OPENER(ShowRankChangeWindow)
ORVIK_WINDOW_OPENER(ShowRelayTeamOrderInputWindow)
ORVIK_WINDOW_OPENER(ShowRelayStartTimeEditWindow)
ORVIK_WINDOW_OPENER(ShowRelayRestartWindow)
ORVIK_WINDOW_OPENER(ShowRunnerStartMoveWindow)
ORVIK_WINDOW_OPENER(ShowChatWindow)
ORVIK_WINDOW_OPENER(ShowCheckCardViewWindow)
ORVIK_WINDOW_OPENER(ShowMikikanListWindow)
ORVIK_WINDOW_OPENER(ShowFinishListWindow)
ORVIK_WINDOW_OPENER(ShowEmitRtrSessionListWindow)
ORVIK_WINDOW_OPENER(ShowRunnerRankViewWindow)
ORVIK_WINDOW_OPENER(ShowEmitStartCheckWindow)
ORVIK_WINDOW_OPENER(ShowLedBoardManagerWindow)
ORVIK_WINDOW_OPENER(ShowManualFinishWindow)
ORVIK_WINDOW_OPENER(ShowSystemCheckWindow)
ORVIK_WINDOW_OPENER(ShowLargeClockWindow)
ORVIK_WINDOW_OPENER(ShowCardReaderMonitorWindow)
ORVIK_WINDOW_OPENER(ShowOffliceEmitCardWindow)
ORVIK_WINDOW_OPENER(ShowCourseSettingWindow)
ORVIK_WINDOW_OPENER(ShowStartListReplaceWindow)
ORVIK_WINDOW_OPENER(ShowCategoryResultWindow)
ORVIK_WINDOW_OPENER(ShowMultiDayPrintWindow)
ORVIK_WINDOW_OPENER(ShowMultiDayEntryListWindow)
ORVIK_WINDOW_OPENER(ShowExtraViewWindow)
ORVIK_WINDOW_OPENER(ShowScoreResultInputWindow)
ORVIK_WINDOW_OPENER(ShowEmitMtrManagerWindow)

#undef ORVIK_WINDOW_OPENER

// The file and print export windows, each with and without a target type.
#define ORVIK_EXPORT_WINDOW_OPENERS(Opener)                                              \
  void Opener(clsClientSystem* aClientSystem, const QString& TargetObjectId,             \
              const QString& StyleType, int WindowSize) {                                \
    OpenWindowOfRow(                                                                     \
        aClientSystem, __func__,                                                         \
        ExportCall({TargetObjectId, StyleType, WindowSize}, TargetObjectId, StyleType)); \
  }                                                                                      \
  void Opener##WithTargetType(clsClientSystem* aClientSystem, const QString& TargetType, \
                              const QString& TargetObjectId, const QString& StyleType,   \
                              int WindowSize) {                                          \
    OpenWindowOfRow(aClientSystem, __func__,                                             \
                    ExportCall({TargetType, TargetObjectId, StyleType, WindowSize},      \
                               TargetObjectId, StyleType));                              \
  }

ORVIK_EXPORT_WINDOW_OPENERS(ShowFileExportWindow)
ORVIK_EXPORT_WINDOW_OPENERS(ShowPrintExportWindow)

#undef ORVIK_EXPORT_WINDOW_OPENERS

void ShowRunnerManualPrintWindow(clsClientSystem* aClientSystem, bool aIsScore) {
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {aIsScore}});
}

// The windows of one object at the caller's place.
#define ORVIK_PLACED_WINDOW_OPENER(Opener)                                                       \
  void Opener(clsClientSystem* aClientSystem, const QString& aObjectId, QWidget* aParentForm,    \
              float aLeft, float aTop) {                                                         \
    OpenWindowOfRow(aClientSystem, __func__, PlacedCall({aObjectId}, aParentForm, aLeft, aTop)); \
  }

ORVIK_PLACED_WINDOW_OPENER(ShowRunnerCardInfoWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerNameEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerResultEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerTimeEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerClassEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerStartEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerCardEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerLapEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerCategoryEditWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowRunnerSuspiciousWindow)
ORVIK_PLACED_WINDOW_OPENER(ShowObjectLogWindow)

#undef ORVIK_PLACED_WINDOW_OPENER

void ShowRunnerIntermediateEditWindow(clsClientSystem* aClientSystem,
                                      const QString& aRunnerObjectId, const QString& aPointObjectId,
                                      QWidget* aParentForm, float aLeft, float aTop) {
  OpenWindowOfRow(aClientSystem, __func__,
                  PlacedCall({aRunnerObjectId, aPointObjectId}, aParentForm, aLeft, aTop));
}

void ShowTestCardInfoWindow(clsClientSystem* aClientSystem, const QString& aCardObjectId) {
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {aCardObjectId}});
}

void ShowScoreCardInfoWindow(clsClientSystem* aClientSystem, const QString& aScoreCardObjectId) {
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {aScoreCardObjectId}});
}

QObject* ShowObjectWindow(clsClientSystem* aClientSystem, const QVariant& ObjectValue,
                          bool ForbiddenIntercept) {
  if (!ForbiddenIntercept) {
    clsClientSystem& clientSystem =
        RequiredClientSystem(aClientSystem, QStringLiteral("an object window"));
    if (QObject* hostWindow = clientSystem.CheckInterceptObjectWindow(ObjectValue))
      return hostWindow;
  }
  if (ObjectValue.typeId() == QMetaType::QString)
    return ShowIdentityWindow(aClientSystem, ObjectValue.toString());
  if (ObjectValue.typeId() != QMetaType::QStringList) return nullptr;
  const QStringList identities = ObjectValue.toStringList();
  if (identities.isEmpty()) return nullptr;
  // The single identity is offered to the host again.
  if (identities.size() == 1) return ShowObjectWindow(aClientSystem, identities.first(), false);
  return MakeWindow(RequiredClientSystem(aClientSystem, QStringLiteral("the search results")),
                    {"ShowObjectWindow", "frmSearchResult", Kind::N, "DataSet", {}},
                    {.arguments = {identities}});
}

}  // namespace OrvikClientCtrl2::basClientControl
