#include <gtest/gtest.h>

#include "LanTestSupport.h"
#include "client/network/ClientChangeCheck.h"

namespace OrvikClient2 {
namespace {

using LanTest::Node;

const QString kClass = QStringLiteral("CLASS");

// Writes down every change it is asked about as "client|computer|renewal|data|lines"
// and refuses the lines it is told to.
class RecordingCheck : public ClientChangeCheck {
 public:
  bool IsAccepted(const QString& clientAddress, const QString& clientComputerName, bool isRenewal,
                  const QString& dataName, const QString& lines) const override {
    asked << QStringList{clientAddress, clientComputerName, isRenewal ? "renew" : "add", dataName,
                         lines}
                 .join(u'|');
    return lines != refused;
  }

  QString refused;
  mutable QStringList asked;
};

// pcroot with pcA (which listens) and pcC below pcA; both listening nodes
// have rules, which only the root asks.
class ClientChangeCheckTest : public ::testing::Test {
 protected:
  ClientChangeCheckTest() {
    root_.form.setClientChangeCheck(&rootCheck_);
    a_.form.setClientChangeCheck(&aCheck_);
    root_.Listen();
    EXPECT_TRUE(a_.Join(root_));
    a_.Listen();
    EXPECT_TRUE(c_.Join(a_));
  }

  LanTest::Environment env_;
  RecordingCheck rootCheck_;
  RecordingCheck aCheck_;
  Node root_{QStringLiteral("pcroot"), true};
  Node a_{QStringLiteral("pcA"), false};
  Node c_{QStringLiteral("pcC"), false};
};

TEST_F(ClientChangeCheckTest, TheRootAsksAboutTheClientAChangeCameThroughAsTheClientWasGranted) {
  c_.form.AddSyncData(kClass, QStringLiteral("x"), false);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return c_.Joined(kClass).endsWith(u'x'); }));
  EXPECT_EQ(rootCheck_.asked, QStringList{"pcroot(1)pca|pca|add|CLASS|x"});
  EXPECT_TRUE(aCheck_.asked.isEmpty()) << "a node between passes changes up";

  // A name the client gives itself later does not change what it was granted.
  a_.form.SendCommandToRemote(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                              QStringLiteral("pcroot"));
  a_.form.RenewSyncData(kClass, QStringLiteral("y"), false);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return c_.Joined(kClass) == u"y"; }));
  EXPECT_EQ(rootCheck_.asked.last(), QStringLiteral("pcroot(1)pca|pca|renew|CLASS|y"));
}

TEST_F(ClientChangeCheckTest, ARefusedChangeIsNeitherStoredNorPassedOn) {
  rootCheck_.refused = QStringLiteral("forged");
  c_.form.AddSyncData(kClass, QStringLiteral("forged"), false);
  c_.form.AddSyncData(kClass, QStringLiteral("fine"), false);
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return c_.Joined(kClass).endsWith(u"fine"); }));
  EXPECT_FALSE(root_.Joined(kClass).contains(u"forged"));
  EXPECT_FALSE(c_.Joined(kClass).contains(u"forged"));
  EXPECT_FALSE(a_.Joined(kClass).contains(u"forged"));
}

}  // namespace
}  // namespace OrvikClient2
