/*
 * Makes random runners' lists from a table of languages, and breaks their UTF-8 in a few places. A
 * list is put together line by line from names, and names from single letters of the language's
 * row, which can be held to those its code page writes. Lists and damage draw from one generator,
 * passed by reference to the damaging function, so a draw added, dropped or moved changes what the
 * same seed gives from there on.
 */
#include "support/NameLists.h"

#include <QList>
#include <array>

#include "platform/CodePage.h"

namespace TestSupport {

namespace {

using Writing = ListLanguage::Writing;

// Letters are drawn by position, so one listed twice comes twice as often, as 郎 does here, and a
// name freely mixes both kana and kanji.
constexpr char16_t kJapanese[] =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわん"
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    u"田中山本佐藤鈴木高橋渡辺伊小林加吉松井上清水森池野川原石村太郎花子美和健一郎大翔陽菜結愛";
constexpr char16_t kChinese[] =
    u"王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏"
    u"吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦方白邹孟熊秦邱江尹薛段雷侯龙史陶黎贺顾毛郝龚邵万钱严武"
    u"戴莫孔向汤伟芳娜敏静丽强磊军洋勇艳杰娟涛明超秀霞平刚桂英华玉兰";
constexpr char16_t kKorean[] =
    u"김이박최정강조윤장임한오서신권황안송류전홍고문양손배백허유남심노하곽성차주우구민진지엄채원천"
    u"방"
    u"공현함변염여추도소석선설마길연위표명기반왕금옥육인맹제모탁국어은편용준호수영혜아";

// Each row needs at least one letter, and one its code page holds, or a draw held to the page
// never ends. Sami, for one, keeps á, š and ž under CP1252 but not ŋ or ŧ. The array takes its
// size from the rows.
const std::array kLanguages = std::to_array<ListLanguage>({
    {"Polish", 1045, "CP1250", u"ąćęłńóśźż", Writing::LatinLetters},
    {"Czech", 1029, "CP1250", u"áčďéěíňóřšťúůýž", Writing::LatinLetters},
    {"Slovak", 1051, "CP1250", u"áäčďéíĺľňóôŕšťúýž", Writing::LatinLetters},
    {"Hungarian", 1038, "CP1250", u"áéíóöőúüű", Writing::LatinLetters},
    // Written with the comma below in UTF-8, the cedilla in the page.
    {"Romanian", 1048, "CP1250", u"ăâîșțşţ", Writing::LatinLetters},
    {"Turkish", 1055, "CP1254", u"çğıöşü", Writing::LatinLetters},
    {"Vietnamese", 1066, "CP1258", u"àáảãạăằắẳẵặâầấẩẫậđèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ",
     Writing::LatinLetters},
    {"Icelandic", 1039, "CP1252", u"áðéíóúýþæö", Writing::LatinLetters},
    {"Lithuanian", 1063, "CP1257", u"ąčęėįšųūž", Writing::LatinLetters},
    {"Latvian", 1062, "CP1257", u"āčēģīķļņšūž", Writing::LatinLetters},
    {"Estonian", 1061, "CP1257", u"äõöüšž", Writing::LatinLetters},
    {"Sami", 1083, "CP1252", u"áčđŋšŧž", Writing::LatinLetters},
    {"Croatian", 1050, "CP1250", u"čćđšž", Writing::LatinLetters},
    {"German", 1031, "CP1252", u"äöüß", Writing::LatinLetters},
    {"French", 1036, "CP1252", u"àâæçéèêëîïôœùûüÿ", Writing::LatinLetters},
    {"Swedish", 1053, "CP1252", u"åäö", Writing::LatinLetters},
    {"Norwegian", 1044, "CP1252", u"æøå", Writing::LatinLetters},
    {"Danish", 1030, "CP1252", u"æøå", Writing::LatinLetters},
    {"Finnish", 1035, "CP1252", u"äöå", Writing::LatinLetters},
    {"Greek", 1032, "CP1253", u"αβγδεζηθικλμνξοπρστυφχψωάέήίόύώ", Writing::Alphabet},
    {"Russian", 1049, "CP1251", u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", Writing::Alphabet},
    {"Ukrainian", 1058, "CP1251", u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя", Writing::Alphabet},
    {"Japanese", 1041, "CP932", kJapanese, Writing::Ideographs},
    {"Chinese", 2052, "CP936", kChinese, Writing::Ideographs},
    {"Korean", 1042, "CP949", kKorean, Writing::Ideographs},
});

// Meant for lead bytes only: 0xC3 gives 2, 0xE3 gives 3, and an ASCII byte would give 2 as well.
int SequenceLength(uchar lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// A lead byte whose continuation bytes all follow.
bool LeadsWhole(const QByteArray& bytes, qsizetype at) {
  // Leads have both top bits set; this passes over ASCII and continuation bytes (10xxxxxx).
  if ((static_cast<uchar>(bytes[at]) & 0xC0) != 0xC0) return false;
  const int length = SequenceLength(static_cast<uchar>(bytes[at]));
  // Must come before the loop, which reads up to the last byte of the sequence.
  if (at + length > bytes.size()) return false;
  for (int k = 1; k < length; ++k)
    if ((static_cast<uchar>(bytes[at + k]) & 0xC0) != 0x80) return false;
  return true;
}

}  // namespace

// The span points into a table that lives as long as the program, so callers may keep it.
std::span<const ListLanguage> ListLanguages() {
  return kLanguages;
}

QByteArray DamagedUtf8(const QString& text, std::mt19937& random) {
  const auto Between = [&random](int first, int last) {
    return std::uniform_int_distribution<int>(first, last)(random);
  };
  QByteArray bytes = text.toUtf8();
  const int places = Between(1, 3);
  for (int p = 0; p < places; ++p) {
    // Gathered anew for each place, because the damage before it shifted the offsets and may have
    // broken a character.
    QList<qsizetype> leads;
    for (qsizetype i = 0; i < bytes.size(); ++i)
      if (LeadsWhole(bytes, i)) leads << i;
    const int kind = Between(0, 3);
    // Text of pure ASCII has no lead to damage, so it gets stray bytes whatever the kind.
    if (kind == 3 || leads.isEmpty()) {
      // The header List writes is 14 bytes long, so the stray byte falls behind it, at the very
      // end at the latest. The text must therefore have at least 14 bytes, as a distribution needs
      // first <= last.
      bytes.insert(Between(14, static_cast<int>(bytes.size())), static_cast<char>(Between(0x80, 0xFF)));
      continue;
    }
    const qsizetype at = leads[Between(0, static_cast<int>(leads.size()) - 1)];
    const int length = SequenceLength(static_cast<uchar>(bytes[at]));
    // Takes out one continuation byte: of E3 81 82 either 81 or 82, of C3 A4 always A4, which
    // leaves the lead alone.
    if (kind == 0)
      bytes.remove(at + 1 + Between(0, length - 2), 1);  // cut short inside or at its end
    else if (kind == 1)
      bytes.remove(at, 1);  // the lead lost, its continuation bytes left
    else
      bytes.replace(at, length, QByteArray(1, static_cast<char>(Between(0xC0, 0xFF))));  // a Latin-1 letter
  }
  return bytes;
}

QString NameListMaker::List(const ListLanguage& language, int runners, bool heldByPage) {
  QString text = QStringLiteral("Nr;Name;Club\r\n");
  for (int r = 1; r <= runners; ++r) {
    // Two in three clubs of an ideographic list are two letters and "OK", without a space; the
    // others follow the pattern of all other languages.
    const QString club = language.writing == Writing::Ideographs && !OneIn(3)
                             ? Letter(language, heldByPage) + Letter(language, heldByPage) + QStringLiteral("OK")
                             : QStringLiteral("OK ") + Name(language, true, heldByPage);
    text += QStringLiteral("%1;%2 %3;%4\r\n")
                .arg(100 + r)
                .arg(Name(language, true, heldByPage), Name(language, false, heldByPage), club);
  }
  return text;
}

QString NameListMaker::Letter(const ListLanguage& language, bool heldByPage) {
  const QString letters = QString::fromUtf16(language.letters);
  // Draws again until a letter survives the trip to the page and back. The result is compared in
  // composed form, so the table's letters must be composed too.
  for (;;) {
    // Picks one UTF-16 unit, so the table can hold no letter that needs a surrogate pair.
    const QString letter = letters.at(Between(0, static_cast<int>(letters.size()) - 1));
    // A page may write a letter as its base and a mark (CP1258).
    if (!heldByPage ||
        Platform::CodePage::Decode(Platform::CodePage::Encode(letter, language.codePage), language.codePage)
                .normalized(QString::NormalizationForm_C) == letter)
      return letter;
  }
}

QString NameListMaker::AsciiWord() {
  QString word(QChar(Between('A', 'Z')));
  for (int i = Between(2, 7); i > 0; --i) word += QChar(Between('a', 'z'));
  return word;
}

// Latin names hold a letter beyond ASCII or two among ASCII ones, as half
// the family names and a quarter of the given names and clubs do, so that
// a small list may hold a single one; a family name is in capitals now and
// then. The names of
// other alphabets are written in them whole, and so are those of ideographs.
QString NameListMaker::Name(const ListLanguage& language, bool given, bool heldByPage) {
  QString name;
  switch (language.writing) {
    case Writing::Ideographs:
      for (int i = Between(given ? 1 : 2, 3); i > 0; --i) name += Letter(language, heldByPage);
      return name;
    case Writing::Alphabet:
      for (int i = Between(3, 9); i > 0; --i) name += Letter(language, heldByPage);
      // Safe to index, as at least three letters were drawn.
      name[0] = name[0].toUpper();
      return name;
    case Writing::LatinLetters:
      name = AsciiWord();
      if (given ? !OneIn(4) : OneIn(2)) return name;
      for (int i = Between(1, 2); i > 0; --i) {
        // Drawn from the current size, which can grow: ß in capitals is SS. The second round may
        // hit the same place and leave one such letter.
        const int at = Between(0, static_cast<int>(name.size()) - 1);
        const QString letter = Letter(language, heldByPage);
        name.replace(at, 1, at == 0 ? letter.toUpper() : letter);
      }
      return !given && OneIn(5) ? name.toUpper() : name;
  }
  // Reached only by a value outside the enumerators.
  return name;
}

}  // namespace TestSupport
