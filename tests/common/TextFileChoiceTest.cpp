#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <array>
#include <map>
#include <random>

#include "common/CbasGeneralFiles.h"
#include "platform/CodePage.h"
#include "support/NameLists.h"
#include "support/TestSeeds.h"

namespace {

// Name lists as the desks get them from outside: a header and one line per
// runner ("number;name;club"), every runner's name written in the list's
// script. Those in UTF-8 carry one to three damaged places (a character cut
// short, its lead byte lost, a letter an editor wrote in its own page, a
// stray byte); those in a code page are whole. The decoder must read the
// first as UTF-8 and the second in their page.
enum class Script { Latin, Cyrillic, Greek, Cjk, Kana, Emoji, Cp1252, Cp1250, Cp1251, Cp932 };
constexpr std::array kScripts{Script::Latin, Script::Cyrillic, Script::Greek, Script::Cjk,    Script::Kana,
                              Script::Emoji, Script::Cp1252,   Script::Cp1250, Script::Cp1251, Script::Cp932};

const char* NameOf(Script script) {
  switch (script) {
    case Script::Latin: return "Latin";
    case Script::Cyrillic: return "Cyrillic";
    case Script::Greek: return "Greek";
    case Script::Cjk: return "CJK";
    case Script::Kana: return "kana";
    case Script::Emoji: return "emoji";
    case Script::Cp1252: return "CP1252";
    case Script::Cp1250: return "CP1250";
    case Script::Cp1251: return "CP1251";
    case Script::Cp932: return "CP932";
  }
  return "";
}

QByteArray PageOf(Script script) {
  switch (script) {
    case Script::Cp1252: return "CP1252";
    case Script::Cp1250: return "CP1250";
    case Script::Cp1251: return "CP1251";
    case Script::Cp932: return "CP932";
    default: return QByteArray();
  }
}

using TestSupport::SizeBand;
constexpr std::array kBands{SizeBand{"3-9", 3, 9, 4000}, SizeBand{"10-49", 10, 49, 200},
                            SizeBand{"50-300", 50, 300, 40}};

class ListMaker {
 public:
  explicit ListMaker(std::uint32_t seed) : random_(seed) {}

  int Between(int first, int last) { return std::uniform_int_distribution<int>(first, last)(random_); }
  bool OneIn(int n) { return Between(1, n) == 1; }

  QString List(Script script, int runners) {
    QString text = QStringLiteral("Nr;Name;Club\r\n");
    for (int r = 1; r <= runners; ++r)
      text += QStringLiteral("%1;%2 %3;%4\r\n").arg(100 + r).arg(Name(script, true), Name(script, false), Club(script));
    return text;
  }

  QByteArray Damaged(const QString& text) { return TestSupport::DamagedUtf8(text, random_); }

 private:
  QChar Pick(const QString& letters) { return letters[Between(0, static_cast<int>(letters.size()) - 1)]; }

  // A character of the script that its page holds.
  QString Letter(Script script) {
    static const QString latin = u"áàâäãåæçéèêëíìîïñóòôöõøœúùûüýÿßčďěňřšťžůąćęłńśźżőűÅÄÖØÆÉŁŠŽČŘșțȘȚǎǐơưə"_qs;
    static const QString cp1252 = u"áàâäãåæçéèêëíìîïñóòôöõøœúùûüýÿßšžŒŠŽÅÄÖØÆÉ"_qs;
    static const QString cp1250 = u"áäçéëíóôöúüýßčďěňřšťžůąćęłńśźżőűŁŠŽČŘ"_qs;
    switch (script) {
      case Script::Latin: return Pick(latin);
      case Script::Cp1252: return Pick(cp1252);
      case Script::Cp1250: return Pick(cp1250);
      case Script::Cyrillic:
      case Script::Cp1251: return QChar(Between(0x0410, 0x044F));
      case Script::Greek: return QChar(Between(0x03B1, 0x03C9));
      case Script::Kana: return QChar(OneIn(2) ? Between(0x3041, 0x3093) : Between(0x30A1, 0x30F3));
      case Script::Cjk: return QChar(Between(0x4E00, 0x9FA5));
      case Script::Cp932:
        for (;;) {
          const QChar c(OneIn(2) ? Between(0x4E00, 0x9FA5) : Between(0x3041, 0x3093));
          if (Platform::CodePage::CharacterBytes(c, "CP932") != 0) return c;
        }
      case Script::Emoji: {
        const char32_t emoji = static_cast<char32_t>(Between(0x1F300, 0x1F64F));
        return QString::fromUcs4(&emoji, 1);
      }
    }
    return QString();
  }

