#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "client/services/AutoPrintEventWatch.h"

namespace OrvikClient2 {

class AutoPrintJobQueue;
class ClientSystemHost;
class ScoreAutoPrintSource;
class clsCardData;
class clsMainData;
class clsStyleItem;
struct clsCardReaderNotice;

// Prints the score-orienteering report of a competitor by itself, on the
// card read at a reading desk (optionally only at the named computers) or
// when the competitor finishes. It shares the automatic printing's queue and
// timer; its style is kept in the client settings store.
class clsScoreAutoPrint : public QObject {
  Q_OBJECT

 public:
  static inline const QString kReportItem = QStringLiteral("AUTO_PRINT_SCORE_REPORT");

  explicit clsScoreAutoPrint(QObject* parent = nullptr);
  ~clsScoreAutoPrint() override;

  // By the service host: binds the client system and its score, event and
  // card data.
  void SetClientSystemObject(ClientSystemHost* clientSystem);
  // By the service host: reads the style and sets the job to its start.
  void LoadSettings();
  // Unloads the timer at the end of the program; waiting jobs are dropped.
  void PrepareTerminate();

  bool ReportStartFlag() const { return started_; }
  void setReportStartFlag(bool value);
  clsStyleItem* ReportStyleItem() const { return style_.get(); }
  void setReportStyleItem(const clsStyleItem* style);
  int ReportPaperNumber() const { return paperNumber_; }
  void setReportPaperNumber(int value) { paperNumber_ = value; }
  // True prints on the card read, false on the finish.
  bool ReportTriggerByCardRead() const { return byCardRead_; }
  void setReportTriggerByCardRead(bool value) { byCardRead_ = value; }
  // Used only when printing on the card read.
  QString ReportTriggerComputerName() const { return computerNames_; }
  void setReportTriggerComputerName(const QString& value) { computerNames_ = value; }

  qsizetype WaitingJobCount() const;
  bool TimerEnabled() const;

 signals:
  void ReportServiceStart();
  void ReportServiceStop();

 private:
  void OnReaderNotice(const clsCardReaderNotice& notice);
  void OnScoreDataRefreshed();
  bool Ready() const { return started_ && style_; }
  // Queues the copies for the competitor when it has a score result.
  void QueueReport(const QString& runnerId, bool wholeCardSetNeeded);

  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsMainData> mainData_;
  QPointer<ScoreAutoPrintSource> scoreData_;
  QPointer<clsCardData> cardData_;
  std::unique_ptr<AutoPrintJobQueue> queue_;
  AutoPrintEventWatch eventWatch_;
  bool started_ = false;
  std::shared_ptr<clsStyleItem> style_;
  int paperNumber_ = 1;
  bool byCardRead_ = true;
  QString computerNames_;
};

}  // namespace OrvikClient2
