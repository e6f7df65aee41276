/*
 * Opens the client's windows by class name, driven by a table of rows that give the class, the
 * kind of opening and the member that initialises the window. A public opener passes its own name
 * to OpenWindowOfRow, which finds the row, brings a matching open window forward or has
 * MakeOpenerWindow create one. ShowNewWindow then decides by kind whether the window is
 * initialised before or after it is shown. ShowObjectWindow and the two multi-day edit openers
 * build their rows in place and go straight to MakeOpenerWindow, so they do not look for an open
 * window. Window members are reached through WindowMember, so a wrong name or argument type shows
 * up only at run time.
 */
#include "controls/shell/basClientControlWindows.h"

#include <QPointer>
#include <QWidget>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/WindowPlace.h"
#include "common/basCommonFunctionWindows.h"
#include "common/frmTwips.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/WindowMember.h"
#include "controls/shell/clsRunnerMultiDayEdit.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2::basClientControl {

namespace {

using OpenerKind = WindowOpenerKind;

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

// The reference points into the static table and stays valid after the call.
const WindowOpenerRow& OpenerRowNamed(const char* opener) {
  for (const WindowOpenerRow& row : WindowOpeners())
    if (row.opener == QLatin1String(opener)) return row;
  // Reached when an opener's name has no row in the table, so a missing or misspelt row shows at
  // the first call of that opener.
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

// Kinds N and P make a new window on each call, the other kinds reuse an open one. Two calls of
// ShowRankChangeWindow give two windows, two calls of ShowFinishListWindow give one.
bool IsSingleWindow(OpenerKind kind) {
  return kind != OpenerKind::N && kind != OpenerKind::P;
}

bool HasExportTarget(QWidget* window, const QString& className, const OpenerCall& call) {
  // Both getters must be invokable and return QString in a window class used with kind X,
  // otherwise Text throws. StyleType is read only when the target matches.
  return WindowMember::Text(window, className, QStringLiteral("TargetObjectId")) ==
             call.targetObjectId &&
         WindowMember::Text(window, className, QStringLiteral("StyleType")) == call.styleType;
}

// The initialisation member with the client system and the call's arguments,
// then an L window's follow-up.
void InitialiseNewWindow(QWidget* window, const WindowOpenerRow& row, clsClientSystem& clientSystem,
                         const QVariantList& arguments) {
  // A row without a member describes a window that needs no data, such as the large clock.
  if (row.member.isEmpty()) return;
  // The client system comes first and the call's arguments follow in order; together their types
  // form the signature searched for. ShowRunnerManualPrintWindow, for example, needs
  // DataSet(OrvikClient2::clsClientSystem*,bool).
  WindowMember::Call(window, row.className, row.member,
                     QVariantList{QVariant::fromValue(&clientSystem)} + arguments);
  // Only kind L is followed up here, without arguments. The follow-up of kind P takes the parent
  // window and is called in ShowNewWindow.
  if (row.kind == OpenerKind::L && !row.followUp.isEmpty())
    WindowMember::Call(window, row.className, row.followUp);
}

// Initialised once the events waiting have run; a window whose
// initialisation fails is closed again.
void InitialiseNewWindowLater(QWidget* window, const WindowOpenerRow& row,
                              clsClientSystem& clientSystem, const QVariantList& arguments) {
  // The handler outlives this call, so the row and the arguments are captured as copies, and the
  // client system through a QPointer that turns null if it is destroyed in the meantime.
  Common::RunEventHandlerLater(
      window, row.opener,
      [window, row, clientSystem = QPointer<clsClientSystem>(&clientSystem), arguments] {
        if (!clientSystem) return;
        try {
          InitialiseNewWindow(window, row, *clientSystem, arguments);
        } catch (...) {
          // By now MakeOpenerWindow has returned and its catch can no longer remove the window, so
          // that is done here before the error is passed on.
          Common::basCommonFunction::SafeUnload(window);
          throw;
        }
      });
}

void HandOverLogs(QWidget* window, const QString& className, clsClientSystem& clientSystem) {
  WindowMember::Call(window, className, QStringLiteral("setOperationDataObject"),
                     {QVariant::fromValue(clientSystem.OperationDataObject())});
  // Without a data system there is no change journal to hand over, and the window gets the
  // operation log alone.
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
    case OpenerKind::S:
    case OpenerKind::L:
    case OpenerKind::X:
    case OpenerKind::N:
      // Initialised before it is shown, so the window appears with its data, and one that fails
      // here is deleted without having been shown.
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      ShowFormModeless(mainForm, window);
      return;
    case OpenerKind::P:
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      // The window is moved while still hidden, so it does not jump on screen. The place is
      // rounded to whole twips first and converted to pixels after that.
      Common::WindowPlace::MoveFrameTo(window, QPoint(Common::frmTwips::ToPixels(qRound(call.left)),
                                                      Common::frmTwips::ToPixels(qRound(call.top))));
      // The follow-up gets the caller's window as a QWidget*, the type its member must declare. In
      // the table only ShowRunnerCardInfoWindow uses this.
      if (!row.followUp.isEmpty())
        WindowMember::Call(window, row.className, row.followUp,
                           {QVariant::fromValue(call.parentForm)});
      // A placed window is shown with the caller's window in the role that the main form has for
      // the other kinds.
      ShowFormModeless(call.parentForm, window);
      return;
    case OpenerKind::F:
      // Shown first and initialised within the same call, so an error still reaches the catch in
      // MakeOpenerWindow.
      ShowFormModeless(mainForm, window);
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      return;
    case OpenerKind::E:
      ShowFormModeless(mainForm, window);
      // The opener returns before the window has its data, so an error of the initialisation does
      // not reach the opener's caller.
      InitialiseNewWindowLater(window, row, clientSystem, call.arguments);
      return;
    case OpenerKind::NetworkTime:
      ShowFormModeless(mainForm, window);
      // The logs are handed over before the initialisation member runs, so that it can already use
      // them.
      HandOverLogs(window, row.className, clientSystem);
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      return;
    case OpenerKind::ManualPrint:
      ShowFormModeless(mainForm, window);
      // Both windows are drawn at once, because the initialisation that follows holds up the event
      // loop until it returns. The main form may be null.
      if (mainForm) mainForm->repaint();
      window->repaint();
      InitialiseNewWindow(window, row, clientSystem, call.arguments);
      return;
  }
}

// A new window of the row, shown; one whose initialisation fails is closed again.
QWidget* MakeOpenerWindow(clsClientSystem& clientSystem, const WindowOpenerRow& row,
                          const OpenerCall& call) {
  QWidget* window = OpenWindowList::Create(row.className);
  try {
    ShowNewWindow(window, row, clientSystem, call);
  } catch (...) {
    // Covers what fails during this call, showing included. The delayed initialisation of kind E
    // closes its window itself.
    delete window;
    throw;
  }
  return window;
}

void OpenWindowOfRow(clsClientSystem* aClientSystem, const char* opener,
                     const OpenerCall& call = {}) {
  const WindowOpenerRow& row = OpenerRowNamed(opener);
  if (IsSingleWindow(row.kind)) {
    // A window found open is only brought forward: it is not initialised again and the new
    // arguments are dropped. Openers sharing a class share the window too, so
    // ShowEmitCheckCardWindow brings forward a frmEmitReadingUnit that ShowEmitReadingUnitWindow
    // opened.
    QWidget* open = OpenWindowList::First(row.className, [&](QWidget* window) {
      // For kind X an open window must also show the same target and style. A call for another
      // target gets a window of its own, while a different target type or window size does not
      // count.
      return row.kind != OpenerKind::X || HasExportTarget(window, row.className, call);
    });
    if (open) {
      OpenWindowList::BringForward(open);
      return;
    }
  }
  // The client system is demanded only here, so an open window can be brought forward without one.
  MakeOpenerWindow(RequiredClientSystem(aClientSystem, row.className), row, call);
}

// The information windows of the object kinds, in the order their
// identities are tested: a prefix at the start of the identity, or the
// whole identity.
struct ObjectWindowRow {
  // Compared with regard to case, as a prefix or as the whole text depending on the next field.
  const char* identity;
  bool wholeIdentity;
  // None for a card, whose window follows its status.
  const char* className;
  // When false, the window's DataSet is called with the client system alone.
  bool passIdentity;
};

// No prefix here is the start of another, so at most one row fits an identity: RELAY_CLASS_5 does
// not begin with CLASS_. A new prefix that begins like a longer one would have to stand after it.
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
  // EVENT has to match completely, so EVENT_1 is not taken for the event; RUNNER_12 matches by its
  // start.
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
  // A missing data system, missing card data and an unknown card are all treated like a card
  // without status and give the empty row.
  switch (card ? card->Status() : OrvikClient2::ocsNone) {
    case OrvikClient2::ocsTest:
      // The member has to fit the window class: frmTestCardInfo takes a card through
      // DataSetByCard, as in its row of the opener table.
      return {"ShowObjectWindow", "frmTestCardInfo", OpenerKind::N, "DataSetByCard", {}};
    case OrvikClient2::ocsUnattended:
    case OrvikClient2::ocsAttended:
      return {"ShowObjectWindow", "frmCompetitorCardInfo", OpenerKind::N, "DataSet", {}};
    default:
      return {};
  }
}

