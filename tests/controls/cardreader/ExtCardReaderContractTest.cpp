#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>

#include "SampleCardReader.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "controls/cardreader/ExtCardIntake.h"
#include "controls/cardreader/ExtReaderMembers.h"
#include "controls/cardreader/clsExtCardReader.h"
#include "controls/cardreader/clsExtCardReaderProxy.h"
#include "platform/RuntimeError.h"
#include "tests/controls/cardreader/ExtCardReaderSupport.h"

namespace OrvikClientCtrl2::ExtReaderTest {
namespace {

using OrvikSampleReader::SampleCardData;

// A card object whose members are methods, one of which raises.
class FailingCardData : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE QString CardDataType() const { return QStringLiteral("clsSICardData"); }
  Q_INVOKABLE QString OrvikFormat() const { throw std::runtime_error("device unplugged"); }
};

// A reader implementation that offers nothing but a title.
class TitleOnlyReader : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString WindowTitle READ WindowTitle)

 public:
  QString WindowTitle() const { return QStringLiteral("Bare reader"); }
  Q_INVOKABLE int Twice(int value) const { return 2 * value; }
};

TEST(ExtCardReaderContractTest, TheHostReportsItsVersionAndRefusesToStartWithoutAReader) {
  clsExtCardReader host;
  EXPECT_DOUBLE_EQ(host.Orvik2Version(), 2.29);
  EXPECT_THROW(host.Start(nullptr), Platform::RuntimeError);
}

// Card texts from another program are read by type, exactly as spelt, and
// only when they give a card: a SPORTident text of another version, a garbled
// one or one with a punch code outside the card's range gives an empty card,
// which is dropped like an invalid Emit card.
TEST(ExtCardReaderContractTest, CardIntakeTakesOnlyCardsThatRead) {
  OrvikClient2::clsCardData cards;
  const QString siText = Runner104SIText();
  const QString emitText = UnknownEmitText();
  struct Case {
    const char* name;
    QString type;
    QString text;
    bool card;
    OrvikClient2::OrvikCardDataType cardType;
    int32_t number;
  };
  const Case cases[] = {
      {"SPORTident", QStringLiteral("clsSICardData"), siText, true, OrvikClient2::ocdSI, 8001092},
      {"external is SPORTident", QStringLiteral("clsExtCardData"), siText, true, OrvikClient2::ocdSI,
       8001092},
      {"Emit", QStringLiteral("clsEmitCardData"), emitText, true, OrvikClient2::ocdEmit, 123456},
      {"type in other case", QStringLiteral("clsemitcarddata"), emitText, false, {}, 0},
      {"unknown type", QStringLiteral("clsMtrData"), siText, false, {}, 0},
      {"Emit text that is no card", QStringLiteral("clsEmitCardData"),
       QStringLiteral("garbage/ov2emd/xx_yy"), false, {}, 0},
      {"SPORTident text of another version", QStringLiteral("clsSICardData"),
       QString(siText).replace(0, 2, QStringLiteral("V9")), false, {}, 0},
      {"garbled SPORTident text", QStringLiteral("clsSICardData"), QStringLiteral("V2_abc/"), false, {}, 0},
      {"SPORTident punch code below the card's range", QStringLiteral("clsSICardData"),
       QString(siText).replace(siText.indexOf(u'/') + 1, 4, QStringLiteral("-010")), false, {}, 0},
      {"oversized text", QStringLiteral("clsSICardData"),
       siText + QString(ExtCardIntake::kMaxCardTextLength, u'_'), false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleCardData object(c.type, c.text, nullptr);
    const auto card = ExtCardIntake::Take(cards, &object);
    ASSERT_EQ(card != nullptr, c.card);
    if (!card) continue;
    EXPECT_EQ(card->CardType(), c.cardType);
    EXPECT_EQ(card->CardNumber(), c.number);
    // What one node takes, every node replaying its text takes alike.
    EXPECT_EQ(card->OrvikFormat(), c.text);
  }
  FailingCardData failing;
  EXPECT_EQ(ExtCardIntake::Take(cards, &failing), nullptr) << "a card object that fails is dropped";
  EXPECT_EQ(ExtCardIntake::Take(cards, nullptr), nullptr);
}

// Members are found by name as properties or invokable methods; one that is
// missing, takes arguments that do not convert, or raises fails naming it.
TEST(ExtCardReaderContractTest, MembersAreCalledByNameAndFailuresNameTheMember) {
  TitleOnlyReader reader;
  EXPECT_EQ(ExtReaderMembers::ReadText(&reader, "WindowTitle"), QStringLiteral("Bare reader"));
  EXPECT_EQ(ExtReaderMembers::Call(&reader, "Twice", {QStringLiteral("21")}).toInt(), 42);
  const auto failure = [&](const std::function<void()>& call) {
    try {
      call();
    } catch (const Platform::RuntimeError& error) {
      return error.description();
    }
    return QString();
  };
  EXPECT_TRUE(failure([&] { ExtReaderMembers::Call(&reader, "OpenPort", {1}); }).contains(u"OpenPort"));
  EXPECT_TRUE(failure([&] { ExtReaderMembers::ReadWholeNumber(&reader, "WindowTitle"); })
                  .contains(u"no number"));
  EXPECT_FALSE(failure([&] { ExtReaderMembers::Call(&reader, "Twice", {QStringLiteral("x")}); }).isEmpty());
  EXPECT_FALSE(failure([&] { ExtReaderMembers::SetObject(&reader, "EventListener", &reader); }).isEmpty());
  FailingCardData raising;
  EXPECT_TRUE(failure([&] { ExtReaderMembers::ReadText(&raising, "OrvikFormat"); })
                  .contains(u"device unplugged"));
  EXPECT_FALSE(failure([] { ExtReaderMembers::ReadText(nullptr, "WindowTitle"); }).isEmpty());

  // The sample reader takes the host's proxy as its EventListener.
  SampleCardReader sample;
  clsExtCardReaderProxy proxy;
  ExtReaderMembers::SetObject(&sample, "EventListener", &proxy);
  EXPECT_EQ(sample.EventListener(), &proxy);
}

// Each proxy method has every listener done before it returns.
TEST(ExtCardReaderContractTest, ProxyMethodsReturnOnceEveryListenerRan) {
  clsExtCardReaderProxy proxy;
  QStringList heard;
  for (const char* listener : {"panel", "history"}) {
    const QString name = QString::fromLatin1(listener);
    QObject::connect(&proxy, &clsExtCardReaderProxy::Connected, [&, name] { heard << name + QStringLiteral(" connected"); });
    QObject::connect(&proxy, &clsExtCardReaderProxy::GotStoredData,
                     [&, name](const QList<QObject*>& list) {
                       heard << name + QStringLiteral(" stored %1").arg(list.size());
                     });
  }
  SampleCardReader reader;
  reader.setEventListener(&proxy);
  reader.ReportConnected();
  EXPECT_EQ(heard, (QStringList{"panel connected", "history connected"}));
  reader.StoreCard(QStringLiteral("clsSICardData"), Runner104SIText());
  reader.StoreCard(QString(), QString());
  reader.GetStoredData(5);
  EXPECT_EQ(heard.mid(2), (QStringList{"panel stored 2", "history stored 2"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2::ExtReaderTest

#include "ExtCardReaderContractTest.moc"
