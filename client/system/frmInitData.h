#pragma once

#include <QPointer>

#include "client/network/ConnectionProgressWindow.h"

namespace OrvikClient2 {

class clsDataSystem;
class clsNetworkSystem;

// The loading window of a process that holds the event data: beside the
// network data it follows the data folder (the file being read), the data
// system and the change journal (the replay's progress) until the connection
// stands, and closes 200 ms after that.
class frmInitData : public ConnectionProgressWindow {
  Q_OBJECT

 public:
  explicit frmInitData(QWidget* parent = nullptr);

  void SetDataSystemObject(clsDataSystem* dataSystem);
  void SetNetworkSystemObject(clsNetworkSystem* networkSystem);

  static constexpr int kUnloadDelayMs = 200;

 private:
  void OnGotInitDataSize(qint32 initDataByte) override;
  void OnSavedInitData() override;
  void OnChangesStart();

  QLabel* lblSubStatus_;
  QPointer<clsDataSystem> dataSystem_;
};

}  // namespace OrvikClient2
