#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

#include "controls/shell/PaneToolStrip.h"
#include "controls/shell/ctlPaneView.h"

class QComboBox;
class QPushButton;

namespace OrvikClient2 {
class clsMainData;
class clsMultiDayData;
class clsMultiDayParsed;
class clsMultiDayResultData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// The overall standings of one multi-day class as a pane view: total rank,
// total result, name, club and today's start number, with today's results
// counted in. Every fill works the whole standing out afresh from the
// multi-day data and today's competitors; the view keeps no result and
// follows no refresh: it fills on a connection, a new client system, a
// change of class and its Refresh button. A click reports the runner of
// today's start number, a double click opens its window when today's event
// holds it.
class ctlMultiDayRsltLstView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlMultiDayRsltLstView(QWidget* parent = nullptr);
  ~ctlMultiDayRsltLstView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The title band goes for good; the tool row moves to the top.
  void HideTitle();

  QComboBox* ClassCombo() const { return cboClass_; }
  QPushButton* RefreshButton() const { return cmdRefresh_; }
  ModelGrid* Grid() const { return grdObject_; }
  const ModelGridTable& Table() const { return *table_; }

  // The series' totals with today's results of the client system merged in.
  static std::shared_ptr<OrvikClient2::clsMultiDayResultData> TotalStanding(
      OrvikClient2::clsClientSystem& clientSystem, OrvikClient2::clsMultiDayParsed& parsed);
  // The grid lines of the multi-day class at `classPosition` (from 1) of
  // the parsed series; none for a class outside the table or without
  // results. The name and club forms follow the name choices (2: the second
  // form).
  static QList<QStringList> Rows(const OrvikClient2::clsMultiDayParsed& parsed,
                                 const OrvikClient2::clsMultiDayResultData& results,
                                 int classPosition, int runnerNameDefault, int clubNameDefault);
  // The runner a start-number cell names ("(57)" names "RUNNER_57"); empty
  // for a cell without a start number from 1.
  static QString RunnerOfStartNumberCell(const QString& cell);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillClassCombo();
  void ShowResultList();
  void LayoutToolRow();
  QString ExistingRunnerOfRow(int row) const;

  QPointer<OrvikClient2::clsClientSystem> mClientSystem_;
  QPointer<OrvikClient2::clsMainData> mainData_;
  QPointer<OrvikClient2::clsMultiDayData> multiDay_;
  QMetaObject::Connection connected_;
  bool filling_ = true;
  PaneToolStrip toolStrip_;
  QComboBox* cboClass_;
  QPushButton* cmdRefresh_;
  ModelGridTable* table_;
  ModelGrid* grdObject_;
};

}  // namespace OrvikClientCtrl2
