#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>

#include "common/CbasGeneralFiles.h"
#include "platform/CodePage.h"
#include "support/NameLists.h"
#include "support/TestSeeds.h"

namespace TextFileLanguagesTest {
namespace {

using TestSupport::ListLanguage;

enum class Kind { Intact, Marked, Damaged, CodePage };
constexpr std::array kKinds{Kind::Intact, Kind::Marked, Kind::Damaged, Kind::CodePage};

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::Intact: return "intact UTF-8";
    case Kind::Marked: return "marked UTF-8";
    case Kind::Damaged: return "damaged UTF-8";
    case Kind::CodePage: return "code page";
  }
  return "";
}

using TestSupport::SizeBand;
constexpr std::array kBands{SizeBand{"3-9", 3, 9, 150}, SizeBand{"10-49", 10, 49, 20}, SizeBand{"50-300", 50, 300, 3}};

// Damaged UTF-8 whose damage left no whole character beyond ASCII, and that
// reads in the page as letters of the language: nothing in its bytes tells
// it from a list written in the page, and the page's reading is taken.
bool Undecidable(const QByteArray& bytes, const ListLanguage& language) {
  if (Platform::CodePage::ReadUtf8(bytes).wholeMultiByte > 0) return false;
  const QString letters = QString::fromUtf16(language.letters);
  const QString text = Platform::CodePage::Decode(bytes, language.codePage).normalized(QString::NormalizationForm_C);
  for (const QChar c : text)
    if (c.unicode() >= 0x80 && !letters.contains(c.toLower())) return false;
  return true;
}

QStringList Composed(const QStringList& lines) {
  QStringList composed;
  for (const QString& line : lines) composed << line.normalized(QString::NormalizationForm_C);
  return composed;
}

struct Tally {
  int lists = 0;
  int wrong = 0;
  int undecidable = 0;
};

// Name lists of every language, size and kind, each read by the table
// reader of the event's files with the event's locale set, are read in
// their own encoding: every whole and every marked UTF-8 list as UTF-8,
// every list in the locale's code page in the page, and all but at most 2 in
// 100 of the damaged UTF-8 lists of each language and size as UTF-8, their
// damaged lines told.
TEST(TextFileLanguages, EveryLanguagesListsAreReadInTheirOwnEncoding) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("names.csv"));
  std::map<std::tuple<int, int, int>, Tally> total;
  TestSupport::ForEachSeed({1}, [&](std::uint32_t seed) {
    TestSupport::NameListMaker maker(seed);
    const std::span<const ListLanguage> languages = TestSupport::ListLanguages();
    for (int l = 0; l < static_cast<int>(languages.size()); ++l) {
      const ListLanguage& language = languages[l];
      for (const Kind kind : kKinds) {
        for (int band = 0; band < static_cast<int>(kBands.size()); ++band) {
          Tally tally;
          QString firstWrong;
          for (int n = 0; n < kBands[band].lists; ++n) {
            const int runners = maker.Between(kBands[band].first, kBands[band].last);
            const QString list = maker.List(language, runners, kind == Kind::CodePage);
            QByteArray bytes;
            QStringList expected;
            QList<int> expectedDamage;
            switch (kind) {
              case Kind::Intact:
                bytes = list.toUtf8();
                expected = Common::CbasGeneral::SplitTextLines(list);
                break;
              case Kind::Marked:
              case Kind::Damaged: {
                bytes = kind == Kind::Marked && maker.OneIn(2) ? list.toUtf8() : maker.Damaged(list);
                if (kind == Kind::Damaged && Undecidable(bytes, language)) {
                  ++tally.undecidable;
                  continue;
                }
                const Platform::CodePage::Utf8Reading reading = Platform::CodePage::ReadUtf8(bytes);
                expected = Common::CbasGeneral::SplitTextLines(reading.text);
                if (kind == Kind::Marked) bytes.prepend("\xEF\xBB\xBF");
                for (qsizetype at : reading.damagedAt) {
                  const int line =
                      std::max(1, static_cast<int>(Common::CbasGeneral::SplitTextLines(reading.text.left(at)).size()));
                  if (!expectedDamage.contains(line)) expectedDamage << line;
                }
                break;
              }
              case Kind::CodePage:
                bytes = Platform::CodePage::Encode(list, language.codePage);
                expected = Common::CbasGeneral::SplitTextLines(list);
                break;
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(bytes), bytes.size());
            file.close();
            QList<int> damagedLines;
            const std::optional<QStringList> lines =
                Common::CbasGeneral::ReadTextLinesLcid(path, false, language.lcid, &damagedLines);
            ASSERT_TRUE(lines.has_value());
            ++tally.lists;
            const bool right = Composed(*lines) == Composed(expected) && damagedLines == expectedDamage;
            if (!right && ++tally.wrong == 1)
              firstWrong = list.left(200) + QStringLiteral("\nread as:\n") + lines->join(u'\n').left(200) +
                           QStringLiteral("\ndamaged lines told: ") + QString::number(damagedLines.size()) +
                           QStringLiteral(" of ") + QString::number(expectedDamage.size());
          }
          Tally& sum = total[{l, static_cast<int>(kind), band}];
          sum.lists += tally.lists;
          sum.wrong += tally.wrong;
          sum.undecidable += tally.undecidable;
          // A share of 2 in 100 and three standard deviations of it: a few
          // hundred lists measure the share of a seed only so far.
          const double share = 0.02;
          const int allowed =
              kind == Kind::Damaged
                  ? static_cast<int>(tally.lists * share + 3 * std::sqrt(tally.lists * share * (1 - share)))
                  : 0;
          EXPECT_LE(tally.wrong, allowed) << language.name << " " << NameOf(kind) << " lists of " << kBands[band].name
                                          << " runners read wrong, the first:\n"
                                          << firstWrong.toStdString();
        }
      }
    }
  });
  for (const auto& [cell, tally] : total)
    std::printf("%s, %s, %s runners: %d of %d read wrong, %d undecidable\n",
                TestSupport::ListLanguages()[std::get<0>(cell)].name, NameOf(kKinds[std::get<1>(cell)]),
                kBands[std::get<2>(cell)].name, tally.wrong, tally.lists, tally.undecidable);
}

