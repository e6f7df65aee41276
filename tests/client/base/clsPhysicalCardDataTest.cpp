#include <gtest/gtest.h>

#include "EmitCardTestSupport.h"
#include "client/base/clsPhysicalCardData.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

using Testing::DateTime;
using Testing::EmitFrameBuilder;
using Testing::Hms;

// Stands in for the MTR data message of the readers: the card memory and the
// message's own time stamp.
struct FakeMtrData {
  QByteArray binary;
  double stamp;
  QByteArray CardBinary() const { return binary; }
  double TimeStampTime() const { return stamp; }
};

std::shared_ptr<clsEmitCardData> EmitCard(const QString& text) {
  auto card = std::make_shared<clsEmitCardData>();
  card->setOrvikFormat(text);
  return card;
}

clsPhysicalCardData Wrap(std::shared_ptr<clsEmitCardData> card) {
  clsPhysicalCardData wrapper;
  wrapper.SetEmitCardData(std::move(card));
  return wrapper;
}

clsPhysicalCardData WrapItem(OrvikCardDataType type, int number, const QString& value) {
  auto item = std::make_shared<clsCardItem>();
  item->setCardType(type);
  item->setCardNumber(number);
  item->setObjectId(QStringLiteral("CARD_ITEM_%1").arg(number));
  item->setCardValue(value);
  clsPhysicalCardData wrapper;
  wrapper.SetCardItem(item);
  return wrapper;
}

const QString kSixRecords = QStringLiteral(
    "20130512100000000_D_00000321_200907/ov2emd/"
    "000000000_031000100000_032000200000_033000300000_034000400000_250000500000");

TEST(PhysicalCardEmitViews, LeaveOutStartAndReader) {
  const clsPhysicalCardData wrapper = Wrap(EmitCard(kSixRecords));
  EXPECT_EQ(wrapper.PunchCountWithoutStartAndReader(), 4);
  EXPECT_EQ(wrapper.ControlCodeWithoutStart(1), 31);
  EXPECT_EQ(wrapper.ControlCodeWithoutStart(4), 34);
  EXPECT_EQ(wrapper.ControlCodeWithoutStart(5), 250);
  EXPECT_EQ(wrapper.ControlCodeWithoutStart(6), 0);
  // Activated 9:55:00; punch 1 at card time 0:01:00.
  EXPECT_NEAR(wrapper.PunchHourWithoutStart(1), Hms(9, 56, 0), 1e-9);
  EXPECT_NEAR(wrapper.PunchHourWithoutStart(6), Hms(9, 55, 0), 1e-9);

  EXPECT_EQ(Wrap(EmitCard(QStringLiteral("20130512100000000_D_00000321_2/ov2emd/250000500")))
                .PunchCountWithoutStartAndReader(),
            -1);
}

TEST(PhysicalCardEmitViews, PunchHourIsNotWrappedAtMidnight) {
  // Read at 0:30 after a 0:40 run: activated 23:50 the day before.
  const clsPhysicalCardData wrapper = Wrap(EmitCard(QStringLiteral(
      "20130513003000000_D_00000321_200907/ov2emd/000000000_031001500000_250004000000")));
  EXPECT_NEAR(wrapper.PunchHourWithoutStart(1), 1.0 + Hms(0, 5, 0), 1e-9);
}

TEST(PhysicalCardEmit, SharesTheCardAndForwardsItsIdentity) {
  auto card = EmitCard(kSixRecords);
  const clsPhysicalCardData wrapper = Wrap(card);
  EXPECT_TRUE(wrapper.IsValid());
  EXPECT_EQ(wrapper.CardType(), ocdEmit);
  EXPECT_EQ(wrapper.EmitCardData(), card);
  EXPECT_EQ(wrapper.SICardData(), nullptr);
  EXPECT_EQ(wrapper.ObjectId(), card->ObjectId());
  EXPECT_EQ(wrapper.CardNumber(), 321);
  EXPECT_EQ(wrapper.CardNumberToString(), QStringLiteral("<0321>"));
  EXPECT_EQ(wrapper.ReadDate(), card->ReadDate());
  EXPECT_EQ(wrapper.OrvikFormat(), kSixRecords);

  EXPECT_FALSE(Wrap(EmitCard(QStringLiteral("20130512100000000_D"))).IsValid());
}

TEST(PhysicalCardEmit, MemoryAndMtrMessages) {
  const QByteArray frame =
      EmitFrameBuilder().CardNumber(654).Punches({{31, 60}, {250, 120}}).Build();
  const double stamp = DateTime(2013, 5, 12, 10, 0, 0);

  clsPhysicalCardData fromMemory;
  fromMemory.SetEmitBinaryData(frame, stamp);
  EXPECT_TRUE(fromMemory.IsValid());
  EXPECT_EQ(fromMemory.CardNumber(), 654);
  EXPECT_EQ(fromMemory.ReadDate(), stamp);

  const FakeMtrData message{frame, stamp};
  const std::vector<std::pair<double, double>> stamps = {
      {-1.0, stamp}, {0.0, 0.0}, {stamp + 1, stamp + 1}};
  for (const auto& [given, expected] : stamps) {
    clsPhysicalCardData fromMtr;
    fromMtr.SetEmitMtrData(message, given);
    EXPECT_EQ(fromMtr.ReadDate(), expected) << given;
    EXPECT_EQ(fromMtr.CardType(), ocdEmit);
  }

  clsPhysicalCardData truncated;
  EXPECT_THROW(truncated.SetEmitBinaryData(frame.left(100), stamp), Platform::RuntimeError);
  EXPECT_FALSE(truncated.IsValid());
  EXPECT_EQ(truncated.EmitCardData(), nullptr);
}

