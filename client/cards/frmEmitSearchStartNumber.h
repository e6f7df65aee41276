#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListView;
class QPushButton;

namespace OrvikClient2 {

class StartNumberSearchList;
class ClientSystemHost;

// Finds the start number of a card's competitor while a reading desk or the
// card management waits for one: every change of the keyword lists the data
// system's matches (name, club, country, result, start or card number,
// competitor id) as class, start number, name and club. OK reports the
// selected line's competitor through Selected; nothing is taken unselected.
// Closed, it shows empty again; a new connection closes it.
class frmEmitSearchStartNumber : public QWidget {
  Q_OBJECT

 public:
  explicit frmEmitSearchStartNumber(QWidget* parent = nullptr);

  void setClientSystemObject(ClientSystemHost* clientSystem);

  QLineEdit* KeywordText() const { return txtSearch_; }
  QListView* ResultList() const { return lstSearchResult_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  // The identities of the listed competitors, in list order.
  const QStringList& ListedIds() const;

 signals:
  void Selected(const QString& RunnerObjectId);

 protected:
  // The resource keys of the window's texts.
  struct Captions {
    const char* title;
    const char* keyword;
    const char* ok;
    const char* cancel;
  };
  frmEmitSearchStartNumber(const Captions& captions, QWidget* parent);
  // The list row OK reports: the selected one; -1 reports nothing.
  virtual int ChosenRow() const;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Refill();
  void Ok();

  QPointer<ClientSystemHost> clientSystem_;
  QLineEdit* txtSearch_;
  StartNumberSearchList* list_;
  QListView* lstSearchResult_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClient2
