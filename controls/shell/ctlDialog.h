/*
 * Declares an invisible widget whose members open windows for a host, either called directly or by
 * name through Qt's meta-object system. The members fall into three groups: those that need no
 * arguments, those that take export or style settings, and those that take an object identity with
 * a parent and a position. They share one guarded pointer to the client system, which the host
 * sets first.
 */
#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace OrvikClient2 {
// The name is enough for the declarations here; the source file includes the full class.
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The one door through which a host program opens the windows of the
// control library: placed on a host window (where it shows nothing) and
// handed the client system once, it forwards each member at once to the
// window opener of the same name (basClientControlWindows.h) with that
// client system, or to the object-window dispatcher. It keeps no windows.
// Hosts may call the members by name, as they are invokable; an error of an
// opener reaches the caller, and a member that must make a window before the
// client system is set fails (ObjectNotSet) instead of opening anything.
class ctlDialog : public QWidget {
  Q_OBJECT

 public:
  explicit ctlDialog(QWidget* parent = nullptr);

  // Call this before any show member, because each of them reads the stored pointer at the time of
  // its call. A later call affects only the windows opened after it.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  // Has the same effect as ShowObjectWindow with the text "EVENT" and the default flag.
  Q_INVOKABLE void ShowEventInfoWindow();
  // Uses the same opener as the Change button of ctlEventView. The edit window asks for the lock
  // itself, so the caller need not take it.
  Q_INVOKABLE void ShowEventEditWindow();
  Q_INVOKABLE void ShowRunnerResultInputWindow();
  Q_INVOKABLE void ShowRunnerChangeNumberWindow();
  Q_INVOKABLE void ShowOpenEntryInputWindow();
  Q_INVOKABLE void ShowTestCardListWindow();
  // Arguments can be left out from the right only: to give a WindowSize, the caller must give both
  // strings too. With none given, the opener receives two null strings and 0. Qt also registers
  // the shorter forms, so a call by name may pass from none to three arguments.
  Q_INVOKABLE void ShowFileExportWindow(const QString& TargetObjectId = QString(),
                                        const QString& StyleType = QString(), int WindowSize = 0);
  // Here the first string is the target type and the identity comes second. The separate name
  // keeps the two forms apart: as overloads, a call with two strings would fit both and be
  // ambiguous.
  Q_INVOKABLE void ShowFileExportWindowWithTargetType(const QString& TargetType,
                                                      const QString& TargetObjectId = QString(),
                                                      const QString& StyleType = QString(),
                                                      int WindowSize = 0);
  // Shares its argument list with ShowFileExportWindow. One macro in the source file defines both,
  // so a change to one signature has to be made to the other as well.
  Q_INVOKABLE void ShowPrintExportWindow(const QString& TargetObjectId = QString(),
                                         const QString& StyleType = QString(), int WindowSize = 0);
  Q_INVOKABLE void ShowPrintExportWindowWithTargetType(const QString& TargetType,
                                                       const QString& TargetObjectId = QString(),
                                                       const QString& StyleType = QString(),
                                                       int WindowSize = 0);
  // A further member without arguments takes three steps: a declaration here, a macro line in the
  // source file and a function of the same name in basClientControl that takes the client system.
  Q_INVOKABLE void ShowEmitRtrReaderWindow();
  Q_INVOKABLE void ShowEmitLiveClientWindow();
  Q_INVOKABLE void ShowEmitReadingUnitWindow();
  Q_INVOKABLE void ShowEmitCheckCardWindow();
  Q_INVOKABLE void ShowSICheckCardWindow();
  Q_INVOKABLE void ShowSICardReaderWindow();
  Q_INVOKABLE void ShowCompetitorCardListWindow();
  Q_INVOKABLE void ShowNetworkTimeWindow();
  Q_INVOKABLE void ShowResultBoardWindow();
  Q_INVOKABLE void ShowPenaCheckReportWindow();
  Q_INVOKABLE void ShowPersonalReportWindow();
  Q_INVOKABLE void ShowInterInputWindow();
  Q_INVOKABLE void ShowRunnerDnsInputWindow();
  Q_INVOKABLE void ShowPersonalEditWindow();
  Q_INVOKABLE void ShowSuspiciousResultListWindow();
  Q_INVOKABLE void ShowRankChangeWindow();
  Q_INVOKABLE void ShowRelayTeamOrderInputWindow();
  Q_INVOKABLE void ShowRelayStartTimeEditWindow();
  Q_INVOKABLE void ShowRelayRestartWindow();
  Q_INVOKABLE void ShowRunnerStartMoveWindow();
  Q_INVOKABLE void ShowChatWindow();
  Q_INVOKABLE void ShowCheckCardViewWindow();
  Q_INVOKABLE void ShowMikikanListWindow();
  Q_INVOKABLE void ShowFinishListWindow();
  Q_INVOKABLE void ShowEmitRtrSessionListWindow();
  Q_INVOKABLE void ShowRunnerRankViewWindow();
  Q_INVOKABLE void ShowEmitStartCheckWindow();
  Q_INVOKABLE void ShowLedBoardManagerWindow();
  Q_INVOKABLE void ShowRunnerManualPrintWindow(bool aIsScore);
  Q_INVOKABLE void ShowManualFinishWindow();
  Q_INVOKABLE void ShowSystemCheckWindow();
  Q_INVOKABLE void ShowObjectWindow(const QVariant& ObjectValue, bool ForbiddenIntercept = false);
  Q_INVOKABLE void ShowLargeClockWindow();
  Q_INVOKABLE void ShowCardReaderMonitorWindow();
  // The spelling is part of the interface. A host that calls the member by name would fail only at
  // run time if it changed.
  Q_INVOKABLE void ShowOffliceEmitCardWindow();
  Q_INVOKABLE void ShowCourseSettingWindow();
  Q_INVOKABLE void ShowStartListReplaceWindow();
  Q_INVOKABLE void ShowCategoryResultWindow();
  // The windows of one competitor or object; aLeft and aTop in twips.
  Q_INVOKABLE void ShowRunnerCardInfoWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                            float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerNameEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                            float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerResultEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                              float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerTimeEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                            float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerClassEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                             float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerStartEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                             float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerCardEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                            float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerLapEditWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                           float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerCategoryEditWindow(const QString& aRunnerObjectId,
                                                QWidget* aParentForm, float aLeft, float aTop);
  Q_INVOKABLE void ShowRunnerSuspiciousWindow(const QString& aRunnerObjectId, QWidget* aParentForm,
                                              float aLeft, float aTop);
  // Takes two identities, the competitor's and then the point's, unlike the other placed windows,
  // which take one.
  Q_INVOKABLE void ShowRunnerIntermediateEditWindow(const QString& aRunnerObjectId,
                                                    const QString& aPointObjectId,
                                                    QWidget* aParentForm, float aLeft, float aTop);
  Q_INVOKABLE void ShowObjectLogWindow(const QString& aObjectId, QWidget* aParentForm, float aLeft,
                                       float aTop);
  Q_INVOKABLE void ShowMultiDayPrintWindow();
  Q_INVOKABLE void ShowMultiDayEntryListWindow();
  Q_INVOKABLE void ShowExtraViewWindow();
  Q_INVOKABLE void ShowScoreResultInputWindow();
  Q_INVOKABLE void ShowPrintStyleEditWindow(const QString& StyleObjectId);

 private:
  // Does not own the client system. A QPointer turns null when its object is destroyed, so the
  // dialog may outlive the client system without keeping a dangling pointer.
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
};

}  // namespace OrvikClientCtrl2
