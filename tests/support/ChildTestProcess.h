#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>

// Runs this test program again as a child in the same environment, running
// only the test `testName`, with `roleVariable` set to `role` so that test
// knows what to do (and skips itself when run any other way).
inline std::unique_ptr<QProcess> StartChildTest(const char* roleVariable, const QString& role,
                                                const QString& testName) {
  auto child = std::make_unique<QProcess>();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(roleVariable), role);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child->setProcessEnvironment(environment);
  child->setProcessChannelMode(QProcess::ForwardedChannels);
  child->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=") + testName});
  return child;
}

inline void ExpectChildFinishedWell(QProcess& child) {
  ASSERT_TRUE(child.waitForFinished(120000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
}
