#pragma once

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class QComboBox;
class QLabel;

namespace OrvikClientCtrl2 {

class PrinterNameList;

// A labelled list of the installed printers and, below it when ShowPaperSize
// is set, a labelled list of the chosen printer's papers. The printer list may
// begin with an entry for no printer (NoUseFlag), and hosts with several of
// these controls share one PrinterNameList. A host loads the control with its
// stored design (ReadProperties), which fills the lists unless HoldInit holds
// them back until Init. Changed follows every choice of a printer and every
// paper the operator or the host chooses, never the paper list's own refill.
class ctlPrinterSetting : public QWidget {
  Q_OBJECT

 public:
  explicit ctlPrinterSetting(QWidget* parent = nullptr);

  void setPrinterNameListCache(std::shared_ptr<PrinterNameList> names);
  void setPaperSizeCaption(const QString& text);
  void setPrinterCaption(const QString& text);
  // Used at the next fill.
  void setNoUseCaption(const QString& text);
  void setNoUseFlag(bool flag);
  // Clears HoldInit and fills: the printer list once, the paper list every time.
  void Init();

  // Empty for the no-printer entry or no entry.
  QString PrinterName() const;
  // An exact name (letter case counts) chooses its first entry; with
  // NoUseFlag the empty name chooses the no-printer entry; any other name
  // changes nothing.
  void setPrinterName(const QString& name);
  // The chosen paper's driver number; 0 while none is chosen.
  int32_t PaperSize() const;
  // Chooses the first paper of that number; another number changes nothing.
  void setPaperSize(int32_t paperSize);
  QColor BackColor() const;
  // Holds until the control is resized, which gives it its container's colour.
  void setBackColor(const QColor& color);
  bool ShowPaperSize() const { return showPaperSize_; }
  void setShowPaperSize(bool flag);
  bool HoldInit() const { return holdInit_; }
  void setHoldInit(bool flag) { holdInit_ = flag; }

  // Loading: the persisted properties of the host's stored design (a missing
  // one takes its default), then the fill.
  void ReadProperties(const QVariantMap& properties);
  // The persisted properties that differ from their defaults.
  QVariantMap WriteProperties() const;

 signals:
  void Changed();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillPrinterList();
  void SelectPrinter(const QString& name);
  void SelectPaperSize(int32_t paperSize);
  void ArrangeControls();
  // Places the rows and sizes the control so that no name is cut.
  void PlaceControls();
  void ChoosePrinterEntry(int index);
  void PrinterChosen();
  void FillPaperList();
  QColor ContainerColor() const;

  QLabel* lblPrinter_;
  QComboBox* cboPrinter_;
  QLabel* lblPaper_;
  QComboBox* cboPaper_;
  std::shared_ptr<PrinterNameList> names_;
  QString noUseCaption_;
  bool noUseFlag_ = false;
  bool showPaperSize_ = false;
  // The size the design and the lists give it; the flow may make it taller.
  QSize designSize_;
  bool holdInit_ = false;
  // While set, choices in the paper list raise no Changed.
  bool refilling_ = false;
};

}  // namespace OrvikClientCtrl2
