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

// The sample archive of two lap files cut anywhere, or with one byte
// changed: the unpacking fails, and the folder holds what it held, not the
// entries before the damage.
TEST(TelvaneUnLhaTest, ACutOrDamagedArchiveUnpacksNothing) {
  QFile sample(qEnvironmentVariable("ORVIK_SOURCE_DIR") +
               QStringLiteral("/samples/LapFiles/DemoEventTwo.lzh"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray archive = sample.readAll();
  QTemporaryDir dir;
  const QString work = dir.filePath(QStringLiteral("work"));
  ASSERT_TRUE(QDir().mkpath(work));
  QFile kept(QDir(work).filePath(QStringLiteral("kept.lxm")));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("kept");
  kept.close();
  const QString path = dir.filePath(QStringLiteral("in.lzh"));
  const auto extract = [&](const QByteArray& bytes, QString* error) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    return Telvane2::CbasUnLha::ExtractArchive(path, work, error);
  };
  const auto landed = [&] {
    return QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  };
  // Every 250th byte, and every byte of the second entry's header.
  const qsizetype second = archive.indexOf("-lh", archive.indexOf("-lh") + 1) - 2;
  ASSERT_GT(second, 0);
  QList<qsizetype> cuts;
  for (qsizetype cut = 1; cut < archive.size(); cut += 250) cuts << cut;
  for (qsizetype cut = second; cut < second + 64; ++cut) cuts << cut;
  cuts << archive.size() - 1;
  QByteArray changed = archive;
  changed[second / 2] = static_cast<char>(changed[second / 2] ^ 0x20);
  QList<QByteArray> damaged{changed};
  for (const qsizetype cut : cuts) damaged << archive.left(cut);
  for (const QByteArray& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    QString error;
    EXPECT_FALSE(extract(bytes, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(landed(), QStringList{"kept.lxm"});
  }
  // The whole archive unpacks both lap files, and nothing else stays.
  QString error;
  ASSERT_TRUE(extract(archive, &error)) << error.toStdString();
  EXPECT_EQ(landed().size(), 3) << landed().join(u' ').toStdString();
  EXPECT_TRUE(landed().contains(QStringLiteral("kept.lxm")));
}

}  // namespace
