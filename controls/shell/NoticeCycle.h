#pragma once

#include <QObject>
#include <QStringList>

#include "platform/Timer.h"

namespace OrvikClientCtrl2 {

// Short notices shown one after another, first come first shown: each stays
// for kShownMs, then the box is empty for kGapMs before the next one. The
// host shows and hides its notice box on NoticeShown and NoticeHidden;
// CycleEnded says the gap after the last one is over.
class NoticeCycle : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kShownMs = 3000;
  static constexpr qint64 kGapMs = 300;

  explicit NoticeCycle(QObject* parent = nullptr);

  // Queues the text; it is shown at once when no cycle runs.
  void Add(const QString& text);
  // Forgets the notices still waiting; one on show runs out as usual.
  void Reset();
  bool IsNoticeVisible() const { return visible_; }
  QString NoticeText() const { return shownText_; }

 signals:
  void NoticeShown(const QString& text);
  void NoticeHidden();
  void CycleEnded();

 private:
  void Next();

  QStringList queue_;
  QString shownText_;
  bool showing_ = false;
  bool visible_ = false;
  Platform::Timer timer_;
};

}  // namespace OrvikClientCtrl2
