#pragma once

#include <QList>

#include "platform/SystemClockSetter.h"

namespace Platform {

// Records the clock settings asked for and answers at once with a set outcome.
class RecordingClockSetter : public SystemClockSetter {
 public:
  RecordingClockSetter() { SetCurrent(this); }
  ~RecordingClockSetter() override { SetCurrent(nullptr); }

  void SetResult(bool succeeded) { succeeded_ = succeeded; }
  const QList<QDateTime>& Settings() const { return settings_; }

  void SetSystemDateTime(const QDateTime& dateTime, Done done) override {
    settings_.append(dateTime);
    done(succeeded_, succeeded_ ? QString() : QStringLiteral("Not permitted"));
  }

 private:
  bool succeeded_ = true;
  QList<QDateTime> settings_;
};

}  // namespace Platform
