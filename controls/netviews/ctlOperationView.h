#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "client/journal/clsOperationItem.h"
#include "controls/shell/ctlPaneView.h"

class QComboBox;
class QLabel;

namespace OrvikClient2 {
class clsClientSystem;
class clsOperationData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The operation log as a pane view: the 50 newest records that pass its
// filters (one object, one computer, one log type), newest first, with time,
// computer and description. A click on a record of one object names that
// object; a double click asks for the window of the record's objects.
class ctlOperationView : public ctlPaneView {
  Q_OBJECT

 public:
  static constexpr int kMaxShownRecords = 50;

  explicit ctlOperationView(QWidget* parent = nullptr);
  ~ctlOperationView() override;

  // Binds the view to the system's operation log and refills it.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The filters take effect at the next refill.
  void SelectObject(const QString& objectId);
  void SelectComputer(const QString& computerName);
  void SelectType(OrvikClient2::OrvikOperationLogType logType);
  void HideTitle();
  void ToneDown();

  ViewGrid* Grid() const { return grid_; }
  QComboBox* TypeList() const { return cboType_; }
  const QList<OrvikClient2::clsOperationItem>& ShownRecords() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AddType(const char* key, int type);
  void Refill();
  bool MatchesType(int logType, int chosen) const;
  bool Passes(const OrvikClient2::clsOperationItem& item, int chosen) const;
  const OrvikClient2::clsOperationItem* RecordOfRow(int row) const;
  void OnGridClicked(int row);
  void OnGridDoubleClicked(int row);
  void PlaceToolStrip();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsOperationData> operationData_;
  QMetaObject::Connection refreshed_;
  QString objectFilter_;
  QString computerFilter_;
  bool changingTypes_ = false;
  QList<OrvikClient2::clsOperationItem> shown_;

  QWidget* toolStrip_;
  QLabel* lblType_;
  QComboBox* cboType_;
  ViewGrid* grid_;
};

}  // namespace OrvikClientCtrl2
