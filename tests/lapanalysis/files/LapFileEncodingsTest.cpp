#include <gtest/gtest.h>

#include <QStringEncoder>

#include "LapFileTestSupport.h"
#include "common/TextFileWriter.h"
#include "common/basCommonFunctionSettings.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"

// Every reader of split-time lists from other programs, on one small race
// written in every text layout the readers take: the code page of the
// names' language, UTF-8 without and with its byte-order mark, UTF-16 in
// either byte order. The type is detected as a user's load detects it. The
// list lays its fixed columns out as its writer would: in bytes of its code
// page, or, in UTF-8 and UTF-16, two columns for an East Asian wide character.
namespace {

using namespace Telvane2;
using TelvaneTest::LapFileTest;

enum class Layout { CodePage, Utf8, Utf8Mark, Utf16Le, Utf16Be };

const char* NameOf(Layout layout) {
  switch (layout) {
    case Layout::CodePage: return "code page";
    case Layout::Utf8: return "UTF-8";
    case Layout::Utf8Mark: return "UTF-8 with mark";
    case Layout::Utf16Le: return "UTF-16LE";
    case Layout::Utf16Be: return "UTF-16BE";
  }
  return "";
}

struct Entrant {
  QString name;
  QString club;
};

// Three runners of a course of three controls; the third misses control 2.
struct NameSet {
  const char* language;
  QByteArray codePage;
  Entrant entrants[3];
};

const NameSet kNameSets[] = {
    {"Czech",
     "CP1250",
     {{QStringLiteral("ŠIMON Žák"), QStringLiteral("Sokol Žďár")},
      {QStringLiteral("Dvořáková Věra"), QStringLiteral("TJ Třebíč")},
      {QStringLiteral("Řehoř Šťastný"), QStringLiteral("OK Říčany")}}},
    {"French",
     "CP1252",
     {{QStringLiteral("CALANDRY Cécile"), QStringLiteral("AS Mâcon")},
      {QStringLiteral("KŒNIG Zoë"), QStringLiteral("CO Besançon")},
      {QStringLiteral("Lefèvre–Dupré Noël"), QStringLiteral("Orient’Alès")}}},
    {"Japanese",
     "CP932",
     {{QStringLiteral("山田 太郎"), QStringLiteral("東京OLC")},
      {QStringLiteral("佐藤 ﾕｲ"), QStringLiteral("京都大学OLC")},
      {QStringLiteral("鈴木 花子"), QStringLiteral("ﾅﾗOK")}}},
};

// Split times to controls 1 to 3 and the finish, in seconds; 0 is a missed control.
const int kSplits[3][4] = {{180, 420, 574, 754}, {190, 440, 605, 785}, {200, 0, 620, 810}};
const QList<int> kLaps[3] = {{180, 240, 154, 180}, {190, 250, 165, 180}, {200, TV_TIME_DISQ, 420, 190}};

// "12:34", as the lists write a time.
QString Clock(int seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// "0:12:34", as the library writes a time.
QString Hms(int seconds) {
  return QStringLiteral("%1:%2").arg(seconds / 3600).arg(Clock(seconds % 3600), 5, QLatin1Char('0'));
}

// The columns a character takes in the list: its bytes in the code page, or
// in a Unicode list two for a wide character (kana, kanji, full-width forms).
int Columns(QChar c, Layout layout, const QByteArray& codePage) {
  if (layout == Layout::CodePage) return static_cast<int>(Platform::CodePage::Encode(QString(c), codePage).size());
  const char16_t u = c.unicode();
  return u >= 0x3000 && !(u >= 0xFF61 && u <= 0xFF9F) ? 2 : 1;
}

QString Padded(const QString& text, int columns, Layout layout, const QByteArray& codePage, bool right = false) {
  int used = 0;
  for (const QChar c : text) used += Columns(c, layout, codePage);
  const QString blanks(std::max(columns - used, 0), QLatin1Char(' '));
  return right ? blanks + text : text + blanks;
}

QByteArray Bytes(const QString& text, Layout layout, const QByteArray& codePage) {
  switch (layout) {
    case Layout::CodePage: return Platform::CodePage::Encode(text, codePage);
    case Layout::Utf8: return text.toUtf8();
    case Layout::Utf8Mark: return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    case Layout::Utf16Le: return QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text);
    case Layout::Utf16Be: return QByteArrayLiteral("\xFE\xFF") + QStringEncoder(QStringEncoder::Utf16BE)(text);
  }
  return {};
}

// The SPORTident results list: titles on line 5, a class line, its course
// line and two lines per runner (splits, then laps), fields on an 8-column grid.
QStringList SportIdentList(const NameSet& set, Layout layout) {
  QStringList lines{QStringLiteral("Results"), QStringLiteral("Spring Cup  Sun, 19.04.2026 14:22"),
                    QStringLiteral("SPORTident results"), QStringLiteral("SPORTident-Config 1.0"), QString(),
                    QStringLiteral("  Pl  Stno Name                Cl.             Time"),
                    QStringLiteral("M21E  (3)  2.5  km  120  m"),
                    QString(51, QLatin1Char(' ')) + QStringLiteral("   1(31)   2(32)   3(33)       F")};
  for (int r = 0; r < 3; ++r) {
    const bool missed = kSplits[r][1] == 0;
    QString line = Padded(missed ? QString() : QString::number(r + 1), 4, layout, set.codePage, true) +
                   QStringLiteral("%1 ").arg(101 + r, 6) + Padded(set.entrants[r].name, 20, layout, set.codePage) +
                   Padded(set.entrants[r].club, 11, layout, set.codePage) +
                   QStringLiteral("%1").arg(missed ? QStringLiteral("mp") : Clock(kSplits[r][3]), 9);
    QString laps(51, QLatin1Char(' '));
    int previous = 0;
    for (int c = 0; c < 4; ++c) {
      const int split = kSplits[r][c];
      line += QStringLiteral("%1").arg(split == 0 ? QStringLiteral("-----") : Clock(split), 8);
      laps += QStringLiteral("%1").arg(split == 0 ? QStringLiteral("-----") : Clock(split - previous), 8);
      if (split != 0) previous = split;
    }
    lines << line << laps;
  }
  return lines << QString() << QString();
}

// The OE split-times list: a runner line and a line of split times each.
QStringList OeList(const NameSet& set) {
  QStringList lines{QStringLiteral("Spring Cup"), QStringLiteral("Split times of all classes"),
                    QStringLiteral("-------------------------------"), QStringLiteral("M21E")};
  for (int r = 0; r < 3; ++r) {
    const bool missed = kSplits[r][1] == 0;
    lines << QStringLiteral("%1,%2,M21E,,%3,").arg(missed ? QString() : QStringLiteral("%1.").arg(r + 1),
                                                     set.entrants[r].name,
                                                     missed ? QStringLiteral("mp") : Clock(kSplits[r][3]));
    QStringList splits;
    for (const int split : kSplits[r]) splits << (split == 0 ? QStringLiteral("--:--") : Clock(split));
    lines << QStringLiteral(",,,,,") + splits.join(QStringLiteral(",,")) + QLatin1Char(',');
  }
  return lines;
}

// A plain table of split times with the titles of a spreadsheet.
QStringList PlainTable(const NameSet& set) {
  QStringList lines{QStringLiteral("Class,Name,Club,S-1,1-2,2-3,3-F")};
  for (int r = 0; r < 3; ++r) {
    QStringList splits;
    for (const int split : kSplits[r]) splits << (split == 0 ? QStringLiteral("--:--") : Clock(split));
    lines << QStringLiteral("M21E,%1,%2,").arg(set.entrants[r].name, set.entrants[r].club) +
                 splits.join(QLatin1Char(','));
  }
  return lines;
}

class LapFileEncodingsTest : public LapFileTest {
 protected:
  void TearDown() override { Platform::CodePage::SetSystemCodePage(savedCodePage_); }

