#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClientCtrl2 {
class ctlScrollPicture;
}
namespace Telvane2 {
class clsPrintBook;
}

namespace TelvanePrint {

// A filled print book sheet by sheet before it is printed, at 25, 50, 100 or
// 200 %; print sends every page. It holds the book until it closes.
class frmPrintPreview : public QDialog {
  Q_OBJECT

 public:
  explicit frmPrintPreview(QWidget* parent = nullptr);
  ~frmPrintPreview() override;

  // Takes over the book, shows its first sheet at 50 % and the window
  // modally; returns once the window has closed.
  void DataSet(std::shared_ptr<Telvane2::clsPrintBook> printBook);
  // Fills the window without showing it (DataSet's first part).
  void Open(std::shared_ptr<Telvane2::clsPrintBook> printBook);
  void ShowPage();

  int PageIndex() const { return pageIndex_; }
  int LastPage() const { return lastPage_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  QLabel* ZoomLabel() const { return lblZoom_; }
  OrvikClientCtrl2::ctlScrollPicture* Picture() const { return picPreview_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Print();

  std::shared_ptr<Telvane2::clsPrintBook> mPrintBook_;
  int pageIndex_ = 1;
  int lastPage_ = 0;
  QPushButton* cmdBack_;
  QLabel* lblInfo_;
  QPushButton* cmdNext_;
  QPushButton* cmdSmall_;
  QLabel* lblZoom_;
  QPushButton* cmdLarge_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  OrvikClientCtrl2::ctlScrollPicture* picPreview_;
};

}  // namespace TelvanePrint