TEST(PhysicalCardEmit, EcuMessages) {
  clsPhysicalCardData read;
  read.SetEcuMessageData(QStringLiteral("X1\tS88\tP1-31-0:01:00.000\tP2-250-0:02:00.000"), 0, 0, 0,
                         0, -1);
  EXPECT_TRUE(read.IsValid());
  EXPECT_EQ(read.CardNumber(), 88);
  EXPECT_EQ(read.EmitCardData()->EmitDeviceType(), QStringLiteral("emiTag"));

  clsPhysicalCardData garbled;
  garbled.SetEcuMessageData(QStringLiteral("X7\tS88\tP1-31"), 0, 0, 0, 0, -1);
  EXPECT_FALSE(garbled.IsValid());
  EXPECT_FALSE(garbled.EmitCardData()->FillError().isEmpty());
}

TEST(PhysicalCardSI, SharesTheCardAndForwardsItsIdentity) {
  auto card = std::make_shared<clsSICardData>();
  card->setReadDate(DateTime(2013, 5, 12, 10, 0, 0));
  clsPhysicalCardData wrapper;
  wrapper.SetSICardData(card);
  EXPECT_TRUE(wrapper.IsValid());
  EXPECT_EQ(wrapper.CardType(), ocdSI);
  EXPECT_EQ(wrapper.SICardData(), card);
  EXPECT_EQ(wrapper.EmitCardData(), nullptr);
  EXPECT_EQ(wrapper.ObjectId(), card->ObjectId());
  EXPECT_EQ(wrapper.ReadDate(), card->ReadDate());
  EXPECT_EQ(wrapper.OrvikFormat(), card->OrvikFormat());
  EXPECT_EQ(wrapper.PunchCountWithoutStartAndReader(), card->PunchCountWithoutStart());
}

TEST(PhysicalCardItem, IdentityFromTheItemContentFromTheCard) {
  const clsPhysicalCardData emitItem = WrapItem(ocdEmit, 999, kSixRecords);
  EXPECT_TRUE(emitItem.IsValid());
  EXPECT_EQ(emitItem.CardType(), ocdEmit);
  EXPECT_EQ(emitItem.CardNumber(), 999);
  EXPECT_EQ(emitItem.EmitCardData()->CardNumber(), 321);
  EXPECT_EQ(emitItem.ObjectId(), QStringLiteral("CARD_ITEM_999"));
  EXPECT_EQ(emitItem.CardNumberToString(), QStringLiteral("<0999>"));
  EXPECT_EQ(emitItem.ReadDate(), DateTime(2013, 5, 12, 10, 0, 0));
  EXPECT_EQ(emitItem.OrvikFormat(), kSixRecords);

  EXPECT_FALSE(WrapItem(ocdEmit, 5, QStringLiteral("damaged")).IsValid());
  const clsPhysicalCardData si = WrapItem(ocdSI, 5, QStringLiteral("damaged"));
  EXPECT_TRUE(si.IsValid());
  EXPECT_EQ(si.CardType(), ocdSI);

  const clsPhysicalCardData other = WrapItem(static_cast<OrvikCardDataType>(7), 5, kSixRecords);
  EXPECT_FALSE(other.IsValid());
  EXPECT_EQ(other.CardType(), ocdEmit);
  EXPECT_EQ(other.EmitCardData(), nullptr);
  EXPECT_EQ(other.CardNumber(), 5);
}

TEST(PhysicalCardEmpty, HoldsNothing) {
  const clsPhysicalCardData wrapper;
  EXPECT_FALSE(wrapper.IsValid());
  EXPECT_EQ(wrapper.CardType(), ocdEmit);
  EXPECT_EQ(wrapper.EmitCardData(), nullptr);
  EXPECT_EQ(wrapper.SICardData(), nullptr);
  EXPECT_EQ(wrapper.CardNumber(), 0);
  EXPECT_EQ(wrapper.OrvikFormat(), QString());
}

TEST(CardItem, CardNumberToString) {
  const std::vector<std::tuple<int, QString, QString>> cases = {{0, "\\<0000\\>", ""},
                                                                {5, "\\<0000\\>", "<0005>"},
                                                                {123456, "\\<0000\\>", "<123456>"},
                                                                {5, "0", "5"}};
  for (const auto& [number, expression, expected] : cases) {
    clsCardItem item;
    item.setCardNumber(number);
    EXPECT_EQ(item.CardNumberToString(expression), expected) << number;
  }
  clsCardItem item;
  item.setCardNumber(5);
  EXPECT_EQ(item.CardNumberToString(), QStringLiteral("<0005>"));
  EXPECT_EQ(item.Status(), ocsNone);
}

}  // namespace
}  // namespace OrvikClient2