QObject* ShowIdentityWindow(clsClientSystem* aClientSystem, const QString& identity) {
  for (const ObjectWindowRow& kind : kObjectWindowRows) {
    if (!IsOfObjectKind(identity, kind)) continue;
    // Demanded only after a row has matched, so an identity of no known kind gives null even
    // without a client system.
    clsClientSystem& clientSystem =
        RequiredClientSystem(aClientSystem, QStringLiteral("the window of ") + identity);
    const WindowOpenerRow row =
        kind.className
            ? WindowOpenerRow{"ShowObjectWindow", kind.className, OpenerKind::N, "DataSet", {}}
            : CardWindowRow(clientSystem, identity);
    // The empty row of a card whose status has no window; the caller gets null, not an error.
    if (row.className.isEmpty()) return nullptr;
    // For RUNNER_12 the member called is DataSet with the client system and the QString RUNNER_12.
    return MakeOpenerWindow(
        clientSystem, row,
        {.arguments = kind.passIdentity ? QVariantList{identity} : QVariantList{}});
  }
  return nullptr;
}

OpenerCall ExportCall(const QVariantList& arguments, const QString& TargetObjectId,
                      const QString& StyleType) {
  // Target and style are carried twice: inside the arguments for the initialisation member, and as
  // fields of their own for the comparison in HasExportTarget.
  return {.arguments = arguments, .targetObjectId = TargetObjectId, .styleType = StyleType};
}

