#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray DemoFileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo lap files in samples/ are what the tool makes of the sample event,
// so they can be made again when the sample event changes.
TEST(TelvaneDemoLapFilesTest, TheToolMakesTheSampleFilesAgain) {
  const QString source = qEnvironmentVariable("ORVIK_SOURCE_DIR");
  QTemporaryDir out;
  QProcess tool;
  tool.start(source + QStringLiteral("/tools/make-demo-lapfile"), {out.path()});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  for (const char* name : {"DemoEvent.lxm", "DemoEvent.lzh", "DemoEventTwo.lzh"}) {
    const QByteArray made = DemoFileBytes(QDir(out.path()).filePath(QLatin1String(name)));
    EXPECT_FALSE(made.isEmpty()) << name;
    EXPECT_EQ(made, DemoFileBytes(source + QStringLiteral("/samples/LapFiles/") + QLatin1String(name))) << name;
  }
}

}  // namespace
