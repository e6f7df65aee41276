#pragma once

#include <QMarginsF>
#include <QString>
#include <array>

namespace OrvikClient2 {

// The browser's per-user page setup: header, footer and the four margins in
// inches, kept as texts in the user's registry settings. While a page is
// printed through the browser they are set to no header, no footer and
// margins of 10 mm; the values found before are written back afterwards.
class BrowserPageSetup {
 public:
  static constexpr int kValueCount = 6;
  using Values = std::array<QString, kValueCount>;

  // In the order header, footer, left, right, top, bottom; a missing value
  // reads as an empty text.
  static Values Read();
  static void Write(const Values& values);
  // The values of printing a generated page.
  static Values PrintingValues();
  // The stored margins in millimetres; a margin that is no number counts as 0.
  static QMarginsF MarginsMillimetres();
};

}  // namespace OrvikClient2