OpenerCall PlacedCall(const QVariantList& identities, QWidget* aParentForm, float aLeft,
                      float aTop) {
  return {.arguments = identities, .parentForm = aParentForm, .left = aLeft, .top = aTop};
}

}  // namespace

const QList<WindowOpenerRow>& WindowOpeners() {
  // Built once, on the first call. Each row gives the opener's function name, the window class,
  // the kind, the initialisation member and the follow-up member, where empty braces mean none.
  // The window class must offer the members as invokable, with the argument types its opener
  // passes.
  static const QList<WindowOpenerRow> rows{
      {"ShowEventEditWindow", "frmEventEdit", OpenerKind::S, "DataSet", {}},
      {"ShowRunnerResultInputWindow", "frmRunnerResultInput", OpenerKind::S, "DataSet", {}},
      {"ShowRunnerChangeNumberWindow", "frmRunnerChangeNumber", OpenerKind::S, "DataSet", {}},
      {"ShowOpenEntryInputWindow", "frmOpenEntryInput", OpenerKind::S, "DataSet", {}},
      {"ShowTestCardListWindow", "frmTestCardList", OpenerKind::S, "DataSet", {}},
      {"ShowFileExportWindow", "frmFileExport", OpenerKind::X, "DataSet", {}},
      {"ShowFileExportWindowWithTargetType",
       "frmFileExport",
       OpenerKind::X,
       "DataSetWithTargetType",
       {}},
      {"ShowPrintExportWindow", "frmPrintExport", OpenerKind::X, "DataSet", {}},
      {"ShowPrintExportWindowWithTargetType",
       "frmPrintExport",
       OpenerKind::X,
       "DataSetWithTargetType",
       {}},
      {"ShowEmitRtrReaderWindow", "frmEmitRtrReader", OpenerKind::S, "DataSet", {}},
      {"ShowEmitLiveClientWindow", "frmEmitLiveClient", OpenerKind::S, "DataSet", {}},
      {"ShowEmitReadingUnitWindow", "frmEmitReadingUnit", OpenerKind::F, "DataSet", {}},
      {"ShowEmitCheckCardWindow", "frmEmitReadingUnit", OpenerKind::F, "DataSetForCheckOnly", {}},
      {"ShowSICheckCardWindow", "frmSICardReader", OpenerKind::F, "DataSetForCheckOnly", {}},
      {"ShowSICardReaderWindow", "frmSICardReader", OpenerKind::F, "DataSet", {}},
      {"ShowCompetitorCardListWindow", "frmCompetitorCardList", OpenerKind::F, "DataSet", {}},
      {"ShowNetworkTimeWindow", "frmNetworkTime", OpenerKind::NetworkTime, "DataSet", {}},
      {"ShowResultBoardWindow", "frmResultBoard", OpenerKind::E, "DataSet", {}},
      {"ShowPenaCheckReportWindow", "frmPenaCheckReport", OpenerKind::E, "DataSet", {}},
      {"ShowPersonalReportWindow", "frmPersonalReport", OpenerKind::E, "DataSet", {}},
      {"ShowInterInputWindow", "frmInterInput", OpenerKind::E, "DataSet", {}},
      {"ShowRunnerDnsInputWindow", "frmRunnerDnsInput", OpenerKind::E, "DataSet", {}},
      {"ShowPersonalEditWindow", "frmPersonalEdit", OpenerKind::S, "DataSet", {}},
      {"ShowSuspiciousResultListWindow", "frmSuspiciousResultList", OpenerKind::S, "DataSet", {}},
      {"ShowRankChangeWindow", "frmRankChange", OpenerKind::N, "DataSet", {}},
      {"ShowRelayTeamOrderInputWindow", "frmRelayTeamOrderInput", OpenerKind::S, "DataSet", {}},
      {"ShowRelayStartTimeEditWindow", "frmRelayStartTimeEdit", OpenerKind::S, "DataSet", {}},
      {"ShowRelayRestartWindow", "frmRelayRestart", OpenerKind::S, "DataSet", {}},
      {"ShowRunnerStartMoveWindow", "frmRunnerStartMove", OpenerKind::S, "DataSet", {}},
      // The chat window takes the client system as its property.
      {"ShowChatWindow", "frmChat", OpenerKind::S, "setClientSystemObject", {}},
      {"ShowCheckCardViewWindow", "frmCheckCardView", OpenerKind::S, "DataSet", {}},
      {"ShowMikikanListWindow", "frmMikikanList", OpenerKind::S, "DataSet", {}},
      {"ShowFinishListWindow", "frmFinishList", OpenerKind::S, "DataSet", {}},
      {"ShowEmitRtrSessionListWindow", "frmEmitRtrSessionList", OpenerKind::S, "DataSet", {}},
      {"ShowRunnerRankViewWindow", "frmRunnerRankView", OpenerKind::N, "DataSet", {}},
      {"ShowEmitStartCheckWindow", "frmEmitStartCheck", OpenerKind::S, "DataSet", {}},
      {"ShowLedBoardManagerWindow", "frmLedBoardManager", OpenerKind::S, "DataSet", {}},
      {"ShowRunnerManualPrintWindow",
       "frmRunnerManualPrint",
       OpenerKind::ManualPrint,
       "DataSet",
       {}},
      {"ShowManualFinishWindow", "frmManualFinish", OpenerKind::S, "DataSet", {}},
      {"ShowSystemCheckWindow", "frmSystemCheckPanel", OpenerKind::S, "DataSet", {}},
      // The large clock is only shown.
      {"ShowLargeClockWindow", "frmLargeClock", OpenerKind::S, {}, {}},
      {"ShowCardReaderMonitorWindow", "frmCardReaderMonitor", OpenerKind::S, "DataSet", {}},
      {"ShowOffliceEmitCardWindow", "frmEmitOfflineCard", OpenerKind::S, "DataSet", {}},
      {"ShowCourseSettingWindow", "frmCourseSetting", OpenerKind::S, "DataSet", {}},
      {"ShowStartListReplaceWindow", "frmStartListReplace", OpenerKind::S, "DataSet", {}},
      {"ShowCategoryResultWindow", "frmCategoryResult", OpenerKind::S, "DataSet", {}},
      {"ShowRunnerCardInfoWindow", "frmRunnerCardInfo", OpenerKind::P, "DataSet",
       "setParentWindowObject"},
      {"ShowRunnerNameEditWindow", "frmRunnerNameEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerResultEditWindow", "frmRunnerResultEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerTimeEditWindow", "frmRunnerTimeEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerClassEditWindow", "frmRunnerClassEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerStartEditWindow", "frmRunnerStartEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerCardEditWindow", "frmRunnerCardEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerLapEditWindow", "frmRunnerLapEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerCategoryEditWindow", "frmRunnerCategoryEdit", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerSuspiciousWindow", "frmRunnerSuspicious", OpenerKind::P, "DataSet", {}},
      {"ShowRunnerIntermediateEditWindow",
       "frmRunnerIntermediateEdit",
       OpenerKind::P,
       "DataSet",
       {}},
      {"ShowObjectLogWindow", "frmObjectLog", OpenerKind::P, "DataSet", {}},
      {"ShowMultiDayPrintWindow", "frmMultiDayPrint", OpenerKind::L, "DataSet", "PrepareData"},
      {"ShowMultiDayEntryListWindow", "frmMultiDayEntryList", OpenerKind::L, "DataSet", {}},
      {"ShowExtraViewWindow", "frmExtraView", OpenerKind::N, "DataSet", {}},
      {"ShowScoreResultInputWindow", "frmScoreResultInput", OpenerKind::S, "DataSet", {}},
      // A print style's layout, for the style of that key.
      {"ShowPrintStyleEditWindow",
       "frmPrintStyleEdit",
       OpenerKind::N,
       "DataSetByStyleObjectId",
       {}},
      {"ShowEmitMtrManagerWindow", "frmEmitMtrManager", OpenerKind::E, "DataSet", {}},
      {"ShowTestCardInfoWindow", "frmTestCardInfo", OpenerKind::N, "DataSetByCard", {}},
      {"ShowScoreCardInfoWindow", "frmScoreCardInfo", OpenerKind::N, "DataSet", {}},
  };
  return rows;
}

// The openers without further arguments.
#define ORVIK_WINDOW_OPENER(Opener)             \
  void Opener(clsClientSystem* aClientSystem) { \
    OpenWindowOfRow(aClientSystem, __func__);   \
  }

// The macro passes __func__, the name of the function it defines, so each name listed here must be
// spelt exactly like the opener in its table row. Renaming one without the other still compiles
// but throws at the first call.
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
  // The flag reaches only a newly made window; one already open comes forward with the flag it was
  // opened with.
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {aIsScore}});
}

