#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>

#include "lapanalysis/files/CbasUnLha.h"
#include "platform/LhaArchiveWriter.h"

namespace {

QString WriteArchive(const QTemporaryDir& dir, const QList<Platform::LhaArchiveWriter::File>& files) {
  const QString path = dir.filePath(QStringLiteral("in.lzh"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(Platform::LhaArchiveWriter::Build(files));
  return path;
}

// Entries of an archive from outside land flat in the folder, a name that
// Qt would take for one of the program's resources (":") included.
TEST(TelvaneUnLhaTest, ExtractsFlatByBaseNames) {
  QTemporaryDir dir;
  const QString work = dir.filePath(QStringLiteral("work"));
  ASSERT_TRUE(QDir().mkpath(work));
  const QString path = WriteArchive(dir, {
                                             {QStringLiteral("../../escaped.lxm"), QByteArray("up"), 0},
                                             {QStringLiteral("sub/inner.lap"), QByteArray("inner"), 0},
                                             {QStringLiteral(":colon.lxm"), QByteArray("colon"), 0},
                                             {QStringLiteral("plain.lxm"), QByteArray("plain"), 0},
                                         });
  QString error;
  ASSERT_TRUE(Telvane2::CbasUnLha::ExtractArchive(path, work, &error)) << error.toStdString();
  // Each file directly in the folder; nothing beside it or above it.
  EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({".._.._escaped.lxm", ":colon.lxm", "plain.lxm", "sub_inner.lap"}));
  QFile colon(work + QStringLiteral("/:colon.lxm"));
  ASSERT_TRUE(colon.open(QIODevice::ReadOnly));
  EXPECT_EQ(colon.readAll(), QByteArray("colon"));
  EXPECT_EQ(QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"in.lzh"}));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"work"}));
  EXPECT_EQ(QDir().entryList({QStringLiteral("*colon*")}, QDir::Files | QDir::Hidden), QStringList());
}

// An entry that cannot land under a name of its own refuses the whole
// archive: the files beside it are not unpacked as if they were all of it.
TEST(TelvaneUnLhaTest, AnEntryThatCannotLandRefusesTheArchive) {
  const struct {
    const char* what;
    QString name;
  } cases[] = {{"parent", QStringLiteral("..")}, {"itself", QStringLiteral(".")},
               {"twice", QStringLiteral("plain.lxm")}};
  for (const auto& c : cases) {
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(work));
    const QString path = WriteArchive(dir, {{QStringLiteral("plain.lxm"), QByteArray("plain"), 0},
                                            {c.name, QByteArray("other"), 0}});
    QString error;
    EXPECT_FALSE(Telvane2::CbasUnLha::ExtractArchive(path, work, &error)) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << c.what;
  }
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

// Every byte of the headers and end mark of the sample archives changed to
// every other value, and a spread of their data bytes: each archive
// unpacks whole (every entry, with its data, under some name) or is
// refused with nothing left, never in part.
TEST(TelvaneUnLhaTest, EverySingleByteChangeOfTheSamplesUnpacksWholeOrNothing) {
  for (const QString& name : {QStringLiteral("DemoEvent.lzh"), QStringLiteral("DemoEventTwo.lzh")}) {
    SCOPED_TRACE(name.toStdString());
    QFile sample(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/samples/LapFiles/") + name);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray archive = sample.readAll();
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(work));
    const QString path = dir.filePath(QStringLiteral("in.lzh"));
    const auto contents = [&] {
      QList<QByteArray> found;
      for (const QString& file : QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile in(work + u'/' + file);
        found << (in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(a folder or unreadable)"));
        QFile::remove(work + u'/' + file);
      }
      std::sort(found.begin(), found.end());
      return found;
    };
    const auto extract = [&](const QByteArray& bytes) {
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
      file.close();
      const bool unpacked = Telvane2::CbasUnLha::ExtractArchive(path, work);
      return std::make_pair(unpacked, contents());
    };
    const auto [wholeRead, whole] = extract(archive);
    ASSERT_TRUE(wholeRead);
    // The headers (each its stored size long, its data behind it) and the end mark.
    QList<qsizetype> positions;
    qsizetype at = 0;
    while (at < archive.size() && archive[at] != 0) {
      const qsizetype size = static_cast<uchar>(archive[at]) | (static_cast<uchar>(archive[at + 1]) << 8);
      const qsizetype data = qFromLittleEndian<quint32>(archive.constData() + at + 7);
      for (qsizetype k = 0; k < size; ++k) positions << at + k;
      for (qsizetype k = size; k < size + data; k += 4999) positions << at + k;
      at += size + data;
    }
    ASSERT_EQ(at, archive.size() - 1);
    positions << at;
    int wholeCount = 0, refused = 0, partial = 0;
    for (const qsizetype position : positions) {
      // The values that end, mark or break a field, and the neighbours of the byte.
      const uchar was = static_cast<uchar>(archive[position]);
      QList<int> values{0, 1, 0x7F, 0x80, 0xFF, '.', '/', '\\', ':', was ^ 0x01, was ^ 0x80, (was + 1) & 0xFF, (was + 255) & 0xFF};
      std::sort(values.begin(), values.end());
      values.erase(std::unique(values.begin(), values.end()), values.end());
      for (const int value : values) {
        if (value == was) continue;
        QByteArray changed = archive;
        changed[position] = static_cast<char>(value);
        const auto [unpacked, landed] = extract(changed);
        if (unpacked && landed == whole) {
          ++wholeCount;
        } else if (!unpacked && landed.isEmpty()) {
          ++refused;
        } else if (++partial <= 5) {
          ADD_FAILURE() << "byte " << position << " set to " << value << ": " << (unpacked ? "unpacked " : "refused ")
                        << landed.size() << " of " << whole.size() << " files";
        }
      }
    }
    std::printf("%s: %d whole, %d refused, %d neither\n", qPrintable(name), wholeCount, refused, partial);
    EXPECT_EQ(partial, 0);
  }
}

}  // namespace
