#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsMainData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The runners of one group whose cards have not been read in check mode yet.
// The group is fixed when the window opens; its runners leave the list as
// their cards are checked. A double-click opens the runner's window.
class frmUncheckedCardList : public QWidget {
  Q_OBJECT

 public:
  explicit frmUncheckedCardList(QWidget* parent = nullptr);
  ~frmUncheckedCardList() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& targetName,
                           const QStringList& targetRunnerList);
  ViewGrid* Grid() const { return grdObject_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshList();
  void OpenRunnerOfRow(int row);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  std::optional<QStringList> targetRunnerList_;
  ViewGrid* grdObject_;
};

}  // namespace OrvikClientCtrl2
