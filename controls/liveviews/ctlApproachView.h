#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/ctlPaneView.h"

class QListWidget;

namespace Platform {
class Timer;
}

namespace OrvikClient2 {
class clsMainData;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The runners expected soon at the finish, in order of arrival: a time at
// the last intermediate point of the runner's class adds a line, the finish
// completes every line of that runner with result and rank, and a tick of
// the 30 s timer (while connected) drops the lines whose finish time lies
// more than 30 s back. The list grows only from batches that arrive while
// the view lives.
class ctlApproachView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlApproachView(QWidget* parent = nullptr);
  ~ctlApproachView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();

  QListWidget* List() const { return lstApproach_; }
  // The runner identities of the lines, line for line.
  const QStringList& RunnerIdList() const { return runnerIds_; }

  // The line of a runner passing the last point of its class, and the line
  // of the same runner finished; empty when the runner's class has no point.
  static QString ApproachLineText(const OrvikClient2::clsRunnerData& runner);
  static QString FinishLineText(const OrvikClient2::clsRunnerData& runner);

 private:
  void OnRefreshed();
  void OnInitialized();
  void OnTimer();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  QListWidget* lstApproach_;
  QStringList runnerIds_;
  Platform::Timer* timer_;
};

}  // namespace OrvikClientCtrl2
