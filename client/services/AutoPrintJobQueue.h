#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace OrvikClient2 {

class ClientSystemHost;
class clsStyleItem;
class frmAutoPrintService;

// The first-in first-out queue of an automatic print service: each job is a
// copy of a style and the runner it prints for. CheckNextPrint applies the
// oldest job at once; the rest leave one per tick of the 1.5 s timer, which
// runs only while jobs may be waiting. Unattended: the style is applied with
// its dialogs suppressed.
class AutoPrintJobQueue : public QObject {
  Q_OBJECT

 public:
  // `fullTrace` writes every step to the debug log (in debug mode), not only
  // the job taken.
  explicit AutoPrintJobQueue(bool fullTrace, QObject* parent = nullptr);
  ~AutoPrintJobQueue() override;

  void SetClientSystemObject(ClientSystemHost* clientSystem) { clientSystem_ = clientSystem; }
  void Add(std::shared_ptr<clsStyleItem> style, const QString& objectId);
  // Applies the oldest job unless a job is being applied already.
  void CheckNextPrint();
  // Unloads the timer; jobs still waiting are not printed.
  void PrepareTerminate();

  qsizetype Count() const { return jobs_.size(); }
  bool TimerEnabled() const;

 private:
  struct Job {
    std::shared_ptr<clsStyleItem> style;
    QString objectId;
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
