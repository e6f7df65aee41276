/*
 * Registers a probe class with the component factory and creates it again by its "Library.Class"
 * name. Failed requests must return null and explain themselves through the error text.
 */
#include <gtest/gtest.h>

#include "common/ComponentFactory.h"

namespace {

struct FactoryProbe {
  int value = 7;
};
struct OtherProbe {};

std::shared_ptr<FactoryProbe> MakeProbe() {
  return std::make_shared<FactoryProbe>();
}

}  // namespace

// The names given here form the key "ProbeLibrary.FactoryProbe"; the test finds it in lower case
// as well.
ORVIK_REGISTER_COMPONENT(ProbeLibrary, FactoryProbe, MakeProbe)

namespace {

TEST(ComponentFactoryTest, CreatesRegisteredClassesByNameAndTellsWhyNot) {
  QString error;
  auto probe = Common::ComponentFactory::Create<FactoryProbe>(QStringLiteral("probelibrary.factoryprobe"), &error);
  ASSERT_TRUE(probe) << error.toStdString();
  EXPECT_EQ(probe->value, 7);
  // A name already taken is refused with false.
  EXPECT_FALSE(Common::ComponentFactory::Register(QStringLiteral("ProbeLibrary.FactoryProbe"), typeid(FactoryProbe),
                                                  [] { return std::shared_ptr<void>(); }));
  // The name exists, but it was registered for FactoryProbe, so asking for OtherProbe yields null
  // and not a wrongly typed pointer.
  EXPECT_FALSE(Common::ComponentFactory::Create<OtherProbe>(QStringLiteral("ProbeLibrary.FactoryProbe"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("another type")));
  // A host without the library gets an error that names it, not a crash.
  EXPECT_FALSE(Common::ComponentFactory::Create<OtherProbe>(QStringLiteral("NoSuchLibrary.clsRoot"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("the library NoSuchLibrary is not installed"))) << error.toStdString();
  EXPECT_FALSE(Common::ComponentFactory::Create<OtherProbe>(QStringLiteral("nodot"), &error));
}

}  // namespace
