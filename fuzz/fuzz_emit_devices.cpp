// Bytes of the Emit devices and the radio recorder's change records: the
// first byte picks the reader. 0: the reading unit's stream; 1: the MTR's
// stream, each reported message decoded and its card built; 2: the ECU's
// stream; 3: "EMIT_RTR" change records, one a line, replayed into the store
// (lines starting with "I" as the initial replay) and their packages read.
#include <exception>

#include "FuzzSupport.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/readers/clsEmitEcuBinary.h"
#include "client/readers/clsEmitMtrBinary.h"
#include "client/readers/clsEmitMtrData.h"
#include "client/readers/clsEmitMtrStatus.h"
#include "client/readers/clsEmitReadingBinary.h"
#include "client/readers/clsEmitRtrData.h"
#include "common/CclsSplit.h"
#include "platform/ScriptedPrompt.h"

using namespace OrvikClient2;

namespace {

template <class Reader>
void Feed(Reader& reader, const QByteArray& bytes) {
  for (const char byte : bytes) reader.Read(static_cast<uint8_t>(byte));
}

void InspectMtrData(const QByteArray& message) {
  clsEmitMtrData data;
  data.setMessageData(message);
  data.AllDisplay();
  data.IsRealTime();
  clsPhysicalCardData card;
  card.SetEmitMtrData(data, -1.0);
  card.OrvikFormat();
}

void ReplayRecords(const uint8_t* data, size_t size) {
  clsEmitRtrData store;
  store.Init();
  for (QString line : OrvikFuzz::Lines(data, size)) {
    const bool initFlag = line.startsWith(QLatin1Char('I'));
    if (initFlag) line.remove(0, 1);
    Common::CclsSplit record;
    record.setExpression(QStringLiteral(","), line);
    try {
      store.GotChangesData(record, initFlag);
    } catch (const std::exception&) {
      // The journal lists the refused line and goes on.
    }
  }
  store.CheckRefreshEvent(false);
  for (const auto& session : store.SessionDataTable()) {
    for (const auto& package : session->PackageTable()) {
      package->StartNumber();
      package->TimeValue();
      package->MilliSecValue();
      package->SyncBunchNumber();
    }
    for (const auto& item : session->FinishListTable()) item->TimeToString();
  }
  store.ClearFlag();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const QByteArray body = OrvikFuzz::Bytes(data + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0: {
        clsEmitReadingBinary reader;
        QObject::connect(&reader, &clsEmitReadingBinary::ReadFinish,
                         [](int32_t, const QByteArray& frame, double readDate) {
                           clsPhysicalCardData card;
                           card.SetEmitBinaryData(frame, readDate);
                           card.OrvikFormat();
                         });
        Feed(reader, body);
        break;
      }
      case 1: {
        // A status message may tell the user to clear the unit.
        Platform::ScriptedPrompt prompt;
        Platform::ScopedPrompt scopedPrompt(prompt);
        clsEmitMtrBinary reader;
        QObject::connect(&reader, &clsEmitMtrBinary::GotDataMessage, InspectMtrData);
        QObject::connect(&reader, &clsEmitMtrBinary::GotStatusMessage,
                         [](const QByteArray& message) {
                           clsEmitMtrStatus status;
                           status.setMessageData(message);
                         });
        Feed(reader, body);
        break;
      }
      case 2: {
        clsEmitEcuBinary reader;
        QObject::connect(&reader, &clsEmitEcuBinary::GotMessage, [](const QString& message) {
          clsPhysicalCardData card;
          card.SetEcuMessageData(message, 245, 46000.0, -1, -1, -1);
          card.OrvikFormat();
        });
        Feed(reader, body);
        break;
      }
      default:
        ReplayRecords(data + 1, size - 1);
    }
  } catch (const std::exception&) {
    // A refused card is an answer.
  }
  return 0;
}