// The windows of one object at the caller's place.
#define ORVIK_PLACED_WINDOW_OPENER(Opener)                                                       \
  void Opener(clsClientSystem* aClientSystem, const QString& aObjectId, QWidget* aParentForm,    \
              float aLeft, float aTop) {                                                         \
    OpenWindowOfRow(aClientSystem, __func__, PlacedCall({aObjectId}, aParentForm, aLeft, aTop)); \
  }

// These names too are looked up through __func__. Their rows are of kind P, so each call makes a
// new window, even for an object that already has one open.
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
  // The runner comes before the point. Both are QStrings, so the signature cannot tell them apart
  // and a swapped order would go unnoticed by the lookup.
  OpenWindowOfRow(aClientSystem, __func__,
                  PlacedCall({aRunnerObjectId, aPointObjectId}, aParentForm, aLeft, aTop));
}

void ShowTestCardInfoWindow(clsClientSystem* aClientSystem, const QString& aCardObjectId) {
  // The identity is the single argument after the client system, and the row's kind N gives each
  // call a window of its own.
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {aCardObjectId}});
}

void ShowPrintStyleEditWindow(clsClientSystem* aClientSystem, const QString& StyleObjectId) {
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {StyleObjectId}});
}

void ShowScoreCardInfoWindow(clsClientSystem* aClientSystem, const QString& aScoreCardObjectId) {
  OpenWindowOfRow(aClientSystem, __func__, {.arguments = {aScoreCardObjectId}});
}

