#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsPrintBook;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlFloatButton;
class ctlScrollPicture;

// Shows the pages of a print book one at a time at 25, 50, 100 or 200 per
// cent before anything is printed. Print puts "OK" into the caller's answer
// list and closes: the print manager then prints the whole book. "Print
// this page" prints the page on screen at once and leaves the window open;
// Cancel and the close box answer nothing.
class frmPrintPreview : public QDialog {
  Q_OBJECT

 public:
  static constexpr float kSmallestZoom = 0.25f;
  static constexpr float kLargestZoom = 2.0f;

  explicit frmPrintPreview(QWidget* parent = nullptr);

  // Binds the window to the book and the printer settings the print manager
  // will use and shows page 1 at 50 per cent. `answers` stays the caller's.
  void DataSet(OrvikClient2::clsClientSystem* clientSystem,
               std::shared_ptr<OrvikClient2::clsPrintBook> book, const QString& deviceName,
               int32_t paperSize, int32_t copyCount, QStringList* answers);

  int32_t CurrentPage() const { return currentPage_; }
  float Zoom() const { return zoom_; }
  ctlScrollPicture* PreviewPicture() const { return picPreview_; }
  ctlFloatButton* BackButton() const { return cmdBack_; }
  ctlFloatButton* NextButton() const { return cmdNext_; }
  ctlFloatButton* LargeButton() const { return cmdLarge_; }
  ctlFloatButton* SmallButton() const { return cmdSmall_; }
  QLabel* InfoLabel() const { return lblInfo_; }
  QLabel* ZoomLabel() const { return lblZoom_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* PrintThisButton() const { return cmdPrintThis_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowPage();
  void StepPage(int step);
  void ChangeZoom(float factor);
  void PrintAll();
  void PrintThisPage();

  ctlScrollPicture* picPreview_;
  ctlFloatButton* cmdBack_;
  ctlFloatButton* cmdNext_;
  ctlFloatButton* cmdLarge_;
  ctlFloatButton* cmdSmall_;
  QLabel* lblInfo_;
  QLabel* lblZoom_;
  QPushButton* cmdOK_;
  QPushButton* cmdPrintThis_;
  QPushButton* cmdCancel_;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::shared_ptr<OrvikClient2::clsPrintBook> book_;
  QString deviceName_;
  int32_t paperSize_ = 0;
  int32_t copyCount_ = 0;
  QStringList* answers_ = nullptr;
  int32_t pageCount_ = 0;
  int32_t currentPage_ = 1;
  float zoom_ = 0.5f;
};

}  // namespace OrvikClientCtrl2
