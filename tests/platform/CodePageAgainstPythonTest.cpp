#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QtEndian>
#include <string>

#include "platform/CodePage.h"
#include "platform/WindowsLocales.h"
#include "support/TestSeeds.h"

namespace {

// Python's codecs read every code page as Microsoft's tables give it, each
// byte on its own ("replace": one U+FFFD per byte that starts no character).
// The script reads lines "PAGE HEX" and writes the UTF-16LE of each reading
// in hex, one line each.
constexpr char kScript[] =
    "import sys\n"
    "out = sys.stdout\n"
    "for line in sys.stdin:\n"
    "    page, data = line.split(' ')\n"
    "    out.write(bytes.fromhex(data).decode(page, 'replace').encode('utf-16-le').hex() + '\\n')\n";

QString Python() {
  for (const QString& candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
    QProcess probe;
    probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import codecs")});
    if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
      return candidate;
  }
  return QString();
}

// The code pages the locale table names, each once.
QList<QByteArray> LocalePages() {
  QList<QByteArray> pages;
  for (const Platform::WindowsLocales::Entry& entry : Platform::WindowsLocales::Entries())
    if (*entry.codePage != '\0' && !pages.contains(QByteArray(entry.codePage))) pages << entry.codePage;
  return pages;
}

struct Reading {
  QByteArray page;
  QByteArray bytes;
};

// Python's readings of the byte sequences, in their order.
QList<QString> PythonReadings(const QString& python, const QList<Reading>& readings) {
  QByteArray input;
  for (const Reading& reading : readings) input += reading.page.toLower() + ' ' + reading.bytes.toHex() + '\n';
  QProcess process;
  process.start(python, {QStringLiteral("-c"), QString::fromLatin1(kScript)});
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(120000) || process.exitCode() != 0) {
    ADD_FAILURE() << process.readAllStandardError().toStdString();
    return {};
  }
  QList<QString> texts;
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    const QByteArray utf16 = QByteArray::fromHex(line);
    QString text(utf16.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(utf16.constData(), text.size(), text.data());
    texts << text;
  }
  texts.removeLast();  // after the last line end
  return texts;
}

void ExpectAsPython(const QString& python, const QList<Reading>& readings) {
  const QList<QString> expected = PythonReadings(python, readings);
  ASSERT_EQ(expected.size(), readings.size());
  int differences = 0;
  for (qsizetype i = 0; i < readings.size(); ++i) {
    const QString text = Platform::CodePage::Decode(readings[i].bytes, readings[i].page);
    if (text == expected[i]) continue;
    if (++differences <= 20)
      ADD_FAILURE() << readings[i].page.constData() << " " << readings[i].bytes.toHex(' ').constData() << ": "
                    << text.toUtf8().toHex(' ').constData() << " where Python reads "
                    << expected[i].toUtf8().toHex(' ').constData();
  }
  EXPECT_EQ(differences, 0);
}

// Every byte alone and every pair of bytes whose first is beyond ASCII, in
// every code page a locale can name, reads as Python reads it.
TEST(CodePageAgainstPython, EveryByteAndPairOfEveryLocalePage) {
  const QString python = Python();
  if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
  QList<Reading> readings;
  for (const QByteArray& page : LocalePages()) {
    for (int first = 0; first < 256; ++first) {
      readings << Reading{page, QByteArray(1, static_cast<char>(first))};
      if (first < 0x80) continue;
      for (int second = 0; second < 256; ++second)
        readings << Reading{page, QByteArray{static_cast<char>(first), static_cast<char>(second)}};
    }
  }
  ExpectAsPython(python, readings);
}

// Texts of ASCII words, bytes beyond ASCII and marks after letters read as
// Python reads them whole.
TEST(CodePageAgainstPython, GeneratedTextsOfEveryLocalePage) {
  const QString python = Python();
  if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
  TestSupport::ForEachSeed({1}, [&](std::uint32_t seed) {
    QRandomGenerator random(seed);
    QList<Reading> readings;
    for (const QByteArray& page : LocalePages()) {
      for (int n = 0; n < 400; ++n) {
        QByteArray text;
        for (int piece = random.bounded(1, 12); piece > 0; --piece) {
          switch (random.bounded(4)) {
            case 0: text += QByteArray("Nam ").left(random.bounded(1, 5)); break;
            case 1: text += static_cast<char>(random.bounded(0x80, 0x100)); break;
            case 2:
              text += static_cast<char>(random.bounded(0x80, 0x100));
              text += static_cast<char>(random.bounded(0x40, 0x100));
              break;
            default: text += static_cast<char>(random.bounded(0x20, 0x100)); break;
          }
        }
        readings << Reading{page, text};
      }
    }
    ExpectAsPython(python, readings);
  });
}

}  // namespace