void ShowRunnerMultiDayEditWindow(clsClientSystem* aClientSystem,
                                  const std::shared_ptr<clsRunnerMultiDayEdit>& aEditInfo,
                                  bool aSaveByOther, QWidget* aParentForm, float aLeft,
                                  float aTop) {
  // The row is written here and has no entry in the table, so no open window is searched for. The
  // edit travels as a shared pointer, which lets the window and the caller work on the same
  // object, and DataSet must declare that pointer type followed by a bool.
  MakeOpenerWindow(
      RequiredClientSystem(aClientSystem, QStringLiteral("frmRunnerMultiDayEdit")),
      {__func__, "frmRunnerMultiDayEdit", OpenerKind::P, "DataSet", {}},
      PlacedCall({QVariant::fromValue(aEditInfo), aSaveByOther}, aParentForm, aLeft, aTop));
}

void ShowMultiDayEntryEditWindow(clsClientSystem* aClientSystem, const QString& aEntryObjectId) {
  // Also a row of its own outside the table, of kind N: several entries can be open for editing
  // side by side.
  MakeOpenerWindow(RequiredClientSystem(aClientSystem, QStringLiteral("frmMultiDayEntryEdit")),
                   {__func__, "frmMultiDayEntryEdit", OpenerKind::N, "DataSet", {}},
                   {.arguments = {aEntryObjectId}});
}

