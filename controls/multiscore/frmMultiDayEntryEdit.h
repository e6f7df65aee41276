#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayParsed;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class clsRunnerMultiDayEdit;
class ctlMultiDayEntryEdit;
class ctlMultiDayPersonalEdit;

// One entry of the multi-day series, without a competitor: its personal
// data and its entries in the later events, or its deletion. Shows the
// parsed data its opener gives (read afresh when none is given). An entry
// the data does not hold leaves only Delete. A disconnection closes it
// without sending.
class frmMultiDayEntryEdit : public QWidget {
  Q_OBJECT

 public:
  explicit frmMultiDayEntryEdit(QWidget* parent = nullptr);
  ~frmMultiDayEntryEdit() override;

  void DataSet(OrvikClient2::clsClientSystem* clientSystem,
               std::shared_ptr<OrvikClient2::clsMultiDayParsed> parsedData,
               const QString& entryObjectId);
  // The same on the node's multi-day data as it stands now.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& entryObjectId);

  QLabel* EntryIdLabel() const { return lblEntryId_; }
  ctlMultiDayPersonalEdit* PersonalPanel() const { return pnlName_; }
  ctlMultiDayEntryEdit* EntryPanel() const { return pnlEntry_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }
  QPushButton* DeleteButton() const { return cmdDelete_; }

 private:
  void OnOk();
  void OnDelete();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::shared_ptr<clsRunnerMultiDayEdit> record_;
  std::shared_ptr<OrvikClient2::clsMultiDayParsed> parsed_;
  QString entryObjectId_;

  QLabel* lblMultiDayEntryId_;
  QLabel* lblEntryId_;
  ctlMultiDayPersonalEdit* pnlName_;
  ctlMultiDayEntryEdit* pnlEntry_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  QPushButton* cmdDelete_;
};

}  // namespace OrvikClientCtrl2
