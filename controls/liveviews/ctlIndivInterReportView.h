#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/ctlPaneView.h"

class QListWidget;

namespace OrvikClient2 {
class clsDataSystem;
class clsInterPointData;
class clsMainData;
class clsRelayData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Every intermediate passing of an individual runner or a relay member as
// one line, newest on top, from the batches that arrive while the view
// lives; the newest line is selected and its runner reported as clicked.
class ctlIndivInterReportView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlIndivInterReportView(QWidget* parent = nullptr);
  ~ctlIndivInterReportView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();

  QListWidget* List() const { return lstMain_; }
  // The runner identities of the lines, line for line.
  const QStringList& RunnerIdList() const { return runnerIds_; }

  // The line of a passing; a relay member's ends with its team's result and
  // rank part, live as after a batch.
  static QString InterLineText(const OrvikClient2::clsRunnerData& runner,
                               const OrvikClient2::clsInterPointData& point,
                               const OrvikClient2::clsRelayData* relayData);

 private:
  void OnFinishRefresh();
  void OnInitialized();
  void ReportRow(int row);
  // Whether the passing is one the runner's class or relay class times.
  bool IsReported(const OrvikClient2::clsRunnerData& runner,
                  const OrvikClient2::clsInterPointData& point) const;
  const OrvikClient2::clsRelayData* RelayData() const;

  QPointer<OrvikClient2::clsDataSystem> dataSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  QListWidget* lstMain_;
  QStringList runnerIds_;
};

}  // namespace OrvikClientCtrl2
