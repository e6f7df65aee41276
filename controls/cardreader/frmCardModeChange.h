#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsCardItem;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Turns one read card into a test, unattended or attended card. The choice
// shows only while the node is connected; OK records the status chosen (the
// present one too) and flushes the change journal at once.
class frmCardModeChange : public QWidget {
  Q_OBJECT

 public:
  explicit frmCardModeChange(QWidget* parent = nullptr);

  void DataSet(OrvikClient2::clsClientSystem* clientSystem,
               std::shared_ptr<OrvikClient2::clsCardItem> cardItem);
  // For the windows below this folder, which know this one by name: the
  // registry's card of that identity; nothing happens for a card not there.
  Q_INVOKABLE void DataSetByCard(OrvikClient2::clsClientSystem* clientSystem,
                                 const QString& cardObjectId);

  QWidget* MainFrame() const { return picMain_; }
  // 0 test, 1 unattended, 2 attended.
  QRadioButton* ModeOption(int index) const { return optMode_[index]; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 private:
  void Ok();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::shared_ptr<OrvikClient2::clsCardItem> cardItem_;
  QWidget* picMain_;
  QLabel* lblMessage_;
  QRadioButton* optMode_[3];
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
