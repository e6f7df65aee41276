#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "client/styles/ExtraViewTable.h"
#include "client/styles/clsStyleData.h"

class QComboBox;
class QFrame;
class QPushButton;
class QTableView;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ExtraViewSheetModel;

// Shows the tables an extra-view style computes from the event: the chosen
// style is applied to the whole event, the table file it wrote is read and
// deleted, and its sheets are shown one at a time, chosen by title. Refresh
// applies the style again and stays on the sheet of the same title. The
// window writes no event data and does not refresh by itself.
class frmExtraView : public QWidget {
  Q_OBJECT

 public:
  explicit frmExtraView(QWidget* parent = nullptr);

  // Lists the extra-view styles of the event after an empty entry; nothing
  // is shown until a style is chosen.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem);

  // Reads the table file an extra-view style wrote, deletes it and shows its
  // sheets; a file that is no table, or none, shows nothing.
  void ShowTableFile(const QString& path);

  QComboBox* StyleCombo() const { return cboStyle_; }
  QComboBox* TitleCombo() const { return cboTitle_; }
  QPushButton* RefreshButton() const { return cmdRefresh_; }
  QTableView* Grid() const { return grdObject_; }
  const QList<OrvikClient2::ExtraViewSheet>& Sheets() const { return sheets_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void StyleChosen();
  void TitleChosen();
  void ApplyExtraViewStyle();
  void ShowSheetTitles();
  void ShowExtraViewSheet();
  void HideTable();

  QFrame* shpBack_;
  QComboBox* cboStyle_;
  QComboBox* cboTitle_;
  QPushButton* cmdRefresh_;
  QTableView* grdObject_;
  ExtraViewSheetModel* model_;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  OrvikClient2::StyleTable styles_;
  QList<OrvikClient2::ExtraViewSheet> sheets_;
  // Set while the combos are filled: their clicks are ignored then.
  bool busy_ = false;
};

}  // namespace OrvikClientCtrl2
