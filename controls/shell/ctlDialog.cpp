/*
 * Passes each call of a host on to a free function of basClientControl, putting the stored client
 * system in front of the caller's arguments. Most bodies come from three macros, one for each
 * common argument list, and the rest are written out. The client system is the only state, so the
 * show members depend on setClientSystemObject having been called but not on each other.
 */
#include "controls/shell/ctlDialog.h"

#include "client/system/clsClientSystem.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"

namespace OrvikClientCtrl2 {

using Common::frmTwips::ToPixels;

ctlDialog::ctlDialog(QWidget* parent) : QWidget(parent) {
  // 360 twips are a quarter of an inch, and the fixed size keeps a host's layout from stretching
  // the widget. The explicit hide below matters as well: Qt shows a child together with its parent
  // unless the child was hidden explicitly.
  setFixedSize(ToPixels(360), ToPixels(360));
  // Nothing of it shows while the host runs.
  setVisible(false);
}

void ctlDialog::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // Nothing is connected to the client system here, so a second call simply replaces the first and
  // has nothing to undo. Passing nullptr unbinds the control.
  clientSystem_ = clientSystem;
}

void ctlDialog::ShowEventInfoWindow() {
  // The event has no opener of its own name here. It goes through the object dispatcher under the
  // text "EVENT", with ForbiddenIntercept off.
  basClientControl::ShowObjectWindow(clientSystem_, QStringLiteral("EVENT"), false);
}

void ctlDialog::ShowObjectWindow(const QVariant& ObjectValue, bool ForbiddenIntercept) {
  basClientControl::ShowObjectWindow(clientSystem_, ObjectValue, ForbiddenIntercept);
}

// The members that forward without further arguments.
#define ORVIK_DIALOG_MEMBER(Member)          \
  void ctlDialog::Member() {                 \
    basClientControl::Member(clientSystem_); \
  }

// Each line becomes a whole member, which is why no semicolon follows. ShowChatWindow, for
// example, becomes a ctlDialog::ShowChatWindow() that calls
// basClientControl::ShowChatWindow(clientSystem_). The one name must therefore exist both in the
// class declaration and in basClientControl, or the line does not compile. The qualifier in the
// macro is needed too, since inside the member the bare name would find the member itself, which
// takes no arguments.
ORVIK_DIALOG_MEMBER(ShowEventEditWindow)
ORVIK_DIALOG_MEMBER(ShowRunnerResultInputWindow)
ORVIK_DIALOG_MEMBER(ShowRunnerChangeNumberWindow)
ORVIK_DIALOG_MEMBER(ShowOpenEntryInputWindow)
ORVIK_DIALOG_MEMBER(ShowTestCardListWindow)
ORVIK_DIALOG_MEMBER(ShowEmitRtrReaderWindow)
ORVIK_DIALOG_MEMBER(ShowEmitLiveClientWindow)
ORVIK_DIALOG_MEMBER(ShowEmitReadingUnitWindow)
ORVIK_DIALOG_MEMBER(ShowEmitCheckCardWindow)
ORVIK_DIALOG_MEMBER(ShowSICheckCardWindow)
ORVIK_DIALOG_MEMBER(ShowSICardReaderWindow)
ORVIK_DIALOG_MEMBER(ShowCompetitorCardListWindow)
ORVIK_DIALOG_MEMBER(ShowNetworkTimeWindow)
ORVIK_DIALOG_MEMBER(ShowResultBoardWindow)
ORVIK_DIALOG_MEMBER(ShowPenaCheckReportWindow)
ORVIK_DIALOG_MEMBER(ShowPersonalReportWindow)
ORVIK_DIALOG_MEMBER(ShowInterInputWindow)
ORVIK_DIALOG_MEMBER(ShowRunnerDnsInputWindow)
ORVIK_DIALOG_MEMBER(ShowPersonalEditWindow)
ORVIK_DIALOG_MEMBER(ShowSuspiciousResultListWindow)
ORVIK_DIALOG_MEMBER(ShowRankChangeWindow)
ORVIK_DIALOG_MEMBER(ShowRelayTeamOrderInputWindow)
ORVIK_DIALOG_MEMBER(ShowRelayStartTimeEditWindow)
ORVIK_DIALOG_MEMBER(ShowRelayRestartWindow)
ORVIK_DIALOG_MEMBER(ShowRunnerStartMoveWindow)
ORVIK_DIALOG_MEMBER(ShowChatWindow)
ORVIK_DIALOG_MEMBER(ShowCheckCardViewWindow)
ORVIK_DIALOG_MEMBER(ShowMikikanListWindow)
ORVIK_DIALOG_MEMBER(ShowFinishListWindow)
ORVIK_DIALOG_MEMBER(ShowEmitRtrSessionListWindow)
ORVIK_DIALOG_MEMBER(ShowRunnerRankViewWindow)
ORVIK_DIALOG_MEMBER(ShowEmitStartCheckWindow)
ORVIK_DIALOG_MEMBER(ShowLedBoardManagerWindow)
ORVIK_DIALOG_MEMBER(ShowManualFinishWindow)
ORVIK_DIALOG_MEMBER(ShowSystemCheckWindow)
ORVIK_DIALOG_MEMBER(ShowLargeClockWindow)
ORVIK_DIALOG_MEMBER(ShowCardReaderMonitorWindow)
ORVIK_DIALOG_MEMBER(ShowOffliceEmitCardWindow)
ORVIK_DIALOG_MEMBER(ShowCourseSettingWindow)
ORVIK_DIALOG_MEMBER(ShowStartListReplaceWindow)
ORVIK_DIALOG_MEMBER(ShowCategoryResultWindow)
ORVIK_DIALOG_MEMBER(ShowMultiDayPrintWindow)
ORVIK_DIALOG_MEMBER(ShowMultiDayEntryListWindow)
ORVIK_DIALOG_MEMBER(ShowExtraViewWindow)
ORVIK_DIALOG_MEMBER(ShowScoreResultInputWindow)

