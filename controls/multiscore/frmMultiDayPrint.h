#pragma once

#include "controls/print/ExportWindow.h"

namespace OrvikClientCtrl2 {

// Prints the totals of the multi-day series by one of the "multi-day" print
// styles; the document is the series' own multi-day document with today's
// results counted in. The panel shows once the window is prepared; the
// window closes itself after a successful print.
class frmMultiDayPrint : public ExportWindow {
  Q_OBJECT

 public:
  explicit frmMultiDayPrint(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);
  Q_INVOKABLE void PrepareData();
};

}  // namespace OrvikClientCtrl2
