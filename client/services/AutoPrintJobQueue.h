#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "client/network/ClientSystemHost.h"

namespace OrvikClient2 {

class clsStyleItem;
class frmAutoPrintService;

// The first-in first-out queue of an automatic print service: each job is a
// copy of a style, the object it prints for and its number of sheets, so a
// large sheet count costs one entry. CheckNextPrint applies the oldest job's
// next sheet at once; the rest leave one sheet per tick of the 1.5 s timer,
// which runs only while jobs may be waiting. Unattended: the style is applied
// with its dialogs suppressed.
class AutoPrintJobQueue : public QObject {
  Q_OBJECT

 public:
  // `fullTrace` writes every step to the debug log (in debug mode), not only
  // the job taken.
  explicit AutoPrintJobQueue(bool fullTrace, QObject* parent = nullptr);
  ~AutoPrintJobQueue() override;

  void SetClientSystemObject(ClientSystemHost* clientSystem) { clientSystem_ = clientSystem; }
  // A job of no sheet (or fewer) is not queued.
  void Add(std::shared_ptr<clsStyleItem> style, const QString& objectId, int sheets = 1);
  // Applies the oldest job unless a job is being applied already.
  void CheckNextPrint();
  // Leaves the next print to the next tick, for services that never print
  // inside the refresh that queued it.
  void PrintOnNextTick();
  // Unloads the timer; jobs still waiting are not printed.
  void PrepareTerminate();

  // The sheets still to print.
  qsizetype Count() const;
  bool TimerEnabled() const;

 private:
  struct Job {
    std::shared_ptr<clsStyleItem> style;
    QString objectId;
    int sheets = 1;
  };

  void SetTimerEnabled(bool enabled);
  void Trace(const QString& text) const;

  QPointer<ClientSystemHost> clientSystem_;
  std::unique_ptr<frmAutoPrintService> timer_;
  QList<Job> jobs_;
  bool printing_ = false;
  bool fullTrace_;
};

}  // namespace OrvikClient2