#undef ORVIK_DIALOG_MEMBER

void ctlDialog::ShowPrintStyleEditWindow(const QString& StyleObjectId) {
  // Written out because the extra identity fits none of the macros.
  basClientControl::ShowPrintStyleEditWindow(clientSystem_, StyleObjectId);
}

// The members of the file and print export windows, with and without a target type.
#define ORVIK_DIALOG_EXPORT_MEMBERS(Member)                                                        \
  void ctlDialog::Member(const QString& TargetObjectId, const QString& StyleType,                  \
                         int WindowSize) {                                                         \
    basClientControl::Member(clientSystem_, TargetObjectId, StyleType, WindowSize);                \
  }                                                                                                \
  void ctlDialog::Member##WithTargetType(const QString& TargetType, const QString& TargetObjectId, \
                                         const QString& StyleType, int WindowSize) {               \
    basClientControl::Member##WithTargetType(clientSystem_, TargetType, TargetObjectId, StyleType, \
                                             WindowSize);                                          \
  }

// Each line makes two members, the second with WithTargetType pasted onto the name:
// ShowFileExportWindow also yields ShowFileExportWindowWithTargetType. The default arguments stand
// in the class declaration alone, so these bodies receive all values filled in.
ORVIK_DIALOG_EXPORT_MEMBERS(ShowFileExportWindow)
ORVIK_DIALOG_EXPORT_MEMBERS(ShowPrintExportWindow)

#undef ORVIK_DIALOG_EXPORT_MEMBERS

void ctlDialog::ShowRunnerManualPrintWindow(bool aIsScore) {
  basClientControl::ShowRunnerManualPrintWindow(clientSystem_, aIsScore);
}

// The members of the windows of one object at the caller's place.
#define ORVIK_DIALOG_PLACED_MEMBER(Member)                                            \
  void ctlDialog::Member(const QString& aObjectId, QWidget* aParentForm, float aLeft, \
                         float aTop) {                                                \
    basClientControl::Member(clientSystem_, aObjectId, aParentForm, aLeft, aTop);     \
  }

// The macro calls its first parameter aObjectId where most declarations say aRunnerObjectId; C++
// matches by type, so both fit. Parent and position pass through unchanged, with aLeft and aTop
// still in twips.
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerCardInfoWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerNameEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerResultEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerTimeEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerClassEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerStartEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerCardEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerLapEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerCategoryEditWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowRunnerSuspiciousWindow)
ORVIK_DIALOG_PLACED_MEMBER(ShowObjectLogWindow)

#undef ORVIK_DIALOG_PLACED_MEMBER

void ctlDialog::ShowRunnerIntermediateEditWindow(const QString& aRunnerObjectId,
                                                 const QString& aPointObjectId,
                                                 QWidget* aParentForm, float aLeft, float aTop) {
  // Both identities are QStrings, so exchanging them would still compile. The competitor comes
  // first, then the point.
  basClientControl::ShowRunnerIntermediateEditWindow(clientSystem_, aRunnerObjectId, aPointObjectId,
                                                     aParentForm, aLeft, aTop);
}

ORVIK_REGISTER_CONTROL(ctlDialog)

}  // namespace OrvikClientCtrl2
