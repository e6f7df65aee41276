/*
 * Checks the locale table in both directions, from an id or a QLocale to an entry, and the code
 * page that belongs to an id. The last test changes the system code page, which is shared state,
 * and sets it again before it ends.
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/RuntimeError.h"
#include "platform/WindowsLocales.h"

namespace Platform::WindowsLocales {
namespace {

TEST(WindowsLocales, EveryLocaleOfTheListHasAPageIconvKnowsAndALocaleOfItsOwn) {
  const std::span<const Entry> entries = Entries();
  ASSERT_EQ(entries.size(), 170u);
  EXPECT_STREQ(entries.front().name, "Albanian");
  EXPECT_STREQ(entries.back().name, "Zulu");
  for (const Entry& entry : entries) {
    const QByteArray page = CodePage::CodePageForLcid(entry.lcid);
    // Encoding one letter puts the page name to use, so an unusable page shows up as a throw.
    EXPECT_NO_THROW(CodePage::Encode(QStringLiteral("a"), page)) << entry.name;
    // An entry without a locale name has only its page checked.
    if (*entry.locale == '\0') continue;
    const QLocale locale(QString::fromLatin1(entry.locale));
    // QLocale falls back to C for a name it does not recognise.
    EXPECT_NE(locale.language(), QLocale::C) << entry.name;
    EXPECT_EQ(Find(locale)->lcid, entry.lcid) << entry.name << " finds itself by its locale";
  }
}

TEST(WindowsLocales, AnIdOrALocaleFindsTheFirstEntryOfIt) {
  const struct {
    int lcid;
    const char* name;
  } byId[] = {
      {1025, "Arabic"}, {1072, "Sesotho"}, {1033, "English U.S."}, {3098, "Serbian Cyrillic"}};
  for (const auto& c : byId) {
    ASSERT_NE(Find(c.lcid), nullptr) << c.lcid;
    EXPECT_STREQ(Find(c.lcid)->name, c.name);
  }
  EXPECT_EQ(Find(99), nullptr);

  // Language alone does not decide: the script separates sr_Latn_RS (2074) from sr_Cyrl_RS (3098),
  // and the territory zh_TW (1028) from zh_CN (2052).
  const struct {
    const char* locale;
    int lcid;
  } byLocale[] = {{"hr_HR", 1050}, {"sr_Latn_RS", 2074}, {"sr_Cyrl_RS", 3098}, {"es_ES", 3082},
                  {"en_US", 1033}, {"zh_TW", 1028},      {"zh_CN", 2052},      {"lv_LV", 1062}};
  for (const auto& c : byLocale) {
    const Entry* entry = Find(QLocale(QString::fromLatin1(c.locale)));
    ASSERT_NE(entry, nullptr) << c.locale;
    EXPECT_EQ(entry->lcid, c.lcid) << c.locale;
  }
  // No match gives null, here as for the id 99 above.
  EXPECT_EQ(Find(QLocale::c()), nullptr);
}

TEST(WindowsLocales, ALocaleConvertsInItsOwnAnsiPage) {
  const struct {
    int lcid;
    const char* page;
  } cases[] = {{1050, "CP1250"}, {1052, "CP1250"}, {1062, "CP1257"}, {1026, "CP1251"},
               {1071, "CP1251"}, {3076, "CP950"},  {1068, "CP1254"}, {1056, "CP1256"}};
  for (const auto& c : cases)
    EXPECT_EQ(CodePage::CodePageForLcid(c.lcid), QByteArray(c.page)) << c.lcid;
  // Armenian has no ANSI page: it draws in the system's.
  ASSERT_TRUE(CodePage::SetSystemCodePage("CP932"));
  // An EXPECT on purpose in effect: a mismatch does not leave the test, so the next line still
  // replaces CP932 for later tests.
  EXPECT_EQ(CodePage::CodePageForLcid(1067), QByteArray("CP932"));
  ASSERT_TRUE(CodePage::SetSystemCodePage("CP1252"));
}

}  // namespace
}  // namespace Platform::WindowsLocales