  // Loads the text written in the layout, detected as a user's load is; true when it loaded.
  bool Load(const QString& name, const QStringList& lines, Layout layout, const NameSet& set) {
    const QString path =
        Write(name, Bytes(lines.join(QStringLiteral("\r\n")), layout, set.codePage));
    const bool loaded = files_.LoadLapFile(path);
    EXPECT_TRUE(loaded) << clsTelvane2::ErrorComment().toStdString();
    return loaded;
  }
  // What the load read of each runner: the names of its class, for a failure's message.
  QStringList NamesRead() const {
    QStringList names;
    const auto cls = root_->ClassData(QStringLiteral("M21E"));
    for (int r = 1; cls && r <= cls->LapCount(); ++r)
      names << cls->LapData(r)->RunnerName + QLatin1Char('|') + cls->LapData(r)->ClubName;
    return names;
  }

  const QByteArray savedCodePage_ = Platform::CodePage::SystemCodePage();
};

constexpr Layout kLayouts[] = {Layout::CodePage, Layout::Utf8, Layout::Utf8Mark, Layout::Utf16Le, Layout::Utf16Be};

TEST_F(LapFileEncodingsTest, EveryReaderReadsEveryLayoutOfEveryLanguage) {
  enum class Reader { SportIdent, OEvent, PlainTable, ImportOnly };
  for (const NameSet& set : kNameSets) {
    for (const Layout layout : kLayouts) {
      // A list in a code page is read on a computer of that page; a Unicode
      // list on any, here one of the default page.
      ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(layout == Layout::CodePage ? set.codePage : savedCodePage_));
      for (const Reader reader : {Reader::SportIdent, Reader::OEvent, Reader::PlainTable, Reader::ImportOnly}) {
        const char* readerName = reader == Reader::SportIdent ? "SPORTident" : reader == Reader::OEvent ? "OE"
                                 : reader == Reader::PlainTable                                    ? "plain table"
                                                                                                   : "import-only";
        SCOPED_TRACE(std::string(set.language) + ", " + NameOf(layout) + ", " + readerName);
        bool loaded = false;
        switch (reader) {
          case Reader::SportIdent:
            loaded = Load(QStringLiteral("si.txt"), SportIdentList(set, layout), layout, set);
            break;
          case Reader::OEvent:
            loaded = Load(QStringLiteral("oe.txt"), OeList(set), layout, set);
            break;
          case Reader::PlainTable:
            loaded = Load(QStringLiteral("table.csv"), PlainTable(set), layout, set);
            break;
          case Reader::ImportOnly: {
            // The held runners get their clubs from the list, found by name.
            root_->Clear();
            auto cls = root_->AddClass(QStringLiteral("M21E"));
            for (const Entrant& entrant : set.entrants) cls->AddLap()->RunnerName = entrant.name;
            QStringList lines{QStringLiteral("$IMPORT_ONLY"), QStringLiteral("Name,Club")};
            for (const Entrant& entrant : set.entrants) lines << entrant.name + QLatin1Char(',') + entrant.club;
            const QString path = Write(QStringLiteral("clubs.csv"),
                                       Bytes(lines.join(QStringLiteral("\r\n")), layout, set.codePage));
            loaded = files_.LoadLapFile(path, TV_FILETYPE_AUTODETECT, TV_LOADMODE_APPEND);
            EXPECT_TRUE(loaded) << clsTelvane2::ErrorComment().toStdString();
            break;
          }
        }
        if (!loaded) continue;
        for (int r = 0; r < 3; ++r) {
          clsLapData& runner = Runner(QStringLiteral("M21E"), set.entrants[r].name);
          if (reader != Reader::OEvent) {
            EXPECT_EQ(runner.ClubName, set.entrants[r].club) << r;
          }
          if (reader != Reader::ImportOnly) {
            EXPECT_EQ(Laps(runner), kLaps[r]) << r;
          }
          if (reader == Reader::SportIdent) {
            EXPECT_EQ(runner.ID, 101 + r);
            EXPECT_EQ(runner.Result(), r == 2 ? QStringLiteral("P1") : Hms(kSplits[r][3]));
          }
        }
        EXPECT_EQ(root_->ClassData(QStringLiteral("M21E"))->LapCount(), 3) << NamesRead().join(QStringLiteral(", ")).toStdString();
      }
    }
  }
}

