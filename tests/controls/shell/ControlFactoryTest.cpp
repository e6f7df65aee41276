/*
 * Checks that widgets can be made from a program name held as text. Create takes the full name
 * with its "OrvikControl2." prefix, while Register and ProgramName take the bare class name. The
 * tests go through a name that is registered, names that are not, and a second registration under
 * a name already taken.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "controls/netviews/ctlNodeView.h"
#include "controls/netviews/frmChat.h"
#include "controls/shell/ControlFactory.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

TEST(ControlFactoryTest, AControlIsMadeByItsProgramNameWithItsParent) {
  QWidget host;
  QWidget* button = ControlFactory::Create(QStringLiteral("OrvikControl2.ctlFloatButton"), &host);
  ASSERT_NE(qobject_cast<ctlFloatButton*>(button), nullptr);
  EXPECT_EQ(button->parentWidget(), &host);
  EXPECT_NE(qobject_cast<ctlNodeView*>(
                ControlFactory::Create(ControlFactory::ProgramName(QStringLiteral("ctlNodeView")),
                                       &host)),
            nullptr);
  // Made without a parent, so the unique_ptr must own it; the controls above are deleted with
  // host.
  std::unique_ptr<QWidget> window(ControlFactory::Create(QStringLiteral("OrvikControl2.frmChat")));
  EXPECT_NE(qobject_cast<frmChat*>(window.get()), nullptr);
}

TEST(ControlFactoryTest, ANameNoControlIsRegisteredUnderMakesNothingAndIsNamedInTheError) {
  // The bare class name fails too, because Create does not add the prefix itself.
  for (const QString& name : {QStringLiteral("OrvikControl2.ctlNoSuchView"),
                              QStringLiteral("ctlFloatButton"), QString()}) {
    SCOPED_TRACE(name.toStdString());
    QString error;
    EXPECT_EQ(ControlFactory::Create(name, nullptr, &error), nullptr);
    EXPECT_TRUE(error.contains(u'"' + name + u'"')) << error.toStdString();
    EXPECT_FALSE(ControlFactory::IsRegistered(name));
  }
}

TEST(ControlFactoryTest, ANameIsRegisteredOnce) {
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.ctlFloatButton")));
  // Register refuses the bare name because its prefixed form is taken. The function passed here
  // makes a plain QWidget, so the cast below would give null if it had replaced the first one.
  EXPECT_FALSE(ControlFactory::Register(QStringLiteral("ctlFloatButton"),
                                        [](QWidget* parent) { return new QWidget(parent); }));
  EXPECT_TRUE(ControlFactory::ProgramNames().contains(QStringLiteral("OrvikControl2.ctlChatView")));
  QWidget host;
  EXPECT_NE(qobject_cast<ctlFloatButton*>(
                ControlFactory::Create(QStringLiteral("OrvikControl2.ctlFloatButton"), &host)),
            nullptr)
      << "the first registration stays";
}

}  // namespace
}  // namespace OrvikClientCtrl2
