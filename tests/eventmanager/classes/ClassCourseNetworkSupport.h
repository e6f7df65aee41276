#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "launcher/ConsoleProcess.h"
#include "launcher/LauncherTestSupport.h"

namespace OrvikEventManager2::ClassCourseTest {

// A console serving the saved event folder as root and a second node joined
// to it on loopback; `check` reads the node's data while both run.
inline void ServeAndJoin(const QString& folder, const QString& consoleHome,
                         const std::function<void(const OrvikClient2::clsMainData&)>& check) {
  const qint32 port = OrvikMenu2::LauncherTest::FreePort();
  OrvikMenu2::LauncherTest::ConsoleProcess console(consoleHome, QStringLiteral("rootpc"), port,
                                                   QStringList{QStringLiteral("/a:") + folder});
  ASSERT_TRUE(console.WaitForLast(QStringLiteral("Listening"), QStringLiteral(" %1$").arg(port)))
      << console.Output().toStdString();
  OrvikClientCtrl2::NetViewsTest::Program node(QStringLiteral("desk2"), false);
  ASSERT_TRUE(node.Join(port)) << console.Output().toStdString();
  check(*node.clientSystem.DataSystemObject()->MainDataObject());
}

}  // namespace OrvikEventManager2::ClassCourseTest
