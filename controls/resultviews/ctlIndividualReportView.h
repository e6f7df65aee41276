#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/resultviews/frmClassFilterSetting.h"
#include "controls/shell/ctlPaneView.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsDataSystem;
class clsMainData;
class clsRelayData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The finishes and result changes of individual runners and relay members
// as one line each, newest on top. A rebuild (a new client system, a new
// class filter, new event data or name forms) lists the finishes of the
// history with the runners' present data and drops the result changes. The
// class filter, switched on by its box, keeps only the chosen classes and
// relay classes; it lives as long as the view.
class ctlIndividualReportView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlIndividualReportView(QWidget* parent = nullptr);
  ~ctlIndividualReportView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();

  QListWidget* List() const { return lstMain_; }
  QCheckBox* FilterBox() const { return chkSelectClass_; }
  QPushButton* SettingButton() const { return cmdSetting_; }
  QLabel* ClassLabel() const { return lblClass_; }
  // The class filter dialog opened last, while it lives.
  frmClassFilterSetting* FilterSetting() const { return mFilterSetting_; }
  // The runner identity of each line, top first.
  QStringList LineRunnerIds() const;

  static QString FinishLineText(const OrvikClient2::clsRunnerData& runner);
  static QString ResultChangeLineText(const OrvikClient2::clsRunnerData& runner,
                                      const QString& beforeValue);
  // `live`: the line of a batch, whose team rank may show the rank before it.
  static QString RelayFinishLineText(const OrvikClient2::clsRunnerData& member,
                                     const OrvikClient2::clsRelayData* relayData, bool live);
  static QString RelayResultChangeLineText(const OrvikClient2::clsRunnerData& member,
                                           const QString& beforeValue,
                                           const OrvikClient2::clsRelayData* relayData);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefillFromHistory();
  void OnFinishRefresh();
  void OnFilterBoxClicked();
  void OpenSetting();
  void OnSelected(const QStringList& classObjectIds, const QStringList& relayClassObjectIds);
  // Whether the filter keeps the runner's report (a relay member by its team).
  bool Passes(const OrvikClient2::clsRunnerData& runner) const;
  void AddReportLine(const QString& text, const OrvikClient2::clsRunnerData& runner);
  void LayoutToolBar();
  const OrvikClient2::clsRelayData* RelayData() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  QStringList classSelection_;
  QStringList relayClassSelection_;
  QPointer<frmClassFilterSetting> mFilterSetting_;
  // Set while the view ticks the filter box itself.
  bool settingBox_ = false;
  QWidget* shpToolBar_;
  QCheckBox* chkSelectClass_;
  QPushButton* cmdSetting_;
  QLabel* lblClass_;
  QListWidget* lstMain_;
};

}  // namespace OrvikClientCtrl2
