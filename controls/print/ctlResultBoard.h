#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "client/services/clsAutoPrintService.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsStyleItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class PrinterNameList;
class SelectionCheckList;
class ctlStyleCombo;
class ctlStyleSelect;

// The settings of one of the automatic print service's result-board jobs
// (SocketIndex 0 to 4): its switch, its mode and, for individual and relay
// results each, the style, class and point filters, rank limit and sheets.
// The panel holds no setting: it shows the job as the service has it and
// writes every edit straight back, so a running job takes each change at
// once. A panel left at -1 is bound to no job: it shows nothing and writes
// nothing.
class ctlResultBoard : public QWidget {
  Q_OBJECT

 public:
  // The controls of one mode, individual or relay.
  struct ModeBox {
    QWidget* pic = nullptr;
    QLabel* lblStyle = nullptr;
    ctlStyleCombo* cboStyle = nullptr;
    ctlStyleSelect* pnlStyle = nullptr;
    QCheckBox* chkSelectClass = nullptr;
    SelectionCheckList* lstClass = nullptr;
    QCheckBox* chkIntermediate = nullptr;
    SelectionCheckList* lstInterPoint = nullptr;
    QCheckBox* chkNarrowRank = nullptr;
    QLabel* lblRankPre = nullptr;
    QLineEdit* txtRank = nullptr;
    QLabel* lblRankPost = nullptr;
    QLabel* lblNumber = nullptr;
    QLineEdit* txtNumber = nullptr;
    QLabel* lblSheets = nullptr;
  };

  explicit ctlResultBoard(QWidget* parent = nullptr);
  ~ctlResultBoard() override;

  int SocketIndex() const { return socketIndex_; }
  // Rebinds a panel that already holds a client system to that job.
  void setSocketIndex(int index);
  void DataSet(OrvikClient2::clsClientSystem* aClientSystem,
               std::shared_ptr<PrinterNameList> aPrinterNameListCache);

  // The controls, for tests and screenshots.
  QWidget* MainPicture() const { return picMain_; }
  QCheckBox* MasterSwitch() const { return chkMasterSwitch_; }
  QRadioButton* ModeOption(int mode) const { return optMode_.at(mode); }
  const ModeBox& Box(OrvikClient2::OrvikResultBoardMode mode) const { return boxes_.at(mode); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The service's members one mode edits.
  struct ModeMembers;
  static const ModeMembers& MembersOf(OrvikClient2::OrvikResultBoardMode mode);

  ModeBox MakeBox(OrvikClient2::OrvikResultBoardMode mode, SelectionCheckList* classList);
  void ConnectBox(OrvikClient2::OrvikResultBoardMode mode);
  // Lays out the switch row and both boxes for the fonts they have now.
  void PlaceRows();
  void PlaceBox(const ModeBox& box);
  bool Bound() const;
  // Runs a handler of a user's edit: nothing while refreshing or unbound.
  void Edited(const char* routine, const std::function<void()>& handler, bool always = false);
  void RefreshWindow();
  void RefreshBox(OrvikClient2::OrvikResultBoardMode mode);
  void ShowModePicture();
  void HandOverStyle(OrvikClient2::OrvikResultBoardMode mode);
  void FilterChecked(OrvikClient2::OrvikResultBoardMode mode, bool classFilter);
  void NarrowRankClicked(OrvikClient2::OrvikResultBoardMode mode);

  int socketIndex_ = -1;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsAutoPrintService> service_;
  std::shared_ptr<PrinterNameList> printerNames_;
  QList<QMetaObject::Connection> bindings_;
  bool refreshing_ = false;
  bool placing_ = false;

  QWidget* picMain_;
  QCheckBox* chkMasterSwitch_;
  std::array<QRadioButton*, 2> optMode_{};
  std::array<ModeBox, 2> boxes_;
  std::array<const char*, 2> styleTypes_{};
};

}  // namespace OrvikClientCtrl2
