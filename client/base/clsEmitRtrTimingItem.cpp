/*
 * Turns the fields of a timing item into text and reads the done flag back. Writer and parser
 * share the three flag words, so a written flag is read back as the same flag.
 */
#include "client/base/clsEmitRtrTimingItem.h"

#include "common/CbasGeneralTime.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

const QString kUnattended = QStringLiteral("UNATTENDED");
const QString kDeleted = QStringLiteral("DELETED");
const QString kAttended = QStringLiteral("ATTENDED");

}  // namespace

QString clsEmitRtrTimingItem::TimeToString() const {
  if (TimeValue == -1.0) return QString();
  // The milliseconds are padded with zeros to three digits: 30 gives ".030", whereas an unpadded
  // ".30" would read as 300.
  return Platform::Format::Value(TimeValue, Common::CbasGeneral::kTimePatternH) + QLatin1Char('.') +
         QStringLiteral("%1").arg(MilliSecValue, 3, 10, QLatin1Char('0'));
}

QString clsEmitRtrTimingItem::StartNumberToString() const {
  return StartNumber == 0 ? QString() : QString::number(StartNumber);
}

QString clsEmitRtrTimingItem::DoneFlagToCommandString() const {
  switch (DoneFlag) {
    case oetUnattended:
      return kUnattended;
    case oetDeleted:
      return kDeleted;
    case oetAttended:
      return kAttended;
  }
  return QString();
}

void clsEmitRtrTimingItem::ParseDoneFlagCommandString(const QString& text) {
  if (text == kUnattended)
    DoneFlag = oetUnattended;
  else if (text == kDeleted)
    DoneFlag = oetDeleted;
  else if (text == kAttended)
    DoneFlag = oetAttended;
}

}  // namespace OrvikClient2
