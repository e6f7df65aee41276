#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>

#include "common/BackgroundFileWrites.h"
#include "common/TextFileWriter.h"
#include "platform/RuntimeError.h"

namespace Common {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  TextFileWriter writer(path, TextFileWriter::Start::Nothing);
  writer.WriteBytes(bytes);
  writer.Commit();
}

// More files than may wait at once: every one is whole once Finish returns.
TEST(BackgroundFileWritesTest, EveryFileIsWrittenByFinish) {
  QTemporaryDir folder;
  BackgroundFileWrites writes(2);
  for (int k = 0; k < 20; ++k) {
    const QString path = folder.filePath(QStringLiteral("page_%1.html").arg(k));
    writes.Run([path, k] { WriteFile(path, QByteArray::number(k).repeated(1000)); });
  }
  writes.Finish();
  for (int k = 0; k < 20; ++k) {
    QFile file(folder.filePath(QStringLiteral("page_%1.html").arg(k)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray::number(k).repeated(1000));
  }
}

// A write that fails is thrown as it was, by Finish and by every Run after
// it, and no write handed over after it runs.
TEST(BackgroundFileWritesTest, AFailedWriteIsThrownAndStopsTheWritesAfterIt) {
  QTemporaryDir folder;
  BackgroundFileWrites writes(1);
  writes.Run([&] { WriteFile(folder.filePath(QStringLiteral("missing/page.html")), "x"); });
  try {
    writes.Finish();
    FAIL() << "the failed write was not thrown";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::FileError);
    EXPECT_TRUE(error.description().contains(QStringLiteral("page.html")));
  }
  std::atomic<bool> ran = false;
  EXPECT_THROW(writes.Run([&] { ran = true; }), Platform::RuntimeError);
  EXPECT_THROW(writes.Finish(), Platform::RuntimeError);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Common
