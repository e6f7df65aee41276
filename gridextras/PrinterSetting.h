#pragma once

#include <QWidget>

#include "gridextras/OleColor.h"

class QComboBox;
class QLabel;

namespace GridExtras {

class PropertyBag;

// Where and how a page is printed: one row a setting (printer, paper size
// with orientation, zoom, pages across and down a sheet), each a caption and
// a list; the host chooses the rows. Picking a printer makes it the current
// printer and refills the paper and orientation lists from its driver.
// Changed is raised once a choice changes, never while the control refills.
class PrinterSetting : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 4290;

  explicit PrinterSetting(QWidget* parent = nullptr);

  QString PrinterName() const;
  // Exact (case-sensitive) device names only; no match changes nothing.
  void setPrinterName(const QString& name);
  int32_t PaperSize() const;
  void setPaperSize(int32_t paperSize);
  // 1 portrait, 2 landscape.
  int32_t Orientation() const;
  void setOrientation(int32_t orientation);
  int32_t RowCount() const;
  void setRowCount(int32_t count);
  int32_t ColCount() const;
  void setColCount(int32_t count);
  // 1.0 is 100 %.
  float ZoomRatio() const;
  void setZoomRatio(float ratio);

  bool UseZoomRatioSetting() const { return useZoom_; }
  void setUseZoomRatioSetting(bool flag);
  bool UseOrientationSetting() const { return useOrientation_; }
  void setUseOrientationSetting(bool flag);
  bool UseSeparateSetting() const { return useSeparate_; }
  void setUseSeparateSetting(bool flag);
  bool UseRowCountSetting() const { return useRowCount_; }
  void setUseRowCountSetting(bool flag);
  bool UseColCountSetting() const { return useColCount_; }
  void setUseColCountSetting(bool flag);
  bool UseSizeSetting() const { return useSize_; }
  void setUseSizeSetting(bool flag);
  float ControlVerticalInterval() const { return interval_; }
  void setControlVerticalInterval(float twips);
  OleColor BackColor() const;
  void setBackColor(OleColor colour);

  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // The constituent lists, for hosts and tests that look at them.
  QComboBox* PrinterList() const { return cboPrinter_; }
  QComboBox* PaperSizeList() const { return cboPaperSize_; }
  QComboBox* ZoomRatioBox() const { return cboZoomRatio_; }
  // The height the shown rows take, in twips.
  int HeightTwips() const { return heightTwips_; }

 signals:
  void Changed();
  void PropertyChanged(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InitLists();
  void PrinterChosen();
  void ZoomBoxLeft();
  void ChoiceMade();
  void SetFlag(bool& flag, bool value, const QString& propertyName);
  void ArrangeControls();
  static bool SelectByValue(QComboBox* list, int32_t value);
  static int32_t ValueOf(const QComboBox* list);

  QLabel* lblPrinter_;
  QComboBox* cboPrinter_;
  QLabel* lblPaperSize_;
  QComboBox* cboPaperSize_;
  QComboBox* cboOrientation_;
  QLabel* lblZoomRatio_;
  QComboBox* cboZoomRatio_;
  QLabel* lblSeparate_;
  QLabel* lblColCount_;
  QComboBox* cboColCount_;
  QLabel* lblRowCount_;
  QComboBox* cboRowCount_;
  bool useSize_ = true;
  bool useOrientation_ = false;
  bool useZoom_ = false;
  bool useSeparate_ = false;
  bool useColCount_ = true;
  bool useRowCount_ = true;
  float interval_ = 360;
  bool refilling_ = false;
  bool arranging_ = false;
  int heightTwips_ = 0;
};

}  // namespace GridExtras