// A UTF-8 list with one damaged byte (a name's "é" written by an editor in
// its own page), marked or not, is read as UTF-8: every other name and every
// column as written, the damaged byte U+FFFD, and the user told the file and
// the line.
TEST_F(LapFileEncodingsTest, AUtf8ListWithADamagedByteIsReadAsUtf8AndItsLineTold) {
  const NameSet& french = kNameSets[1];
  const struct {
    const char* reader;
    QString name;
    QStringList lines;
    int damagedLine;
  } cases[] = {
      {"SPORTident", QStringLiteral("si.txt"), SportIdentList(french, Layout::Utf8), 9},
      {"plain table", QStringLiteral("table.csv"), PlainTable(french), 2},
  };
  for (const auto& c : cases) {
    for (const bool marked : {false, true}) {
      SCOPED_TRACE(std::string(c.reader) + (marked ? " marked" : " unmarked"));
      Platform::ScriptedPrompt prompt;
      Platform::ScopedPrompt scoped(prompt);
      QByteArray bytes = (marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + c.lines.join(QStringLiteral("\r\n")).toUtf8();
      const qsizetype at = bytes.indexOf(QStringLiteral("C\u00E9cile").toUtf8());
      ASSERT_GE(at, 0);
      bytes.replace(at + 1, 2, "\xE9");
      const QString path = Write(c.name, bytes);
      ASSERT_TRUE(files_.LoadLapFile(path)) << clsTelvane2::ErrorComment().toStdString();
      for (int r = 0; r < 3; ++r) {
        const QString name = r == 0 ? QStringLiteral("CALANDRY C\uFFFDcile") : french.entrants[r].name;
        clsLapData& runner = Runner(QStringLiteral("M21E"), name);
        EXPECT_EQ(Laps(runner), kLaps[r]) << r;
        EXPECT_EQ(runner.ClubName, french.entrants[r].club) << r;
        if (QLatin1String(c.reader) == QLatin1String("SPORTident")) {
          EXPECT_EQ(runner.Result(), r == 2 ? QStringLiteral("P1") : Hms(kSplits[r][3])) << r;
        }
      }
      EXPECT_EQ(prompt.MessageTexts(), QStringList{Text("RES_MESSAGE_FILE_DAMAGED_BYTES") + QStringLiteral("\r\n") +
                                                   path + QStringLiteral(": ") + QString::number(c.damagedLine)});
    }
  }
}

// A list in the code page of the specified locale (SPECIFIED_LCID) is read in
// that page whatever the language: a Shift-JIS list under English texts, a
// Czech one, a Western one under Japanese texts.
TEST_F(LapFileEncodingsTest, AListInTheSpecifiedLocalesCodePageReadsRight) {
  const struct {
    const char* language;
    int lcid;
    const NameSet& set;
  } cases[] = {{"en", 1041, kNameSets[2]}, {"en", 1029, kNameSets[0]}, {"ja", 1033, kNameSets[1]}};
  QTemporaryDir program;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.lcid));
    Common::TextFileWriter writer(program.filePath(QStringLiteral("Orvik2.ini")));
    writer.WriteUnicodeLine(QStringLiteral("LANGUAGE=") + QLatin1String(c.language));
    writer.WriteUnicodeLine(QStringLiteral("SPECIFIED_LCID=%1").arg(c.lcid));
    writer.Commit();
    Common::basCommonFunction::SetProgramFolder(program.path());
    Common::basCommonFunction::LoadCommonSettings();
    const QString path = Write(QStringLiteral("table.csv"),
                               Platform::CodePage::Encode(PlainTable(c.set).join(QStringLiteral("\r\n")), c.set.codePage));
    const bool loaded = files_.LoadLapFile(path);
    Common::basCommonFunction::SetProgramFolder(QString());
    ASSERT_TRUE(loaded) << clsTelvane2::ErrorComment().toStdString();
    for (int r = 0; r < 3; ++r)
      EXPECT_EQ(Runner(QStringLiteral("M21E"), c.set.entrants[r].name).ClubName, c.set.entrants[r].club) << r;
  }
}

