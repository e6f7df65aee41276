/*
 * Declares a window with three panels, one each for the MTR, the comparison and the station, and
 * each panel has its own builder function and its own group of handlers. Callers hand over the
 * client system through DataSet and switch panels by index with SelectPanel. The panels share one
 * StartCheckComparison value, and the data objects are watched through weak pointers rather than
 * owned. The controls are plain pointers that start null, and the read-only accessors hand them
 * out as they stand, without creating or checking anything.
 */
#pragma once

#include <optional>

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "controls/cardreader/StartCheckComparison.h"

// The controls are only named here, which is enough to return pointers to them. Code that calls a
// method on a returned control must include that widget's own Qt header.
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsCardReader;
class clsChangesData;
class clsClientSystem;
class clsEmitMtrData;
class clsMainData;
class clsOperationData;
class ctlSIMemoryReader;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class EmitMtrSource;
class ctlEmitMtrPanel;
class ctlFloatButton;

// The start check: gathers the card numbers of those who really started
// (from an MTR at the start, a check station's backup memory, a station
// software file or typing) into the event's shared start card list, which
// changes only through change records replayed on every node, compares it
// with the competitors and registers the non-starters, or withdraws their
// registration, in one step. Opened by basClientControl's
// ShowEmitStartCheckWindow; offline it only says so.
class frmEmitStartCheck : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitStartCheck(QWidget* parent = nullptr);
  // Must be defined in the source file, where EmitMtrSource is a complete type. A destructor
  // generated in this header would make the unique_ptr below delete an incomplete type, which does
  // not compile.
  ~frmEmitStartCheck() override;

  // Q_INVOKABLE lets this be called by name through Qt's meta-object system, so a caller holding
  // just a QWidget or QObject pointer can reach it. Renaming it or changing its parameter breaks
  // such calls at run time, not at compile time.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);

  void SelectPanel(int index);
  // Refers to the window's own member: copy the value if it must outlive the window or stay as it
  // was when a later comparison is run.
  const StartCheckComparison& Comparison() const { return comparison_; }
  // Comparisons run since the window opened.
  int ComparisonCount() const { return comparisonCount_; }
  OrvikClient2::ctlSIMemoryReader* comMemoryReader() const { return comMemoryReader_; }
  // May return null, because the reader is held by a weak pointer. It is defined out of line since
  // turning that pointer into a clsCardReader* needs the full class, which is only forward
  // declared here.
  OrvikClient2::clsCardReader* MtrReader() const;

  // The index counts from 0 and must lie inside the list. QList::at does not turn a bad index into
  // null, and before the panels are built even 0 is out of range.
  ctlFloatButton* cmdPanel(int index) const { return cmdPanel_.at(index); }
  QWidget* pnlMain(int index) const { return pnlMain_.at(index); }
  QLabel* lblOffline() const { return lblOffline_; }
  // The MTR panel.
  QComboBox* cboComPort() const { return cboComPort_; }
  QPushButton* cmdMode() const { return cmdMode_; }
  QLabel* lblInfo() const { return lblInfo_; }
  QWidget* picMtr() const { return picMtr_; }
  ctlEmitMtrPanel* pnlMtr() const { return pnlMtr_; }
  QPushButton* cmdRead() const { return cmdRead_; }
  // The comparison panel.
  QLabel* lblCardCount() const { return lblCardCount_; }
  QListWidget* lstStart() const { return lstStart_; }
  QPushButton* cmdManualAdd() const { return cmdManualAdd_; }
  QPushButton* cmdManualDelete() const { return cmdManualDelete_; }
  QPushButton* cmdFileAdd() const { return cmdFileAdd_; }
  QPushButton* cmdDeleteAll() const { return cmdDeleteAll_; }
  QPushButton* cmdCheckDns() const { return cmdCheckDns_; }
  QPushButton* cmdExecuteDns() const { return cmdExecuteDns_; }
  QListWidget* lstDoDns() const { return lstDoDns_; }
  QListWidget* lstCancelDns() const { return lstCancelDns_; }
  QListWidget* lstAlreadyDns() const { return lstAlreadyDns_; }
  QListWidget* lstUnknown() const { return lstUnknown_; }
  QLabel* lblDoDns() const { return lblDoDns_; }
  QLabel* lblCancelDns() const { return lblCancelDns_; }
  QLabel* lblAlreadyDns() const { return lblAlreadyDns_; }
  QLabel* lblUnknownCard() const { return lblUnknownCard_; }
  // The station panel.
  QComboBox* cboComPort2() const { return cboComPort2_; }
  QPushButton* cmdReadOut() const { return cmdReadOut_; }
  QLabel* lblSIRead1() const { return lblSIRead1_; }
  QLabel* lblSIRead2() const { return lblSIRead2_; }
  QLabel* lblReadoutStatus() const { return lblReadoutStatus_; }
  QPlainTextEdit* txtReadoutResult() const { return txtReadoutResult_; }
  QPushButton* cmdRead2() const { return cmdRead2_; }
  QPushButton* cmdCancel2() const { return cmdCancel2_; }
  QLabel* lblCardCount2() const { return lblCardCount2_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildMtrPanel();
  QWidget* BuildCheckPanel();
  QWidget* BuildStationPanel();
  void ShowOffline();
  void Flush();
  void Beep();
  void ReleaseAll();

  // The MTR panel.
  void OnModeClick();
  void ShowMtrLayout(int status);
  void OnMtrRead();
  void OnMtrTimeOut(int32_t packageNumber);
  // The shared pointer lets the handler keep the message after the sender has dropped it.
  void OnMtrData(std::shared_ptr<OrvikClient2::clsEmitMtrData> data);
  // The comparison panel.
  void ResetDnsDisplay();
  void CheckDns();
  void ExecuteDns();
  // An empty result means there is no number to work with, so callers must test it before reading
  // the value. A plain int32_t could not tell that case from a typed 0.
  std::optional<int32_t> AskCardNumber(const QString& title);
  void OnManualAdd();
  void OnManualDelete();
  void OnDeleteAll();
  void OnFileAdd();
  void SetComparisonVisible(bool visible);
  // The station panel.
  void OnReadOut();
  void SetStationIdle();
  void OnStationDone(const QStringList& records);
  void OnStationOk();
  void SetReadoutState(bool portEnabled, bool readOutEnabled, const QString& status);

  // These weak pointers own nothing and turn null by themselves when their object is destroyed.
  // Test them before each use, and again after anything that runs the event loop.
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsChangesData> changesData_;
  QPointer<OrvikClient2::clsOperationData> operationData_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsCardReader> mtrReader_;
  // Owned by this window alone and destroyed with it, unlike the weakly held reader above.
  std::unique_ptr<EmitMtrSource> mtrSource_;
  int32_t latestCardId_ = 0;
  double latestTimeStamp_ = 0;
  StartCheckComparison comparison_;
  int comparisonCount_ = 0;

  // Panel buttons and panels are both looked up by index. The lists hold bare pointers, so
  // clearing one deletes no widget.
  QList<ctlFloatButton*> cmdPanel_;
  QList<QWidget*> pnlMain_;
  // From here on the controls start null, so an accessor called too early returns null instead of
  // a stray address.
  QLabel* lblOffline_ = nullptr;
  QComboBox* cboComPort_ = nullptr;
  QPushButton* cmdMode_ = nullptr;
  QLabel* lblInfo_ = nullptr;
  QPushButton* cmdClose3_ = nullptr;
  QWidget* picMtr_ = nullptr;
  ctlEmitMtrPanel* pnlMtr_ = nullptr;
  QPushButton* cmdRead_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QLabel* lblCardCountStatic_ = nullptr;
  QLabel* lblCardCount_ = nullptr;
  QListWidget* lstStart_ = nullptr;
  QPushButton* cmdManualAdd_ = nullptr;
  QPushButton* cmdManualDelete_ = nullptr;
  QPushButton* cmdFileAdd_ = nullptr;
  QPushButton* cmdDeleteAll_ = nullptr;
  QPushButton* cmdCheckDns_ = nullptr;
  QPushButton* cmdExecuteDns_ = nullptr;
  QPushButton* cmdClose2_ = nullptr;
  QList<QLabel*> resultStatics_;
  QListWidget* lstDoDns_ = nullptr;
  QListWidget* lstCancelDns_ = nullptr;
  QListWidget* lstAlreadyDns_ = nullptr;
  QListWidget* lstUnknown_ = nullptr;
  QLabel* lblDoDns_ = nullptr;
  QLabel* lblCancelDns_ = nullptr;
  QLabel* lblAlreadyDns_ = nullptr;
  QLabel* lblUnknownCard_ = nullptr;
  QComboBox* cboComPort2_ = nullptr;
  QPushButton* cmdReadOut_ = nullptr;
  QLabel* lblSIRead1_ = nullptr;
  QLabel* lblSIRead2_ = nullptr;
  QLabel* lblReadoutStatus_ = nullptr;
  QPlainTextEdit* txtReadoutResult_ = nullptr;
  QPushButton* cmdRead2_ = nullptr;
  QPushButton* cmdCancel2_ = nullptr;
  QLabel* lblCardCount2_ = nullptr;
  OrvikClient2::ctlSIMemoryReader* comMemoryReader_ = nullptr;
};

}  // namespace OrvikClientCtrl2
