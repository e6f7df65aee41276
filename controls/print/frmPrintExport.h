#pragma once

#include <QStringList>

#include "controls/print/ExportWindow.h"

namespace OrvikClientCtrl2 {

// Prints (and previews) one target by a style of the method "print"; its
// panel is taller for a single target than for a list of competitors.
class frmPrintExport : public ExportWindow {
  Q_OBJECT

 public:
  explicit frmPrintExport(QWidget* parent = nullptr);

  Q_INVOKABLE void DataSetWithCompetitors(OrvikClient2::clsClientSystem* clientSystem,
                                          const QStringList& TargetObjectIdList,
                                          const QString& StyleType, int PanelSize);
};

}  // namespace OrvikClientCtrl2
