/*
 * Pins the text handling behind the score upload: command-line arguments, the access token's
 * cleaning, scrambling and storage, and the reading of the service's answer. Most checks are
 * tables of inputs and expected values run through one function. The token storage test works on
 * real files instead, so it sets up a temporary home first and follows one token from an old file
 * through the secret store to its replacement.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/ComputerName.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SecretStore.h"
#include "platform/SpecialFolders.h"
#include "support/TemporaryHome.h"
#include "webclients/sicenter/basSICenter2.h"

namespace OrvikSICenter2::basSICenter2 {
namespace {

// Each argument is taken as the program received it: a file name holds
// blanks and " /" or " -" whole.
TEST(SICenterTextsTest, CommandLineArguments) {
  // Surrounding quotes are dropped from the first and third values, and arguments after the third
  // are ignored. A valid set needs both texts non-empty and an id other than 0. An id that is no
  // number reads as 0, so "id" fails the same way as "0".
  const struct {
    QStringList arguments;
    const char* first;
    qint32 eventId;
    const char* third;
    bool valid;
  } cases[] = {
      {{"\"C:/results.xml\"", "4711", "\"check\""}, "C:/results.xml", 4711, "check", true},
      {{"/home/desk/20270516 - Newcomer Sprint 2027/results /day 1.xml", "4711", "check list"},
       "/home/desk/20270516 - Newcomer Sprint 2027/results /day 1.xml", 4711, "check list", true},
      {{"results", "12", "check", "extra"}, "results", 12, "check", true},
      {{"", "12", "check"}, "", 12, "check", false},
      {{"results", "12"}, "results", 12, "", false},
      {{"results", "0", "check"}, "results", 0, "check", false},
      {{"results", "id", "check"}, "results", 0, "check", false},
      {{}, "", 0, "", false},
  };
  for (const auto& c : cases) {
    const std::string shown = c.arguments.join(u'|').toStdString();
    const UploadArguments arguments = ParseArguments(c.arguments);
    EXPECT_EQ(arguments.first, QString::fromUtf8(c.first)) << shown;
    EXPECT_EQ(arguments.eventId, c.eventId) << shown;
    EXPECT_EQ(arguments.third, QString::fromUtf8(c.third)) << shown;
    EXPECT_EQ(arguments.IsValid(), c.valid) << shown;
  }
  // Outer blanks and inner line breaks both go: " abc\r\ndef\n " becomes "abcdef".
  EXPECT_EQ(CleanAccessToken(QStringLiteral(" abc\r\ndef\n ")), QStringLiteral("abcdef"));
}

TEST(SICenterTextsTest, ScrambledTokensGoThereAndBack) {
  const QString computer = QStringLiteral("desk-pc");
  // The last token goes beyond Latin letters up to code unit 0xFFFF, where adding a key no longer
  // fits in 16 bits; the round trip must hold there too.
  for (const QString& token : {QStringLiteral("a1B2c3D4e5F6g7H8"), QStringLiteral("x"),
                               QStringLiteral("\u00e9\u65e5\uffff")}) {
    const QString scrambled = ScrambleAccessToken(token, computer);
    // Each UTF-16 code unit becomes four hex digits, so a token of 16 characters gives 64.
    EXPECT_EQ(scrambled.size(), 4 * token.size());
    EXPECT_EQ(scrambled, scrambled.toUpper());
    EXPECT_EQ(UnscrambleAccessToken(scrambled, computer), token);
  }
  // The key: k(j) = 2 * code(j + 6) + code(j + 1), upper-cased, 1-based.
  const std::array<int, 5> key = ScrambleKey(QStringLiteral("pc"), QStringLiteral("abcdefghijklmn"));
  // With j = 0 the sixth and first letters count, F and A: 2 * 70 + 65 = 205. With j = 4 they are
  // the tenth and fifth, J and E: 2 * 74 + 69 = 217.
  EXPECT_EQ(key[0], 2 * 'F' + 'A');
  EXPECT_EQ(key[4], 2 * 'J' + 'E');
  // Character 1 uses k(1), character 5 k(0); each adds its position.
  const QString one = ScrambleAccessToken(QStringLiteral("A"), computer);
  EXPECT_EQ(one.toInt(nullptr, 16), 'A' + ScrambleKey(computer)[1] + 1);
}

// An earlier installation's token file is read once: the token moves into
// the secret store and the file goes.
TEST(SICenterTextsTest, TheTokenLivesInTheSecretStoreAndAnOldFileMovesThere) {
  TemporaryHome home;
  EXPECT_EQ(LoadAccessToken(), QString());
  const QString config = Platform::SpecialFolders::ApplicationData() + QStringLiteral("/Orvik2/Config");
  QDir().mkpath(config);
  QFile old(config + QStringLiteral("/") + kTokenFileName);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // The old file holds the token scrambled with at most 15 characters of the computer's name and
  // ends in a line break, which loading has to drop.
  old.write((ScrambleAccessToken(QStringLiteral("old-token"), Platform::ComputerName().left(15)) +
             QStringLiteral("\r\n"))
                .toLatin1());
  old.close();
  EXPECT_EQ(LoadAccessToken(), QStringLiteral("old-token"));
  EXPECT_FALSE(old.exists());
  EXPECT_EQ(Platform::SecretStore().Get(QStringLiteral("SICenterAccessToken")),
            QStringLiteral("old-token"));
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt usePrompt(prompt);
  // Saving may show a message, so an answer is ready for it.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  SaveAccessToken(QStringLiteral("new-token"));
  EXPECT_EQ(LoadAccessToken(), QStringLiteral("new-token"));
}

TEST(SICenterTextsTest, TheServiceAnswer) {
  const struct {
    const char* what;
    QStringList lines;
    std::optional<int> status;
    QString errorText;
  } cases[] = {
      {"created", {QStringLiteral("HTTP/1.1 201 Created"), QStringLiteral("{}")}, 201, QString()},
      {"a short status line carries no status", {QStringLiteral("HTTP/2 201")}, std::nullopt,
       QString()},
      {"the last status line wins",
       {QStringLiteral("HTTP/1.1 100 Continue"), QString(), QStringLiteral("HTTP/1.1 401 Unauthorized"),
        QStringLiteral("{\"error\":\"invalid token\"}")},
       401,
       QStringLiteral("invalid token")},
      {"a list of errors",
       {QStringLiteral("HTTP/1.1 422 Unprocessable Entity"),
        QStringLiteral("{\"errors\":[{\"code\":\"E1\",\"message\":\"bad id\"}]}")},
       422,
       QStringLiteral("code:E1\r\nmessage:bad id")},
      {"nothing", {}, std::nullopt, QString()},
  };
  for (const auto& c : cases) {
    // Status and error text are checked apart, because an answer can have a status and no error
    // text, and an answer without lines has neither.
    const UploadResult result = ReadUploadResult(c.lines);
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.errorText, c.errorText) << c.what;
  }
}

}  // namespace
}  // namespace OrvikSICenter2::basSICenter2
