#pragma once

#include <QList>
#include <QString>
#include <memory>

class QObject;
class QVariant;
class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;

// The window openers: one for each window of the library that programs and
// controls open by name. Each makes its window by class name through the
// control factory, initialises it by the member its row names (see
// WindowMember for how a window declares it) and shows it modeless, owned by
// the client system's main window, or, for the windows of one object at a
// position, by the caller's window.
//
// Every opener takes the client system first. It must be set: without one,
// an opener that has to make a window fails (ObjectNotSet), while one whose
// window is already open still brings it forward. A window the library does
// not have fails (CannotCreateObject) naming it; an error of the window's
// initialisation reaches the caller, and the new window is closed again.
namespace basClientControl {

using OrvikClient2::clsClientSystem;

// How an opener opens its window.
enum class WindowOpenerKind {
  // A single window: an open one of the class is brought forward (restored
  // when minimised) and nothing else happens; else a new one is initialised,
  // then shown.
  S,
  // A single window shown before it is initialised.
  F,
  // A single window shown, then initialised once the events waiting have
  // run; a request in between finds the new window and only brings it forward.
  E,
  // A single window loaded before it is initialised; its constructor is its
  // load step, so it opens as S does.
  L,
  // One window per export target: an open window is taken only when its
  // TargetObjectId and StyleType equal the arguments.
  X,
  // A new window on every call.
  N,
  // A new window for one object on every call, initialised with the object's
  // identity, moved to the caller's place (twips) and owned by the caller's window.
  P,
  // A single window shown, then handed the operation log and the change
  // journal (setOperationDataObject, setChangesDataObject), then initialised.
  NetworkTime,
  // A single window shown, then the main window and the new one repainted,
  // then initialised.
  ManualPrint,
};

// One row of the openers' table.
struct WindowOpenerRow {
  QString opener;
  QString className;
  WindowOpenerKind kind;
  // The initialisation member; empty for a window that is only shown.
  QString member;
  // Called after the initialisation: with no argument after an L window's,
  // with the caller's window after a P window's move.
  QString followUp;
};

// The openers in the order of the dialog control's members, then those that
// only the library calls.
const QList<WindowOpenerRow>& WindowOpeners();

void ShowEventEditWindow(clsClientSystem* aClientSystem);
void ShowRunnerResultInputWindow(clsClientSystem* aClientSystem);
void ShowRunnerChangeNumberWindow(clsClientSystem* aClientSystem);
void ShowOpenEntryInputWindow(clsClientSystem* aClientSystem);
void ShowTestCardListWindow(clsClientSystem* aClientSystem);
void ShowFileExportWindow(clsClientSystem* aClientSystem, const QString& TargetObjectId = QString(),
                          const QString& StyleType = QString(), int WindowSize = 0);
void ShowFileExportWindowWithTargetType(clsClientSystem* aClientSystem, const QString& TargetType,
                                        const QString& TargetObjectId = QString(),
                                        const QString& StyleType = QString(), int WindowSize = 0);
void ShowPrintExportWindow(clsClientSystem* aClientSystem,
                           const QString& TargetObjectId = QString(),
                           const QString& StyleType = QString(), int WindowSize = 0);
void ShowPrintExportWindowWithTargetType(clsClientSystem* aClientSystem, const QString& TargetType,
                                         const QString& TargetObjectId = QString(),
                                         const QString& StyleType = QString(), int WindowSize = 0);
void ShowEmitRtrReaderWindow(clsClientSystem* aClientSystem);
void ShowEmitLiveClientWindow(clsClientSystem* aClientSystem);
void ShowEmitReadingUnitWindow(clsClientSystem* aClientSystem);
void ShowEmitCheckCardWindow(clsClientSystem* aClientSystem);
void ShowSICheckCardWindow(clsClientSystem* aClientSystem);
void ShowSICardReaderWindow(clsClientSystem* aClientSystem);
void ShowCompetitorCardListWindow(clsClientSystem* aClientSystem);
void ShowNetworkTimeWindow(clsClientSystem* aClientSystem);
void ShowResultBoardWindow(clsClientSystem* aClientSystem);
void ShowPenaCheckReportWindow(clsClientSystem* aClientSystem);
void ShowPersonalReportWindow(clsClientSystem* aClientSystem);
void ShowInterInputWindow(clsClientSystem* aClientSystem);
void ShowRunnerDnsInputWindow(clsClientSystem* aClientSystem);
void ShowPersonalEditWindow(clsClientSystem* aClientSystem);
void ShowSuspiciousResultListWindow(clsClientSystem* aClientSystem);
void ShowRankChangeWindow(clsClientSystem* aClientSystem);
void ShowRelayTeamOrderInputWindow(clsClientSystem* aClientSystem);
void ShowRelayStartTimeEditWindow(clsClientSystem* aClientSystem);
void ShowRelayRestartWindow(clsClientSystem* aClientSystem);
void ShowRunnerStartMoveWindow(clsClientSystem* aClientSystem);
void ShowChatWindow(clsClientSystem* aClientSystem);
void ShowCheckCardViewWindow(clsClientSystem* aClientSystem);
void ShowMikikanListWindow(clsClientSystem* aClientSystem);
void ShowFinishListWindow(clsClientSystem* aClientSystem);
void ShowEmitRtrSessionListWindow(clsClientSystem* aClientSystem);
void ShowRunnerRankViewWindow(clsClientSystem* aClientSystem);
void ShowEmitStartCheckWindow(clsClientSystem* aClientSystem);
void ShowLedBoardManagerWindow(clsClientSystem* aClientSystem);
// An open window is only brought forward and keeps its own mode.
void ShowRunnerManualPrintWindow(clsClientSystem* aClientSystem, bool aIsScore);
void ShowManualFinishWindow(clsClientSystem* aClientSystem);
void ShowSystemCheckWindow(clsClientSystem* aClientSystem);
void ShowLargeClockWindow(clsClientSystem* aClientSystem);
void ShowCardReaderMonitorWindow(clsClientSystem* aClientSystem);
void ShowOffliceEmitCardWindow(clsClientSystem* aClientSystem);
void ShowCourseSettingWindow(clsClientSystem* aClientSystem);
void ShowStartListReplaceWindow(clsClientSystem* aClientSystem);
void ShowCategoryResultWindow(clsClientSystem* aClientSystem);
// The windows of one competitor; aLeft and aTop in twips.
void ShowRunnerCardInfoWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                              QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerNameEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                              QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerResultEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                                QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerTimeEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                              QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerClassEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                               QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerStartEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                               QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerCardEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                              QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerLapEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                             QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerCategoryEditWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                                  QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerSuspiciousWindow(clsClientSystem* aClientSystem, const QString& aRunnerObjectId,
                                QWidget* aParentForm, float aLeft, float aTop);
void ShowRunnerIntermediateEditWindow(clsClientSystem* aClientSystem,
                                      const QString& aRunnerObjectId, const QString& aPointObjectId,
                                      QWidget* aParentForm, float aLeft, float aTop);
void ShowObjectLogWindow(clsClientSystem* aClientSystem, const QString& aObjectId,
                         QWidget* aParentForm, float aLeft, float aTop);
void ShowMultiDayPrintWindow(clsClientSystem* aClientSystem);
void ShowMultiDayEntryListWindow(clsClientSystem* aClientSystem);
// The multi-day entry of a competitor, for the record the caller filled
// (shared: the caller sees what the dialog writes into it), at the caller's
// place and owned by its window. With aSaveByOther the dialog hands the
// record back through its Selected signal instead of sending it.
void ShowRunnerMultiDayEditWindow(clsClientSystem* aClientSystem,
                                  const std::shared_ptr<clsRunnerMultiDayEdit>& aEditInfo,
                                  bool aSaveByOther, QWidget* aParentForm, float aLeft,
                                  float aTop);
// One entry of the multi-day series by its object id, on the node's
// multi-day data as it stands now.
void ShowMultiDayEntryEditWindow(clsClientSystem* aClientSystem, const QString& aEntryObjectId);
void ShowExtraViewWindow(clsClientSystem* aClientSystem);
void ShowScoreResultInputWindow(clsClientSystem* aClientSystem);
// A new print style editor on the style of that key in the style table;
// the window is not shown when the style's layout cannot be edited.
void ShowPrintStyleEditWindow(clsClientSystem* aClientSystem, const QString& StyleObjectId);

// Shows the window of an object identity (a text) or of several (a
// QStringList). Unless ForbiddenIntercept, the host is asked first through
// the client system's ShowObjectWindow, and a window it supplies is
// returned. Else an identity opens a new information window of the kind its
// prefix names (a card's by its status), initialised by DataSet with the
// client system and the identity ("EVENT" with the client system alone); a
// collection of one identity is that identity, the host being asked again;
// of more, a new frmSearchResult gets DataSet with the client system and the
// collection. The window that now shows the object; nullptr when nothing
// opened (an identity of no kind, a card without a window, an empty
// collection, any other value).
QObject* ShowObjectWindow(clsClientSystem* aClientSystem, const QVariant& ObjectValue,
                          bool ForbiddenIntercept = false);

// Only the library calls these three.
void ShowEmitMtrManagerWindow(clsClientSystem* aClientSystem);
void ShowTestCardInfoWindow(clsClientSystem* aClientSystem, const QString& aCardObjectId);
void ShowScoreCardInfoWindow(clsClientSystem* aClientSystem, const QString& aScoreCardObjectId);

}  // namespace basClientControl

}  // namespace OrvikClientCtrl2
