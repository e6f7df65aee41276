#pragma once

#include <QLocale>
#include <span>

// The Windows locales the design offers by their locale ids, each mapped to
// this platform: the locale of the same language, script and region, and
// the iconv name of the locale's ANSI code page.
namespace Platform::WindowsLocales {

struct Entry {
  // As the design lists it.
  const char* name;
  int lcid;
  // The platform's locale name; empty where the platform has no locale of
  // that region or sort order.
  const char* locale;
  // Empty for a locale written in Unicode alone, which has no ANSI page.
  const char* codePage;
};

// In the design's order; an id may stand under two names.
std::span<const Entry> Entries();
// The first entry of the id; nullptr when there is none.
const Entry* Find(int lcid);
// The first entry whose locale has the language, script and region of
// `locale`; nullptr when there is none.
const Entry* Find(const QLocale& locale);

}  // namespace Platform::WindowsLocales