// Small lists of three runners whose few letters beyond ASCII decide the
// choice: a code page's letters that happen to make valid UTF-8 (a
// Cyrillic letter inside a Latin name), and UTF-8 whose one letter beyond
// ASCII is cut short, which the event's page reads as a letter its language
// does not write. Locale 0 is the system's page with no language known.
TEST(TextFileLanguages, SmallListsAreReadInTheEncodingTheirLettersTell) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("names.csv"));
  const QString polish =
      QStringLiteral(u"101;G\u00D3\u0141KA Anna;OK Gdynia\r\n102;Jan Nowak;OK Sopot\r\n103;Ewa Lis;OK Hel");
  const QString estonian =
      QStringLiteral(u"101;Mari Tamm;OK V\u00F5ru\r\n102;Jaan Kask;OK Rada\r\n103;Ene Saar;OK Ilves");
  const QString czech =
      QStringLiteral(u"101;Svf Vlwl;OK Xsyze\r\n102;Ompw Xeeufz;OK Qqbb\r\n103;Htp \u011A\u0160NMAQ;OK Kbm");
  const QString romanian =
      QStringLiteral(u"101;Ajcc Zqr;OK Yexz\r\n102;Rknlycao Pslmzqd;OK Bhwwcog\r\n103;Bgx \u0102\u015Fn;OK Onkqr");
  QByteArray cutEstonian = estonian.toUtf8();
  cutEstonian.remove(cutEstonian.indexOf("\xC3\xB5") + 1, 1);
  const struct {
    const char* what;
    int lcid;
    QByteArray bytes;
    QStringList expected;
    QList<int> damagedLines;
  } cases[] = {
      {"Polish in its page, valid UTF-8",
       1045,
       Platform::CodePage::Encode(polish, "CP1250"),
       Common::CbasGeneral::SplitTextLines(polish),
       {}},
      {"Polish in its page, no language known",
       0,
       Platform::CodePage::Encode(polish, "CP1250"),
       Common::CbasGeneral::SplitTextLines(polish),
       {}},
      {"Polish in UTF-8", 1045, polish.toUtf8(), Common::CbasGeneral::SplitTextLines(polish), {}},
      {"Estonian in UTF-8, its one letter cut short",
       1061,
       cutEstonian,
       Common::CbasGeneral::SplitTextLines(QString(estonian).replace(QChar(0xF5), QChar(QChar::ReplacementCharacter))),
       {1}},
      // Letters of the page that make valid UTF-8 of letters the language
      // does not write: a ring above after a space, an "\u00FA".
      {"Czech in its page, valid UTF-8",
       1029,
       Platform::CodePage::Encode(czech, "CP1250"),
       Common::CbasGeneral::SplitTextLines(czech),
       {}},
      {"Romanian in its page, valid UTF-8",
       1048,
       Platform::CodePage::Encode(romanian, "CP1250"),
       Common::CbasGeneral::SplitTextLines(romanian),
       {}},
      {"Estonian in its page",
       1061,
       Platform::CodePage::Encode(estonian, "CP1257"),
       Common::CbasGeneral::SplitTextLines(estonian),
       {}},
  };
  ASSERT_TRUE(Platform::CodePage::SetSystemCodePage("CP1250"));
  Platform::CodePage::SetSystemLocale(QByteArray());
  for (const auto& c : cases) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(c.bytes), c.bytes.size());
    file.close();
    QList<int> damagedLines;
    EXPECT_EQ(Common::CbasGeneral::ReadTextLinesLcid(path, false, c.lcid, &damagedLines), c.expected) << c.what;
    EXPECT_EQ(damagedLines, c.damagedLines) << c.what;
  }
  Platform::CodePage::SetSystemCodePage("CP1252");
}

}  // namespace
}  // namespace TextFileLanguagesTest
