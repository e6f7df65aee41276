#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class StartNumberSearchList;

// Finds a competitor for the runner number box by a keyword (name, club,
// country, result, start or card number, competitor id): every keystroke
// lists the data system's matches as class, start number, name and club.
// OK hands the chosen competitor back through Selected; a single line is
// taken without being selected. Closed, it keeps its client system and is
// shown empty again; a new connection closes it.
class frmSearchStartNumber : public QWidget {
  Q_OBJECT

 public:
  explicit frmSearchStartNumber(QWidget* parent = nullptr);

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  QLineEdit* KeywordText() const { return txtSearch_; }
  QListView* ResultList() const { return lstSearchResult_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  // The identities of the listed competitors, in list order.
  const QStringList& ListedIds() const;

 signals:
  void Selected(const QString& RunnerObjectId);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Refill();
  void Ok();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QLineEdit* txtSearch_;
  StartNumberSearchList* list_;
  QListView* lstSearchResult_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
