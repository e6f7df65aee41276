/*
 * Checks which sound the card manager plays for a reading result, how sounds are set and shared
 * between desks, and what becomes of a sound file it cannot use. A result falls into a numbered
 * case, and the case holds a beep type or a file: in these tests case 1 answers a good card, case
 * 2 a fault and case 3 a memo that fits the pattern. Sounds end up as text in the fixture's
 * `sounds`, and a test compares what TakePlayed hands back. Taking also empties the record, so
 * sounds left by preparations are taken off first where they would count.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "client/entities/clsPersonalData.h"
#include "platform/RuntimeError.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace CardManagerTest;

// These match what RecordedSounds::Beep writes, the word and the number it was given, so a beep of
// type 16 reads "beep 16".
const QString kDefaultBeep = QStringLiteral("beep 0");
const QString kErrorBeep = QStringLiteral("beep 16");
const QString kQuestionBeep = QStringLiteral("beep 32");

class CardManagerSoundsTest : public CardManagerFixture {
 protected:
  void SetUp() override {
    StartEvent();
    ASSERT_TRUE(QDir().mkpath(Platform::SoundPlayer::SoundsFolder()));
  }
  // The cast is to a reference, so an object of another type throws std::bad_cast instead of
  // giving a null to work with.
  clsPersonalData& Personal() const {
    return dynamic_cast<clsPersonalData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::Personal));
  }
  // Shares the items as another desk would, then lets a new connection load them.
  void ShareAndReload(const QList<std::pair<QString, QString>>& items) {
    // `items` must not be empty, because the wait looks at its last entry. The items are added in
    // order, so the last one stands for the whole list.
    for (const auto& [name, value] : items) Personal().AddGlobalStock(name, value);
    Personal().FlashStock();
    ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
      return Personal().GlobalItemValue(items.last().first, QString()) == items.last().second;
    }));
    // No second connection is made; the signal alone makes the manager load the shared sounds. It
    // follows the wait because a load before the items arrived would not find them.
    emit host->Connected();
  }
  QString SoundFile(const QString& name) const {
    const QString path = Platform::SoundPlayer::SoundsFolder() + QLatin1Char('/') + name;
    QFile file(path);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. The file stays
    // empty: it only has to exist.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  // The card is runner 104's whichever runner is passed, so differences between two calls come
  // from the runner and the result. The list returned also holds anything played since the last
  // TakePlayed.
  QStringList Beep(const clsRunnerData* runner, const QString& result) {
    const auto card = PhysicalSI(Runner104Card());
    manager.BeepByResult(runner, card.get(), result);
    return sounds.TakePlayed();
  }
};

TEST_F(CardManagerSoundsTest, TheCaseOfAResultFollowsTheRule) {
  clsRunnerData* runner = Runner("RUNNER_104");
  // Defaults: a clean card beeps, a fault beeps the error; memo and open
  // entry have no sound of their own.
  EXPECT_EQ(Beep(runner, QStringLiteral("OK")), QStringList{kDefaultBeep});
  EXPECT_EQ(Beep(runner, QStringLiteral("OK (already read)")), QStringList{kDefaultBeep});
  EXPECT_EQ(Beep(runner, QStringLiteral("P1")), QStringList{kErrorBeep});
  // Small letters do not count as "OK", so this result takes the error sound.
  EXPECT_EQ(Beep(nullptr, QStringLiteral("ok")), QStringList{kErrorBeep});

  // The memo case with a pattern: letters count as written.
  manager.SetSound(3, oestQuestion, QString());
  // "A*" fits the memo "A12" of runner 104 but not "a12" of runner 105, so the same "OK" gives two
  // different sounds below.
  manager.SetSoundTargetCardMemo(QStringLiteral("A*"));
  Journal().AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 8001092, QStringLiteral("A12"));
  Journal().AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 8001129, QStringLiteral("a12"));
  // The memos must have come back from the root before Beep, as the runners are looked up again
  // afterwards.
  FlushAndWait();
  sounds.TakePlayed();
  EXPECT_EQ(Beep(Runner("RUNNER_104"), QStringLiteral("OK")), QStringList{kQuestionBeep});
  EXPECT_EQ(Beep(Runner("RUNNER_105"), QStringLiteral("OK")), QStringList{kDefaultBeep});
  // The memo of 104 still fits here, yet the fault goes first.
  EXPECT_EQ(Beep(Runner("RUNNER_104"), QStringLiteral("DNF")), QStringList{kErrorBeep});
  // Without an error sound, a fault sounds as its other cases would.
  manager.SetSound(2, oestNoChange, QString());
  EXPECT_EQ(Beep(Runner("RUNNER_104"), QStringLiteral("DNF")), QStringList{kQuestionBeep});
  // Runner 101 was given no memo, so with the error sound off its fault falls through to the sound
  // of a good card.
  EXPECT_EQ(Beep(Runner("RUNNER_101"), QStringLiteral("DNF")), QStringList{kDefaultBeep});

  // Case numbers outside the range throw rather than stay silent. 0 is accepted and plays nothing,
  // which is why the last check expects an empty record.
  EXPECT_THROW(manager.BeepByCase(6), Platform::RuntimeError);
  EXPECT_THROW(manager.SoundType(-1), Platform::RuntimeError);
  manager.BeepByCase(0);
  EXPECT_TRUE(sounds.TakePlayed().isEmpty());
}

TEST_F(CardManagerSoundsTest, SharedSoundsLoadOnConnectingAndPlayOnlyLocalFiles) {
  const QString bell = SoundFile(QStringLiteral("bell.wav"));
  // A file outside the sounds folder, named by a link inside it and by a relative path.
  const QString outside = home.Path() + QStringLiteral("/outside.wav");
  QFile(outside).open(QIODevice::WriteOnly);
  // The link lies in the sounds folder, but its canonical path leads to outside.wav, so a check of
  // the plain path alone would let it through.
  ASSERT_TRUE(QFile::link(outside, Platform::SoundPlayer::SoundsFolder() + QStringLiteral("/link.wav")));
  ShareAndReload({{QStringLiteral("EMIT_SOUND_CASE_1"), QStringLiteral("NO_CHANGE")},
                  {QStringLiteral("EMIT_SOUND_CASE_2"), QStringLiteral("bell.wav")},
                  {QStringLiteral("EMIT_SOUND_CASE_3"), QStringLiteral("link.wav")},
                  {QStringLiteral("EMIT_SOUND_CASE_4"),
                   QDir(Platform::SoundPlayer::SoundsFolder()).relativeFilePath(outside)},
                  {QStringLiteral("EMIT_SOUND_CASE_5"), QStringLiteral("QUESTION")}});
  EXPECT_EQ(manager.SoundType(1), oestExclametion);  // the first case always sounds
  EXPECT_EQ(manager.SoundType(2), oestOther);
  // The shared item holds the bare name "bell.wav"; the manager finds it in the sounds folder and
  // keeps the canonical path.
  EXPECT_EQ(manager.SoundFile(2), QFileInfo(bell).canonicalFilePath());
  EXPECT_EQ(manager.SoundType(3), oestNoChange);  // a file elsewhere is never taken
  EXPECT_EQ(manager.SoundType(4), oestNoChange);
  EXPECT_EQ(manager.SoundType(5), oestQuestion);
  // "P2" is a fault and so plays case 2, the one case here that holds a file.
  EXPECT_EQ(Beep(Runner("RUNNER_104"), QStringLiteral("P2")),
            QStringList{QStringLiteral("file ") + QFileInfo(bell).canonicalFilePath()});

  // A file removed after loading plays nothing rather than something else.
  QFile::remove(bell);
  EXPECT_TRUE(Beep(Runner("RUNNER_104"), QStringLiteral("P2")).isEmpty());
}

TEST_F(CardManagerSoundsTest, SettingASoundStoresItWhereEveryDeskFindsIt) {
  const QString bell = SoundFile(QStringLiteral("bell.wav"));
  manager.SetSound(4, oestOther, bell);
  EXPECT_EQ(manager.SoundType(4), oestOther);
  EXPECT_EQ(host->settings.value(QStringLiteral("EMIT_READER_SOUND_FILE_CASE_4")), bell);
  // For oestOther the type setting holds the path too, not a word such as QUESTION.
  EXPECT_EQ(host->settings.value(QStringLiteral("EMIT_READER_SOUND_TYPE_CASE_4")), bell);
  // The shared item arrives by way of the root, hence the wait. The test does not flush anything
  // itself, so SetSound has to send it.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    return Personal().ItemValue(QStringLiteral("EMIT_SOUND_CASE_4"), QString()) == bell;
  }));

  // A file that does not exist: the type changes, the file played does not.
  manager.SetSound(4, oestOther, QStringLiteral("/no/such.wav"));
  EXPECT_EQ(manager.SoundFile(4), QFileInfo(bell).canonicalFilePath());
  EXPECT_EQ(host->settings.value(QStringLiteral("EMIT_READER_SOUND_FILE_CASE_4")),
            QStringLiteral("/no/such.wav"));

  // Clears the pattern while still connected, so that finding it empty further down shows that
  // "B*" was not taken.
  manager.SetSoundTargetCardMemo(QString());
  EXPECT_TRUE(manager.SoundTargetCardMemo().isEmpty());
  sounds.TakePlayed();

  // Disconnected: the memo pattern stays, and the desk beeps.
  clientSystem.Disconnect();
  // The state changes some time after Disconnect returns, and the host reports the state of the
  // moment, so the setters must wait for it.
  ASSERT_TRUE(ClientSystemTest::WaitFor(
      [&] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  manager.SetSoundTargetCardMemo(QStringLiteral("B*"));
  EXPECT_TRUE(manager.SoundTargetCardMemo().isEmpty());
  manager.SetSound(3, oestQuestion, QString());
  // Unlike the memo pattern, the sound type does change while disconnected; the desk beeps all the
  // same.
  EXPECT_EQ(manager.SoundType(3), oestQuestion);
  EXPECT_EQ(sounds.TakePlayed(), (QStringList{kDefaultBeep, kDefaultBeep}));
}

TEST_F(CardManagerSoundsTest, ANoticeFromAnotherDeskSoundsAsItDidThere) {
  const auto card = PhysicalSI(Runner104Card());
  // The notices below name the card by its object id, so the card is sent to the root ahead of
  // them.
  Journal().AddGotAttendedCard(card->ObjectId(), 8001092, QStringLiteral("RUNNER_104"), ocdSI,
                               card->OrvikFormat());
  FlushAndWait();
  QObject::connect(&Registry(), &clsCardData::GotReaderNotice,
                   [this](std::shared_ptr<clsCardReaderNotice> notice) {
                     manager.BeepByCardReaderNotice(*notice);
                   });
  manager.SetSound(3, oestQuestion, QString());
  manager.SetSoundTargetCardMemo(QStringLiteral("*"));
  // The memo goes into the journal before the notices, so runner 104 has it when the first notice
  // is answered.
  Journal().AddRunnerCardNumberEdit(QStringLiteral("RUNNER_104"), 8001092, QStringLiteral("rental"));
  Journal().AddCardReadingNotice(QStringLiteral("DESK2"), card->ObjectId(),
                                 QStringLiteral("RUNNER_104"), QStringLiteral("OK"));
  Journal().AddCardReadingNotice(QStringLiteral("DESK2"), card->ObjectId(), QString(),
                                 QStringLiteral("OK"));
  Journal().AddCardReadingNotice(QStringLiteral("DESK2"), card->ObjectId(),
                                 QStringLiteral("RUNNER_104"), QStringLiteral("P3"));
  sounds.TakePlayed();
  FlushAndWait();
  // One sound per notice, in the order they were added: the memo "rental" fits "*", a notice
  // without a runner has no memo to fit, and "P3" is a fault that goes ahead of the memo.
  EXPECT_EQ(sounds.TakePlayed(), (QStringList{kQuestionBeep, kDefaultBeep, kErrorBeep}));
}

}  // namespace
}  // namespace OrvikClient2
