/*
 * Turns the signals of a ctlSICardReader into lines of text, so that a test can compare a whole
 * exchange with one expected QStringList.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

#include "client/readers/ctlSICardReader.h"
#include "tests/client/readers/MemoryStationRig.h"

namespace OrvikClient2::SITest {

// Everything a reader reports, in order: "Connecting", "GettingBlock 6",
// "GotCardData <number>" and so on.
inline void RecordReaderEvents(ctlSICardReader& reader, QStringList& events) {
  // The generic parameter lets one helper take signal pointers of differing types; the connected
  // lambda takes no arguments, so whatever a signal carries is dropped.
  auto plain = [&](auto signal, const char* name) {
    // `name` is copied because it is gone when this helper returns, while `events` refers to the
    // caller's list. That list must live for as long as the reader can emit.
    QObject::connect(&reader, signal, [&events, name] { events << QString::fromLatin1(name); });
  };
  plain(&ctlSICardReader::Connecting, "Connecting");
  plain(&ctlSICardReader::ConnectFailed, "ConnectFailed");
  plain(&ctlSICardReader::Connected, "Connected");
  plain(&ctlSICardReader::Disconnected, "Disconnected");
  plain(&ctlSICardReader::CommTimeOut, "CommTimeOut");
  plain(&ctlSICardReader::WrongProtocol, "WrongProtocol");
  QObject::connect(&reader, &ctlSICardReader::GettingCardData,
                   [&events](int32_t number) { events << QStringLiteral("GettingCardData %1").arg(number); });
  QObject::connect(&reader, &ctlSICardReader::GettingBlock,
                   [&events](int32_t block) { events << QStringLiteral("GettingBlock %1").arg(block); });
  QObject::connect(&reader, &ctlSICardReader::SIACRadioTimeout,
                   [&events](int32_t number) { events << QStringLiteral("SIACRadioTimeout %1").arg(number); });
  QObject::connect(&reader, &ctlSICardReader::GotCardData,
                   [&events](std::shared_ptr<clsSICardData> card) {
                     // The card is dereferenced unchecked, so the signal must carry a real one.
                     events << QStringLiteral("GotCardData %1").arg(card->CardNumber());
                   });
}

}  // namespace OrvikClient2::SITest
