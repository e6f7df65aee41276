#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/edit/CompetitorIdFilter.h"

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;

namespace OrvikClient2 {
class clsLocalNameData;
class clsManagerRunner;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ModelGrid;
class ModelGridTable;

// The register of competitor ids of this computer's name database, one
// person a row under a heading row (id, name, club, card), with a text
// filter applied a second after the last keystroke or at once on Enter.
// Select (or a double click on a row) hands the person to the opener
// through Selected and closes the window; the title bar closes it without a
// choice. The window keeps the register it was given.
class frmCompetitorIdList : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFilterDelayMs = 1000;

  explicit frmCompetitorIdList(QWidget* parent = nullptr);
  ~frmCompetitorIdList() override;

  // Takes the register of the database and shows it, unfiltered.
  Q_INVOKABLE void DataSet2(OrvikClient2::clsLocalNameData* nameData);

  ModelGrid* Grid() const { return grdMain_; }
  const ModelGridTable& Table() const { return *table_; }
  QLineEdit* FilterBox() const { return txtFilter_; }
  QCheckBox* FilterCheck() const { return chkFilter_; }
  QPushButton* SelectButton() const { return cmdSelect_; }
  // How many persons the data rows show (none: one blank row).
  int ShownCount() const { return static_cast<int>(shown_.size()); }

 signals:
  void Selected(std::shared_ptr<OrvikClient2::clsManagerRunner> person);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RefreshList();
  void OnFilterTextChanged();
  void OnSelect();

  CompetitorIdFilter filter_;
  // Positions in the register of the rows shown.
  std::vector<int> shown_;
  // Every person's row texts, made once with the register.
  QList<QStringList> rowTexts_;

  ModelGridTable* table_;
  ModelGrid* grdMain_;
  QLineEdit* txtFilter_;
  QCheckBox* chkFilter_;
  QPushButton* cmdSelect_;
  Platform::Timer* timFilter_;
};

}  // namespace OrvikClientCtrl2
