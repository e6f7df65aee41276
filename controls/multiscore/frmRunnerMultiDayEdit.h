#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "controls/shell/clsRunnerMultiDayEdit.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayParsed;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlMultiDayEntryEdit;
class ctlMultiDayPersonalEdit;

// The multi-day entry of one competitor of today's event: its entry id, the
// personal data of that entry and its entries in the later events. OK sends
// the edit, or, for an opener that saves it with its own input, hands the
// record back through Selected. Works on a parsed copy of its own, so that
// nothing shows elsewhere before it has come back along the change road. A
// disconnection closes it without sending.
class frmRunnerMultiDayEdit : public QWidget {
  Q_OBJECT

 public:
  explicit frmRunnerMultiDayEdit(QWidget* parent = nullptr);
  ~frmRunnerMultiDayEdit() override;

  // The record is the opener's: it sees what OK writes into it.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           std::shared_ptr<OrvikClientCtrl2::clsRunnerMultiDayEdit> editInfo,
                           bool saveByOther);

  QLineEdit* EntryIdBox() const { return txtData0_; }
  ctlMultiDayPersonalEdit* PersonalPanel() const { return pnlName_; }
  ctlMultiDayEntryEdit* EntryPanel() const { return pnlEntry_; }
  QPushButton* OkButton() const { return cmdOK_; }
  QPushButton* CancelButton() const { return cmdCancel_; }

 signals:
  void Selected(std::shared_ptr<OrvikClientCtrl2::clsRunnerMultiDayEdit> editInfo);

 private:
  void OnEntryIdChanged();
  void OnOk();
  // The typed id as the multi-day data keeps entry ids.
  QString NormalEntryId() const;
  std::shared_ptr<OrvikClient2::clsMultiDayEntryData> ParsedEntry(const QString& objectId) const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::shared_ptr<clsRunnerMultiDayEdit> record_;
  std::unique_ptr<OrvikClient2::clsMultiDayParsed> parsed_;
  bool saveByOther_ = false;
  bool filling_ = false;

  QLabel* lblMultiDayEntryId_;
  QLineEdit* txtData0_;
  ctlMultiDayPersonalEdit* pnlName_;
  ctlMultiDayEntryEdit* pnlEntry_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

}  // namespace OrvikClientCtrl2
