/*
 * Builds SIAC card images, writes a reading service's signals down as text, and supplies the
 * fixture that joins both to a running client system. StartEvent has to come first, since it
 * starts the root and fills in `service`. ConnectIn then opens the reader and wipes the traces of
 * connecting, and Read sends an inserted card and runs the clock while its blocks are fetched.
 * Effects show up in `events`, in the station's heard commands and, once the root has echoed them,
 * in the registry, the runners and the operation lines.
 */
#pragma once

#include <QStringList>
#include <cmath>

#include "client/journal/clsOperationData.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "platform/ScriptedPrompt.h"
#include "tests/client/readers/SIReaderRig.h"
#include "tests/client/system/CardManagerTestSupport.h"

// A SPORTident reading service of a real client system on a copy of the demo
// event, with a scripted station behind an in-memory port and every timer
// on the test clock.
namespace OrvikClient2::SIReadingTest {

// The memory of an SIAC card punched as `outline` says (no check time).
inline QByteArray SiacMemory(const CourseCheckTest::SICardOutline& outline) {
  // Eight blocks of 128 bytes; whatever is not written below stays zero.
  QByteArray image(1024, '\0');
  auto clock = [](double time, int& hour, int& minute, int& second) {
    // Times are fractions of a day. 10:52:00 is 39120 / 86400, and the product may land a hair
    // below 39120, so it is rounded: truncating could give 10:51:59. Then 39120 / 3600 = 10 and
    // 39120 / 60 % 60 = 52. The hour is not wrapped at 24, so times must stay below 1.0.
    const int seconds = static_cast<int>(std::lround(time * 86400.0));
    hour = seconds / 3600;
    minute = seconds / 60 % 60;
    second = seconds % 60;
  };
  int h = 0, m = 0, s = 0;
  SITest::PutNoTimeRecord(image, 8);
  clock(outline.start, h, m, s);
  SITest::PutTimedRecord(image, 12, h, m, s);
  clock(outline.finish, h, m, s);
  SITest::PutTimedRecord(image, 16, h, m, s);
  // The count must match the records written from byte 512 on.
  SITest::PutByte(image, 22, static_cast<int>(outline.punches.size()));
  SITest::PutByte(image, 24, 0x0F);
  // The card number is stored high byte first, and PutByte is left to keep the low eight bits of
  // each shifted value. For 8001092 the three bytes are 122, 22 and 68, since 122 * 65536 + 22 *
  // 256 + 68 gives the number back.
  SITest::PutByte(image, 25, outline.number >> 16);
  SITest::PutByte(image, 26, outline.number >> 8);
  SITest::PutByte(image, 27, outline.number);
  for (size_t n = 0; n < outline.punches.size(); ++n) {
    clock(outline.punches[n].time, h, m, s);
    // Four bytes per punch: the third one (n = 2) goes to 520, and the 33rd (n = 32) to 640, the
    // start of block 5. The image has room for 128 punches.
    SITest::PutPunchRecord(image, 512 + 4 * static_cast<int>(n), outline.punches[n].code, h, m, s);
  }
  return image;
}

// What a reading service reports, in order.
inline void RecordServiceEvents(clsSIReadingService& service, QStringList& events) {
  auto plain = [&](auto signal, const char* name) {
    QObject::connect(&service, signal, [&events, name] { events << QString::fromLatin1(name); });
  };
  plain(&clsSIReadingService::Connecting, "Connecting");
  plain(&clsSIReadingService::Connected, "Connected");
  plain(&clsSIReadingService::Disconnected, "Disconnected");
  plain(&clsSIReadingService::ConnectFailed, "ConnectFailed");
  QObject::connect(&service, &clsSIReadingService::GettingCardData, [&events](int32_t number) {
    events << QStringLiteral("GettingCardData %1").arg(number);
  });
  QObject::connect(&service, &clsSIReadingService::GotCardData,
                   [&events](std::shared_ptr<clsPhysicalCardData> card) {
                     events << QStringLiteral("GotCardData %1").arg(card->CardNumber());
                   });
  QObject::connect(&service, &clsSIReadingService::GotCheckCard,
                   [&events](int32_t number, const CardRunnerList& runners, const QString& result) {
                     // Several runners may share a card, so their ids are joined with spaces; with
                     // none the brackets stay empty.
                     QStringList ids;
                     for (const auto& runner : runners) ids << runner->ObjectId();
                     // The two texts go in through one arg call, which fills %2 and %3 in a single
                     // pass. A "%" followed by a digit inside an id or a result is then not taken
                     // for a placeholder.
                     events << QStringLiteral("GotCheckCard %1 [%2] %3")
                                   .arg(number)
                                   .arg(ids.join(QLatin1Char(' ')), result);
                   });
  QObject::connect(&service, &clsSIReadingService::GotTestCard,
                   [&events](int32_t number, const QString& result, const QString& detail) {
                     events << QStringLiteral("GotTestCard %1 %2 [%3]").arg(number).arg(result, detail);
                   });
  QObject::connect(&service, &clsSIReadingService::GotCompetitorCard,
                   [&events](int32_t number, std::shared_ptr<clsRunnerData> runner,
                             const QString& result) {
                     // A card without a runner is written as "-", so the line keeps its three
                     // fields.
                     events << QStringLiteral("GotCompetitorCard %1 %2 %3")
                                   .arg(number)
                                   .arg(runner ? runner->ObjectId() : QStringLiteral("-"), result);
                   });
  QObject::connect(&service, &clsSIReadingService::LatestRunnerFound,
                   [&events](const QString&, const QString& runnerId) {
                     events << QStringLiteral("LatestRunnerFound ") + runnerId;
                   });
  QObject::connect(&service, &clsSIReadingService::LatestRunnerDataRefreshed,
                   [&events](const QString& result, const QString& message, bool disq) {
                     events << QStringLiteral("LatestRunnerDataRefreshed %1 [%2] %3")
                                   .arg(result, message, disq ? QStringLiteral("disq")
                                                              : QStringLiteral("ok"));
                   });
}

// The tests' common ground; deriving fixtures may call StartEvent in SetUp, or a test can prepare
// the event itself.
class ReadingServiceFixture : public ::testing::Test {
 protected:
  void StartEvent() {
    // The event files must be in the folder before the root starts on it.
    ASSERT_FALSE(TestSupport::CopyDemoEventBeforeRace(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    // System lines are shared but not listed: they are read off the channel.
    QObject::connect(
        clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("OPERATIONS-LOG")),
        &clsSyncData::GotAdditionalData, [this](const QStringList& lines) { sharedOperationLines << lines; });
    service = clientSystem.ServiceSystemObject()->SIReadingServiceObject();
    RecordServiceEvents(*service, events);
  }
  // Connects in the mode and forgets what that took.
  void ConnectIn(OrvikCardReadingMode mode) {
    // The mode comes before Connect because it decides whether Connect does anything.
    service->setMode(mode);
    service->Connect();
    rig.Run(300);
    // A failure here leaves just this helper: the calling test runs on with the events uncleared.
    ASSERT_EQ(service->ConnectionStatus(), ocrsConnect);
    events.clear();
    rig.station.heard.clear();
  }
  // The station reads the card; the reader needs a few polls for its blocks.
  void Read(const CourseCheckTest::SICardOutline& outline) {
    // A card announced with 0xE8 is fetched by "EF n" requests, which is what tests find in
    // `heard`.
    rig.Send(rig.station.InsertBlockCard(0xE8, outline.number, SiacMemory(outline)));
    rig.Run(1000);
  }
  clsCardData& Registry() const {
    // Casting to a reference throws std::bad_cast for an object of another type, so a wrong
    // registry cannot pass as a null pointer.
    return dynamic_cast<clsCardData&>(
        *clientSystem.DataSystemObject()->DataObject(DataObjectRole::Card));
  }
  clsRunnerData* Runner(const char* objectId) const {
    return clientSystem.DataSystemObject()->MainDataObject()->RunnerData(QString::fromLatin1(objectId));
  }
  // The listed entries' descriptions, then every line shared so far.
  QStringList OperationLines() const {
    // The shared lines come first and the listed descriptions are appended, so a line's position
    // says nothing about when it was written. Search the result by text.
    QStringList lines = sharedOperationLines;
    for (const clsOperationItem& entry : clientSystem.OperationDataObject()->LogList())
      lines << entry.Description;
    return lines;
  }

  // Members are built in this order and destroyed in reverse: the prompt, the station rig and the
  // sounds are in place before the client system exists and outlast it.
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  SITest::MemoryStationRig rig;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  CardManagerTest::RecordedSounds sounds;
  clsClientSystem clientSystem;
  // Belongs to the client system's services; null until StartEvent or the test sets it.
  clsSIReadingService* service = nullptr;
  QStringList events;
  // Grows for the whole test; ConnectIn does not clear it.
  QStringList sharedOperationLines;
};

}  // namespace OrvikClient2::SIReadingTest
