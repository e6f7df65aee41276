#include "controls/shell/NoticeCycle.h"

#include "common/EventHandlerGuard.h"

namespace OrvikClientCtrl2 {

NoticeCycle::NoticeCycle(QObject* parent) : QObject(parent), timer_(this) {
  timer_.setSingleShot(true);
  connect(&timer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("NoticeCycle.Timer"), [this] { Next(); });
  });
}

void NoticeCycle::Add(const QString& text) {
  queue_.append(text);
  if (!showing_) Next();
}

void NoticeCycle::Reset() {
  queue_.clear();
  showing_ = false;
}

// A shown notice gives way to the gap; after the gap the next one is shown,
// or the cycle ends when none waits.
void NoticeCycle::Next() {
  timer_.stop();
  if (visible_) {
    visible_ = false;
    shownText_.clear();
    emit NoticeHidden();
    timer_.start(kGapMs);
    return;
  }
  if (queue_.isEmpty()) {
    const bool ended = showing_;
    showing_ = false;
    if (ended) emit CycleEnded();
    return;
  }
  showing_ = true;
  shownText_ = queue_.takeFirst();
  visible_ = true;
  emit NoticeShown(shownText_);
  timer_.start(kShownMs);
}

}  // namespace OrvikClientCtrl2
