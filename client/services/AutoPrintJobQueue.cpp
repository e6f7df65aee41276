#include "client/services/AutoPrintJobQueue.h"

#include <QScopeGuard>

#include "client/base/clsStyleItem.h"
#include "client/network/ClientSystemHost.h"
#include "client/services/AutoPrintStyles.h"
#include "client/services/frmAutoPrintService.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"

namespace OrvikClient2 {

AutoPrintJobQueue::AutoPrintJobQueue(bool fullTrace, QObject* parent)
    : QObject(parent), timer_(std::make_unique<frmAutoPrintService>()), fullTrace_(fullTrace) {
  connect(timer_.get(), &frmAutoPrintService::Timer, this, [this] {
    Common::RunEventHandler(QStringLiteral("AutoPrint.mTimer_Timer"), [this] {
      if (fullTrace_) Trace(QStringLiteral("AutoPrint,mTimer_Timer()"));
      CheckNextPrint();
    });
  });
}

AutoPrintJobQueue::~AutoPrintJobQueue() = default;

void AutoPrintJobQueue::Add(std::shared_ptr<clsStyleItem> style, const QString& objectId,
                            int sheets) {
  if (sheets < 1) return;
  jobs_.append({std::move(style), objectId, sheets});
}

void AutoPrintJobQueue::PrintOnNextTick() {
  if (!printing_ && !jobs_.isEmpty()) SetTimerEnabled(true);
}

qsizetype AutoPrintJobQueue::Count() const {
  qsizetype sheets = 0;
  for (const Job& job : jobs_) sheets += job.sheets;
  return sheets;
}

bool AutoPrintJobQueue::TimerEnabled() const {
  return timer_ && timer_->TimerEnabled();
}

void AutoPrintJobQueue::SetTimerEnabled(bool enabled) {
  if (timer_) timer_->setTimerEnabled(enabled);
}

void AutoPrintJobQueue::PrepareTerminate() {
  timer_.reset();
}

void AutoPrintJobQueue::Trace(const QString& text) const {
  if (clientSystem_ && clientSystem_->DebugMode()) Common::basCommonFunction::WriteDebugLog(text);
}

// The flag turns a call made while a style is being applied (from a refresh
// or a tick that the application let through) into a return: the job waits
// for the next tick.
void AutoPrintJobQueue::CheckNextPrint() {
  if (printing_) return;
  if (fullTrace_) Trace(QStringLiteral("AutoPrint,CheckNextPrint"));
  SetTimerEnabled(false);
  if (jobs_.isEmpty()) {
    if (fullTrace_) Trace(QStringLiteral("AutoPrint,mPrintQueStyle.Count = 0."));
    return;
  }
  printing_ = true;
  const auto applied = qScopeGuard([this] {
    printing_ = false;
    SetTimerEnabled(true);
  });
  // The job stays first until its last sheet; each sheet prints from a
  // copy of its style, as a job of its own would.
  Job& first = jobs_.first();
  const Job job{first.sheets > 1 ? first.style->Clone() : first.style, first.objectId, 1};
  if (--first.sheets == 0) jobs_.removeFirst();
  Trace(QStringLiteral("AutoPrint,") + job.objectId);
  // A failure is the style engine's to report; the queue goes on either way.
  if (AutoPrintStyles* styles = clientSystem_ ? clientSystem_->AutoPrintStylesObject() : nullptr)
    styles->PrintStyle(job.style.get(), job.objectId);
}

}  // namespace OrvikClient2