  bool Ideographic(Script script) const { return script == Script::Cjk || script == Script::Kana || script == Script::Cp932; }
  bool Alphabetic(Script script) const {
    return script == Script::Cyrillic || script == Script::Greek || script == Script::Cp1251;
  }

  QString AsciiWord() {
    QString word(QChar(Between('A', 'Z')));
    for (int i = Between(2, 7); i > 0; --i) word += QChar(Between('a', 'z'));
    return word;
  }

  // Latin names hold a letter beyond ASCII or two among ASCII ones; the
  // names of other alphabets and of ideographs are written in them whole;
  // an emoji list's names are ASCII with a runner's emoji beside.
  QString Name(Script script, bool given) {
    if (script == Script::Emoji) return given ? AsciiWord() : AsciiWord() + Letter(script);
    // Names from older programs are written in half-width katakana, whole.
    if (script == Script::Cp932 && OneIn(4)) {
      QString name;
      for (int i = Between(2, 6); i > 0; --i) name += QChar(Between(0xFF66, 0xFF9F));
      return name;
    }
    if (Ideographic(script)) {
      QString name;
      for (int i = Between(given ? 1 : 2, 3); i > 0; --i) name += Letter(script);
      return name;
    }
    if (Alphabetic(script)) {
      QString name;
      for (int i = Between(3, 9); i > 0; --i) name += Letter(script);
      return name;
    }
    QString name = AsciiWord();
    if (given && !OneIn(2)) return name;
    for (int i = Between(1, 2); i > 0; --i) name[Between(0, static_cast<int>(name.size()) - 1)] = Letter(script)[0];
    return name;
  }

  QString Club(Script script) {
    if (Ideographic(script) && !OneIn(3)) return Letter(script) + Letter(script) + QStringLiteral("OK");
    return QStringLiteral("OK ") + AsciiWord();
  }

