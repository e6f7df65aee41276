#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsPhysicalCardData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class clsExtCardReaderProxy;

// Loads the cards stored in an outside reader's device and checks the
// chosen ones as competitor cards, flushing once for the batch. The
// proposed count is what the device holds; the cards arrive through the
// reader's proxy, each listed with the runners registered with its number
// and selected. After Read the window lists each card's result and loads
// no more. It closes when the network link or the reader goes away.
class frmExtCardReaderHs : public QWidget {
  Q_OBJECT

 public:
  explicit frmExtCardReaderHs(QWidget* parent = nullptr);
  ~frmExtCardReaderHs() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* aClientSystem, QObject* aReaderImpl,
                           clsExtCardReaderProxy* aProxy);

  // The loaded cards, in the order of the rows of lstResult.
  const QList<std::shared_ptr<OrvikClient2::clsPhysicalCardData>>& LoadedCards() const {
    return loadedCards_;
  }

  QLabel* lblCaption1() const { return lblCaption1_; }
  QLineEdit* txtNumber() const { return txtNumber_; }
  QLabel* lblCaption2() const { return lblCaption2_; }
  QPushButton* cmdExecute() const { return cmdExecute_; }
  QListWidget* lstResult() const { return lstResult_; }
  QPushButton* cmdSelectAll() const { return cmdSelectAll_; }
  QPushButton* cmdClearAll() const { return cmdClearAll_; }
  QPushButton* cmdRead() const { return cmdRead_; }
  QListWidget* lstTarget() const { return lstTarget_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void PlaceControls();
  void Load();
  void OnGotStoredData(const QList<QObject*>& list);
  void SelectAll(bool selected);
  void Read();
  void Release();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<QObject> readerImpl_;
  QPointer<clsExtCardReaderProxy> proxy_;
  QList<QMetaObject::Connection> connections_;
  QList<std::shared_ptr<OrvikClient2::clsPhysicalCardData>> loadedCards_;
  bool cursorBusy_ = false;
  bool readDone_ = false;

  QLabel* lblCaption1_;
  QLineEdit* txtNumber_;
  QLabel* lblCaption2_;
  QPushButton* cmdExecute_;
  QListWidget* lstResult_;
  QPushButton* cmdSelectAll_;
  QPushButton* cmdClearAll_;
  QPushButton* cmdRead_;
  QListWidget* lstTarget_;
};

}  // namespace OrvikClientCtrl2
