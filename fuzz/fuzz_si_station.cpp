// What a SPORTident station sends to the reader control once it is
// connected: the bytes arrive in chunks, one chunk per poll; the first byte
// sets the reader's options (bit 0 radio readout, bit 1 card number only).
// Every block the reader asks for is answered from the rest of the input.
#include <exception>

#include "FuzzSupport.h"
#include "client/readers/ctlSICardReader.h"
#include "platform/MemorySerialPort.h"
#include "platform/TestClock.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const QByteArray body = OrvikFuzz::Bytes(data + 1, size - 1);
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  Platform::MemorySerialPort* port = nullptr;
  Platform::ScopedSerialPortFactory factory([&port] {
    auto made = std::make_unique<Platform::MemorySerialPort>();
    port = made.get();
    return made;
  });
  ctlSICardReader reader;
  reader.setRadioReadout(data[0] & 1);
  reader.setCardNumberOnly(data[0] & 2);
  QObject::connect(&reader, &ctlSICardReader::GotCardData,
                   [](std::shared_ptr<clsSICardData> card) { card->OrvikFormat(); });
  reader.Connect();
  for (qsizetype from = 0; from < body.size() && port; from += 64) {
    port->Feed(body.mid(from, 64));
    clock.Advance(ctlSICardReader::kPollingInterval);
  }
  clock.Advance(ctlSICardReader::kRadioSilence + ctlSICardReader::kRadioCheckInterval);
  return 0;
}
