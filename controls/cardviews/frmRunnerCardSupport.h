#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsCardData;
class clsClientSystem;
class clsLockRequest;
class clsMainData;
class clsPhysicalCardData;
class clsRunnerData;
struct clsCardManagerResult;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;
class ctlCardReview;

// Puts right the cards of one competitor under the competitor's lock:
// checks the registered card against the course again, releases every card,
// or gives the competitor a read card nobody holds; in an event with
// several cards per competitor it lists them, adds one and takes one away.
// Every change goes through the card manager; the window shows what the
// registry then holds.
class frmRunnerCardSupport : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerCardSupport(QWidget* parent = nullptr);
  ~frmRunnerCardSupport() override;

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& runnerObjectId);

  QString RunnerObjectId() const { return runnerId_; }
  bool MultiCard() const { return multiCard_; }
  QLabel* WaitLabel() const { return lblWait_; }
  QWidget* EditPanel() const { return picEdit_; }
  // 0 name, 1 start, 2 result, 3 card numbers, 4 card memo.
  QLabel* HeaderValue(int index) const { return headerValues_.value(index); }
  ctlCardReview* ReviewPanel() const { return pnlReview_; }
  ViewGrid* CardGrid() const { return grdCard_; }
  QLabel* RecheckResult() const { return lblRecheckResult_; }
  QLabel* RegisterResult() const { return lblRegisterResult_; }
  QPushButton* RecheckButton() const { return cmdRecheck_; }
  QPushButton* ReleaseButton() const { return cmdRelease_; }
  QPushButton* RegisterButton() const { return cmdRegister_; }
  QPushButton* AddButton() const { return cmdAdd_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }
  QPushButton* CloseButton() const { return cmdClose_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  // The card chosen in the card selection window this window opened.
  void OnSelected(const QString& cardObjectId);

 private:
  void OnLockSucceeded();
  void Refresh();
  void LayOut();
  void Recheck();
  void Register();
  void RegisterCard(const QString& cardObjectId);
  void Delete();
  void Release();
  // The manager's answer as the re-check line shows it; empty for none.
  static QString ResultText(const OrvikClient2::clsCardManagerResult& result);
  OrvikClient2::clsCardManagerResult Manage(std::shared_ptr<OrvikClient2::clsPhysicalCardData> card,
                                            int removeCardNumber);
  bool Confirm(const QString& text, const QString& title);
  void ReleaseAll();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsCardData> cardData_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QList<QMetaObject::Connection> connections_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  QString runnerId_;
  bool found_ = false;
  bool multiCard_ = false;
  std::vector<std::shared_ptr<OrvikClient2::clsPhysicalCardData>> shownCards_;
  QString recheckText_;
  QString registerText_;

  QLabel* lblWait_;
  QWidget* picEdit_;
  QList<QLabel*> headerValues_;
  QLabel* lblRegistered_;
  ctlCardReview* pnlReview_;
  ViewGrid* grdCard_;
  QPushButton* cmdAdd_;
  QPushButton* cmdDelete_;
  QLabel* lblRecheckComment_;
  QPushButton* cmdRecheck_;
  QLabel* lblRecheckResult_;
  QLabel* lblReleaseComment_;
  QPushButton* cmdRelease_;
  QLabel* lblRegisterComment_;
  QPushButton* cmdRegister_;
  QLabel* lblRegisterResult_;
  QPushButton* cmdClose_;
};

}  // namespace OrvikClientCtrl2
