/*
 * Appends time-stamped trace lines to a log file named after the current day. WriteDebugLog does
 * the work: it takes the folder from DebugLogFolder, reads the clock, has LogLine build the text
 * and appends it. WriteEnvironmentLog passes through it once for each setting. No file handle or
 * state is kept between calls.
 */
#include "common/basCommonFunctionDebugLog.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include "common/basCommonFunctionSettings.h"
#include "platform/Clock.h"
#include "platform/SpecialFolders.h"

namespace Common::basCommonFunction {

namespace {

// The same number stands as kProgramVersion in basCommonFunctionResources.cpp; a new version
// changes both.
const QString kVersionText = QStringLiteral("Ver.2.29");

// At 01:02:03.456 the day is 3723456 ms old, which gives 372345 hundredths and the line "01:02:03,
// 03723.45, text".
QString LogLine(const QDateTime& now, const QString& text) {
  // Whole hundredths, so the last instant of a day never shows 86400.00.
  const int hundredths = now.time().msecsSinceStartOfDay() / 10;
  QLocale locale;  // the user's decimal separator, no digit grouping
  // A group separator would take up a place of the eight-character column.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString seconds = locale.toString(hundredths / 100.0, 'f', 2).rightJustified(8, '0');
  return now.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(", ") + seconds +
         QStringLiteral(", ") + text + QStringLiteral("\r\n");
}

}  // namespace

QString DebugLogFolder() {
  const QString documents = Platform::SpecialFolders::Documents();
  if (documents.isEmpty()) return QString();
  return documents + QStringLiteral("/Orvik2/Debug");
}

void WriteDebugLog(const QString& text) {
  const QString folder = DebugLogFolder();
  if (folder.isEmpty()) return;
  // The result is not checked: without the folder the open below fails and the line is dropped.
  QDir().mkpath(folder);
  // One reading of the clock names the file and stamps the line alike.
  const QDateTime now = Platform::Clock::Current().CurrentDateTime();
  QFile file(folder + QLatin1Char('/') + now.date().toString(QStringLiteral("yyyyMMdd")) +
             QStringLiteral(".log"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // The whole line goes out in one write; the file closes when `file` leaves scope.
  file.write(LogLine(now, text).toUtf8());
}

void WriteEnvironmentLog() {
  const auto trueFalse = [](bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
  };
  WriteDebugLog(QStringLiteral("AppBaseFolder=") + GetAppBaseFolder());
  WriteDebugLog(QStringLiteral("Version=") + kVersionText);
  WriteDebugLog(QStringLiteral("Language=") + GetLanguage());
  WriteDebugLog(QStringLiteral("Charset=") + QString::number(GetCharset()));
  WriteDebugLog(QStringLiteral("RTL=") + trueFalse(IsRightToLeft()));
  WriteDebugLog(QStringLiteral("FontName=") + GetFontName());
  WriteDebugLog(QStringLiteral("SystemLCID=") + QString::number(GetSystemLcid()));
  WriteDebugLog(QStringLiteral("UserLCID=") + QString::number(GetUserLcid()));
  WriteDebugLog(QStringLiteral("SpecifiedLcid=") + QString::number(GetSpecifiedLcid()));
}

}  // namespace Common::basCommonFunction
