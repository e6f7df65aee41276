/*
 * Reads and writes six texts under one registry key of the current user, the array position tying
 * each value to its name. Nothing is remembered here: a caller that prints must keep the result of
 * Read and pass it to Write afterwards.
 */
#include "client/services/BrowserPageSetup.h"

#include "common/CbasWinAPI.h"

namespace OrvikClient2 {

namespace {

const QString kKeyPath = QStringLiteral("Software\\Microsoft\\Internet Explorer\\PageSetup");
// MarginsMillimetres picks margins by fixed index, so this order must stay in step with it and
// with PrintingValues.
const std::array<QString, BrowserPageSetup::kValueCount> kValueNames = {
    QStringLiteral("header"),      QStringLiteral("footer"),     QStringLiteral("margin_left"),
    QStringLiteral("margin_right"), QStringLiteral("margin_top"), QStringLiteral("margin_bottom")};
constexpr double kMillimetresPerInch = 25.4;

// The number needs a decimal point whatever the locale: "0.75" gives 19.05, while "0,75", a
// negative number or an empty text gives 0.
double MarginMillimetres(const QString& inches) {
  bool ok = false;
  const double value = inches.trimmed().toDouble(&ok);
  return ok && value > 0 ? value * kMillimetresPerInch : 0.0;
}

}  // namespace

BrowserPageSetup::Values BrowserPageSetup::Read() {
  Values values;
  for (int i = 0; i < kValueCount; ++i)
    values[i] = Common::CbasWinAPI::GetRegistryString(Common::CbasWinAPI::RootKey::CurrentUser,
                                                      kKeyPath, kValueNames[i]);
  return values;
}

void BrowserPageSetup::Write(const Values& values) {
  for (int i = 0; i < kValueCount; ++i)
    Common::CbasWinAPI::SetRegistryString(Common::CbasWinAPI::RootKey::CurrentUser, kKeyPath,
                                          kValueNames[i], values[i]);
}

BrowserPageSetup::Values BrowserPageSetup::PrintingValues() {
  const QString tenMillimetres = QStringLiteral("0.39370");
  return {QString(), QString(), tenMillimetres, tenMillimetres, tenMillimetres, tenMillimetres};
}

QMarginsF BrowserPageSetup::MarginsMillimetres() {
  const Values values = Read();
  // QMarginsF takes left, top, right, bottom, hence the indexes 2, 4, 3, 5.
  return QMarginsF(MarginMillimetres(values[2]), MarginMillimetres(values[4]),
                   MarginMillimetres(values[3]), MarginMillimetres(values[5]));
}

}  // namespace OrvikClient2