  std::mt19937 random_;
};

struct Tally {
  int lists = 0;
  int wrong = 0;
  // Damaged lists that kept no character beyond ASCII whole: nothing in
  // their bytes tells UTF-8 from a code page, whose text is most often
  // just that, so they are read in the page and not counted as wrong.
  int undecidable = 0;
};

// Every list of each script and size band is read in its own encoding, but
// for at most 2 in 100 of the damaged UTF-8 lists; a list in a code page is
// never read as UTF-8.
TEST(TextFileChoice, DamagedUtf8AndCodePageListsAreReadInTheirOwnEncoding) {
  std::map<std::pair<int, int>, Tally> total;
  TestSupport::ForEachSeed({1}, [&](std::uint32_t seed) {
    ListMaker maker(seed);
    for (const Script script : kScripts) {
      const QByteArray page = PageOf(script);
      for (int band = 0; band < static_cast<int>(kBands.size()); ++band) {
        Tally tally;
        QString firstWrong;
        for (int n = 0; n < kBands[band].lists; ++n) {
          const QString list = maker.List(script, maker.Between(kBands[band].first, kBands[band].last));
          bool right = false;
          if (page.isEmpty()) {
            const QByteArray bytes = maker.Damaged(list);
            // Read as UTF-8, damaged places and all, on a computer of any page.
            const Platform::CodePage::Utf8Reading asUtf8 = Platform::CodePage::ReadUtf8(bytes);
            if (asUtf8.wholeMultiByte == 0) {
              ++tally.undecidable;
              continue;
            }
            right = Common::CbasGeneral::DecodeTextFile(bytes, "CP1252") == asUtf8.text &&
                    Common::CbasGeneral::DecodeTextFile(bytes, "CP932") == asUtf8.text;
          } else {
            right = Common::CbasGeneral::DecodeTextFile(Platform::CodePage::Encode(list, page), page) == list;
          }
          ++tally.lists;
          if (!right && ++tally.wrong == 1) firstWrong = list.left(300);
        }
        Tally& sum = total[{static_cast<int>(script), band}];
        sum.lists += tally.lists;
        sum.wrong += tally.wrong;
        sum.undecidable += tally.undecidable;
        const int allowed = page.isEmpty() ? tally.lists * 2 / 100 : 0;
        EXPECT_LE(tally.wrong, allowed) << NameOf(script) << " lists of " << kBands[band].name
                                        << " runners read in the wrong encoding, the first:\n"
                                        << firstWrong.toStdString();
      }
    }
  });
  for (const auto& [cell, tally] : total)
    std::printf("%s %s: %d of %d read in the wrong encoding, %d undecidable\n", NameOf(kScripts[cell.first]),
                kBands[cell.second].name, tally.wrong, tally.lists, tally.undecidable);
}

// Short lists in a code page whose letters pair into whole UTF-8 characters
// that no one writes: half-width katakana scattered over Greek, Cyrillic and
// Latin, and Czech letters reading as a format character and as Latin letters
// that no name is written with.
TEST(TextFileChoice, CodePageLettersThatPairAsUtf8AreReadInTheirPage) {
  const struct {
    const char* page;
    const char16_t* list;
  } cases[] = {
      {"CP932", u"Nr;Name;Club\r\n101;\uFF8F\uFF79 \uFF91\uFF6B\uFF85\uFF75;OK Mkkvsdgs\r\n"
                u"102;\u3043 \uFF82\uFF7D\uFF71\uFF87\uFF76;OK Gkqradiv\r\n"
                u"103;\u3073\u3079\u3058 \u5563\u3065\u3043;\u306A\u3042OK\r\n"},
      {"CP1250", u"Nr;Name;Club\r\n101;Koqkhs Q\u0142hbj;OK Zgh\r\n102;Pfvvesf Ldj\u0160;OK Qdqw\r\n"
                 u"103;Uvu\u0158\u015Bsyd \u010C\u017De;OK Dvzozz\r\n"},
      // "\u010C\u0141" and "\u010C\u0105" pair as a Latin digraph and a phonetic letter.
      {"CP1250", u"Nr;Name;Club\r\n101;R\u010C\u0141zr Kqv;OK Xdf\r\n102;X\u010C\u0105 Pom;OK Zgh\r\n"
                 u"103;Lhd \u0161k;OK Prv\r\n"},
  };
  for (const auto& [page, list] : cases) {
    const QString text = QString::fromUtf16(list);
    EXPECT_EQ(Common::CbasGeneral::DecodeTextFile(Platform::CodePage::Encode(text, page), page), text) << page;
  }
}

// Letters of the Western pages that Unicode does not recommend for names,
// the ordinal indicators and the micro sign, are written all the same: a
// damaged UTF-8 list that holds them stays UTF-8.
TEST(TextFileChoice, DamagedUtf8WithOrdinalIndicatorsIsReadAsUtf8) {
  QByteArray bytes = QStringLiteral(u"N\u00BA;Nombre;Cat\r\n1;Jos\u00E9 P\u00E9rez;1\u00AA\r\n"
                                    u"2;Ana Lopez;2\u00AA\r\n3;Luis Gil;1\u00AA\r\n")
                         .toUtf8();
  bytes.remove(bytes.indexOf("P\xC3\xA9") + 2, 1);
  const QString asUtf8 = Platform::CodePage::ReadUtf8(bytes).text;
  ASSERT_TRUE(asUtf8.contains(QStringLiteral(u"P\uFFFDrez")));
  for (const char* page : {"CP1252", "CP1250", "CP932"})
    EXPECT_EQ(Common::CbasGeneral::DecodeTextFile(bytes, page), asUtf8) << page;
}

}  // namespace