// The library's own text lap file: its leg titles hold the arrow and the
// finish mark, which the Czech and French code pages lack, so it is written
// in UTF-16 there; read back in every layout that holds the titles.
TEST_F(LapFileEncodingsTest, TheTextLapFileReadsInEveryLayoutThatHoldsItsTitles) {
  for (const NameSet& set : kNameSets) {
    for (const Layout layout : kLayouts) {
      ASSERT_TRUE(Platform::CodePage::SetSystemCodePage(layout == Layout::CodePage ? set.codePage : savedCodePage_));
      const QString arrow = Text("RES_META_RIGHT_ARROW");
      if (layout == Layout::CodePage && !Platform::CodePage::Holds(arrow, set.codePage)) continue;
      SCOPED_TRACE(std::string(set.language) + ", " + NameOf(layout));
      QStringList lines{QStringLiteral("$LAPFILE Ver=2"), QString()};
      QString header = Text("RES_META_LAPFILE_HEADER");
      for (int leg = 1; leg <= 4; ++leg) header += QLatin1Char(',') + basTelvaneCommon::FormatLegName(3, true, leg);
      lines << header;
      for (int r = 0; r < 3; ++r) {
        QString line = QStringLiteral("M21E,%1,%2,%3,,,,,").arg(101 + r).arg(set.entrants[r].name, set.entrants[r].club);
        for (const int lap : kLaps[r])
          line += QLatin1Char(',') + (lap < 0 ? QStringLiteral("n/a") : Hms(lap));
        lines << line;
      }
      if (!Load(QStringLiteral("event.lap"), lines, layout, set)) continue;
      for (int r = 0; r < 3; ++r) {
        clsLapData& runner = Runner(QStringLiteral("M21E"), set.entrants[r].name);
        EXPECT_EQ(runner.ClubName, set.entrants[r].club);
        EXPECT_EQ(Laps(runner), kLaps[r]);
      }
    }
  }
}

}  // namespace
