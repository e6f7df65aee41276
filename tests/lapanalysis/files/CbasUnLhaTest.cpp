#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "lapanalysis/files/CbasUnLha.h"
#include "platform/LhaArchiveWriter.h"

namespace {

// Entries of an archive from outside land flat in the folder, by their base
// names; names that could leave the folder are skipped.
TEST(TelvaneUnLhaTest, ExtractsFlatAndSkipsUnsafeNames) {
  QTemporaryDir dir;
  const QString work = dir.filePath(QStringLiteral("work"));
  ASSERT_TRUE(QDir().mkpath(work));
  const QByteArray archive = Platform::LhaArchiveWriter::Build({
      {QStringLiteral("../../escaped.lxm"), QByteArray("up"), 0},
      {QStringLiteral("sub/inner.lap"), QByteArray("inner"), 0},
      {QStringLiteral(".."), QByteArray("dots"), 0},
      {QStringLiteral("."), QByteArray("dot"), 0},
      {QStringLiteral("plain.lxm"), QByteArray("plain"), 0},
  });
  const QString path = dir.filePath(QStringLiteral("in.lzh"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(archive);
  file.close();
  QString error;
  ASSERT_TRUE(Telvane2::CbasUnLha::ExtractArchive(path, work, &error)) << error.toStdString();
  // Three files, each directly in the folder; nothing beside it or above it.
  const QStringList landed = QDir(work).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  EXPECT_EQ(landed.size(), 3) << landed.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(landed.contains(QStringLiteral("plain.lxm")));
  EXPECT_EQ(QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"in.lzh"}));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"work"}));
}

TEST(TelvaneUnLhaTest, PacksOneFileAndFailsOnAMissingOne) {
  QTemporaryDir dir;
  const QString lap = dir.filePath(QStringLiteral("a.lxm"));
  QFile file(lap);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<telvane/>");
  file.close();
  EXPECT_TRUE(Telvane2::CbasUnLha::IsLhaAvailable());
  ASSERT_TRUE(Telvane2::CbasUnLha::CreateArchive(dir.filePath(QStringLiteral("a.lzh")), lap));
  EXPECT_FALSE(Telvane2::CbasUnLha::CreateArchive(dir.filePath(QStringLiteral("b.lzh")), dir.filePath(QStringLiteral("none"))));
  const QString out = dir.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  ASSERT_TRUE(Telvane2::CbasUnLha::ExtractArchive(dir.filePath(QStringLiteral("a.lzh")), out));
  QFile back(QDir(out).filePath(QStringLiteral("a.lxm")));
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll(), QByteArray("<telvane/>"));
}

}  // namespace
