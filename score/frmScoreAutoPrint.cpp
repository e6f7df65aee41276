/*
 * Adapts the score report settings of clsScoreAutoPrint to the general AutoPrintReportWindow. The
 * window works on the AutoPrintReportSettings interface, and ScoreReportSettings passes the calls
 * on to the service, which holds the values; only a pointer to the service is kept here. Bind has
 * to succeed before the settings are read or written.
 */
#include "score/frmScoreAutoPrint.h"

#include <QKeyEvent>
#include <QPushButton>

#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"

namespace OrvikScore2 {

namespace {

using OrvikClient2::clsScoreAutoPrint;

class ScoreReportSettings : public OrvikClientCtrl2::AutoPrintReportSettings {
 public:
  // Finds the service and reports its starts and stops through `changed`. Without a service it
  // returns false and connects nothing. The connections end with the receiver; a second call would
  // add another pair, and each start or stop would then be reported twice.
  bool Bind(OrvikClient2::clsClientSystem& clientSystem, QObject* receiver,
            const std::function<void()>& changed) override {
    service_ = clientSystem.ServiceSystemObject()->ScoreAutoPrintServiceObject();
    if (!service_) return false;
    QObject::connect(service_, &clsScoreAutoPrint::ReportServiceStart, receiver, changed);
    QObject::connect(service_, &clsScoreAutoPrint::ReportServiceStop, receiver, changed);
    return true;
  }
  bool Bound() const override { return service_ != nullptr; }
  // The settings use service_ without a test, so Bound must hold first; the QPointer turns null if
  // the service is destroyed.
  bool StartFlag() const override { return service_->ReportStartFlag(); }
  void SetStartFlag(bool value) override { service_->setReportStartFlag(value); }
  OrvikClient2::clsStyleItem* Style() const override { return service_->ReportStyleItem(); }
  void SetStyle(const OrvikClient2::clsStyleItem* style) override {
    service_->setReportStyleItem(style);
  }
  int PaperNumber() const override { return service_->ReportPaperNumber(); }
  void SetPaperNumber(int value) override { service_->setReportPaperNumber(value); }
  QString ComputerName() const override { return service_->ReportTriggerComputerName(); }
  void SetComputerName(const QString& value) override {
    service_->setReportTriggerComputerName(value);
  }
  bool HasTrigger() const override { return true; }
  bool TriggerByCardRead() const override { return service_->ReportTriggerByCardRead(); }
  void SetTriggerByCardRead(bool value) override { service_->setReportTriggerByCardRead(value); }

 private:
  QPointer<clsScoreAutoPrint> service_;
};

}  // namespace

frmScoreAutoPrint::frmScoreAutoPrint(QWidget* parent)
    : AutoPrintReportWindow({"RES_WINDOW_TITLE_SCORE_AUTO_PRINT_CONFIG",
                             "RES_LABEL_RESULT_BOARD_STYLE", "score-competitor", ""},
                            std::make_unique<ScoreReportSettings>(), parent) {
  setObjectName(QStringLiteral("frmScoreAutoPrint"));
}

void frmScoreAutoPrint::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape takes the same way as a click on the close button, so whatever that button does
    // happens here too.
    CloseButton()->click();
    return;
  }
  AutoPrintReportWindow::keyPressEvent(event);
}

}  // namespace OrvikScore2
