#pragma once

#include <QList>
#include <QObject>

#include "client/services/SystemCheckCardLink.h"

namespace OrvikClient2::ServicesTest {

// The read-card registry as the system check reads it.
class FakeCardData : public QObject, public SystemCheckCardLink {
  Q_OBJECT

 public:
  bool BatteryShortCodeConfirmed() const override { return batteryCodeConfirmed; }
  QList<double> UnattendedCardReadDates() const override { return readDates; }

  bool batteryCodeConfirmed = true;
  QList<double> readDates;

 signals:
  void Refreshed();
};

}  // namespace OrvikClient2::ServicesTest