QObject* ShowObjectWindow(clsClientSystem* aClientSystem, const QVariant& ObjectValue,
                          bool ForbiddenIntercept) {
  // The host is asked before the value is looked at, so on this path a missing client system
  // throws even for a value that would open nothing.
  if (!ForbiddenIntercept) {
    clsClientSystem& clientSystem =
        RequiredClientSystem(aClientSystem, QStringLiteral("an object window"));
    // A window returned by the host is the result, and no window is made here.
    if (QObject* hostWindow = clientSystem.CheckInterceptObjectWindow(ObjectValue))
      return hostWindow;
  }
  if (ObjectValue.typeId() == QMetaType::QString)
    return ShowIdentityWindow(aClientSystem, ObjectValue.toString());
  // A value that is neither a text nor a list of texts opens nothing and gives null.
  if (ObjectValue.typeId() != QMetaType::QStringList) return nullptr;
  const QStringList identities = ObjectValue.toStringList();
  // An empty list is answered with null before a client system is demanded for the results window.
  if (identities.isEmpty()) return nullptr;
  // The single identity is offered to the host again.
  if (identities.size() == 1) return ShowObjectWindow(aClientSystem, identities.first(), false);
  // Reached with two or more identities, which go to the window as one QStringList argument; each
  // search gets a new window.
  return MakeOpenerWindow(RequiredClientSystem(aClientSystem, QStringLiteral("the search results")),
                          {"ShowObjectWindow", "frmSearchResult", OpenerKind::N, "DataSet", {}},
                          {.arguments = {identities}});
}

}  // namespace OrvikClientCtrl2::basClientControl
