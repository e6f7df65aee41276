// The Emit reader control fed by a device that sends whatever it likes: the
// first byte picks the hardware (0 reading unit, 1 MTR, 2 ECU), the rest
// arrives on the port in chunks while the control polls, asks for packages,
// runs a time-stamp search and reads ECU lines. The ECU answers the status
// request so that its connect succeeds.
#include <QDateTime>
#include <exception>

#include "FuzzSupport.h"
#include "client/readers/ctlEmitCardReader.h"
#include "platform/MemorySerialPort.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"

using namespace OrvikClient2;

namespace {

QByteArray EcuAnswer(const QByteArray& written) {
  if (!written.endsWith('\n')) return {};
  const QTime now = Platform::Clock::Current().CurrentDateTime().time();
  return QByteArray("\x02I\tW") + now.toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1() +
         QByteArray("\tX0\x03\r\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const auto hardware = static_cast<OrvikEmitHardwareType>(data[0] % 3);
  const QByteArray body = OrvikFuzz::Bytes(data + 1, size - 1);
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock(clock);
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt(prompt);
  Platform::MemorySerialPort* port = nullptr;
  Platform::ScopedSerialPortFactory factory([&port, hardware] {
    auto made = std::make_unique<Platform::MemorySerialPort>(
        [hardware](const QByteArray& written) {
          return hardware == oehtEcu ? EcuAnswer(written) : QByteArray();
        });
    port = made.get();
    return made;
  });
  try {
    ctlEmitCardReader reader;
    reader.setHardwareType(hardware);
    reader.SetEcuControlCode(240, 46000.0);
    reader.Connect();
    for (qsizetype at = 0; at < body.size(); at += 256) {
      port->Feed(body.mid(at, 256));
      clock.Advance(5);
      if (at == 0) reader.SearchTimestamp(46000.0, 46001.0);
    }
    clock.Advance(7000);
    reader.Disconnect();
  } catch (const std::exception&) {
    // A refused stream is an answer.
  }
  return 0;
}
