/*
 * Checks how a timing item turns its time, start number and done flag into text, and how it reads
 * the flag back from a command word. One item is reused from step to step, so later expectations
 * rest on fields set earlier.
 */
#include <gtest/gtest.h>

#include "client/base/clsEmitRtrTimingItem.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {
namespace {

using Platform::DateSerial::kSecond;

TEST(EmitRtrTimingItemTest, TextsOfTimeNumberAndDoneFlag) {
  clsEmitRtrTimingItem item;
  EXPECT_EQ(item.TimeToString(), QString()) << "a new item has no time";
  EXPECT_EQ(item.StartNumberToString(), QString());
  EXPECT_EQ(item.DoneFlagToCommandString(), QStringLiteral("UNATTENDED"));

  // 32402 seconds make 9:00:02. The milliseconds come from a field of their own and are padded to
  // three digits, so 30 becomes .030.
  item.TimeValue = (9 * 3600 + 2) * kSecond;
  item.MilliSecValue = 30;
  item.StartNumber = 1001;
  EXPECT_EQ(item.TimeToString(), QStringLiteral("9:00:02.030"));
  EXPECT_EQ(item.StartNumberToString(), QStringLiteral("1001"));

  const struct {
    const char* text;
    OrvikEmitRtrTimingItemDoneFlag flag;
  } flags[] = {{"ATTENDED", oetAttended}, {"DELETED", oetDeleted}, {"UNATTENDED", oetUnattended}};
  for (const auto& f : flags) {
    item.ParseDoneFlagCommandString(QString::fromLatin1(f.text));
    EXPECT_EQ(item.DoneFlag, f.flag) << f.text;
    EXPECT_EQ(item.DoneFlagToCommandString(), QString::fromLatin1(f.text));
  }
  // Exact words only: anything else leaves the flag.
  item.DoneFlag = oetDeleted;
  item.ParseDoneFlagCommandString(QStringLiteral("attended"));
  EXPECT_EQ(item.DoneFlag, oetDeleted);
  // 5 matches none of the flags in the table, so there is no word for it and the text is empty.
  item.DoneFlag = static_cast<OrvikEmitRtrTimingItemDoneFlag>(5);
  EXPECT_EQ(item.DoneFlagToCommandString(), QString());
}

}  // namespace
}  // namespace OrvikClient2
