#pragma once

#include <QHostAddress>
#include <QString>

// How a listener tells its peers' computers apart by the address they speak
// from. A computer on the event's own network is its whole address; a
// computer elsewhere on the internet may take every address of its IPv6 /64,
// which counts as one for its passwords.
namespace OrvikClient2::ComputerAddress {

// The whole address: a v4 peer of a dual-stack listener as its plain v4
// address, a v6 peer with its scope.
QString Key(const QHostAddress& address);
// The /64 network of a v6 address, written "network/64".
QString NetworkKey(const QHostAddress& address);
// True for a v6 address that is no v4 address mapped into v6.
bool IsV6(const QHostAddress& address);

}  // namespace OrvikClient2::ComputerAddress
