#include <gtest/gtest.h>

#include <QHostAddress>

#include "client/network/ListenerGuard.h"

namespace OrvikClient2 {
namespace {

// A computer owns every address of its IPv6 /64, so that is what it is
// counted under; a v4 peer stays itself, however a dual-stack listener
// writes it.
TEST(ListenerGuardTest, APeerIsCountedUnderItsV4AddressOrItsV6Slash64) {
  const struct {
    const char* address;
    const char* key;
  } cases[] = {
      {"192.168.1.20", "192.168.1.20"},
      {"::ffff:192.168.1.20", "192.168.1.20"},
      {"2001:db8:7:1::5", "2001:db8:7:1::/64"},
      {"2001:db8:7:1:ffff:ffff:ffff:ffff", "2001:db8:7:1::/64"},
      {"2001:db8:7:2::5", "2001:db8:7:2::/64"},
      {"fe80::1%1", "fe80::%1/64"},
  };
  for (const auto& test : cases)
    EXPECT_EQ(ListenerGuard::PeerKey(QHostAddress(QString::fromLatin1(test.address))), test.key)
        << test.address;
}

}  // namespace
}  // namespace OrvikClient2
