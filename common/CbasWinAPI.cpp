/*
 * Answers operating-system requests by passing them to the Platform services, to Qt or to
 * /proc/cpuinfo, with registry values held in ini files. Nothing is cached here: a processor query
 * parses the file again and a registry call opens its own settings object, so the functions can be
 * called in any order. Documents are checked on disk before the launcher sees them, which lets
 * callers tell a missing file or folder from a launcher that failed.
 */
#include "common/CbasWinAPI.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QSysInfo>
#include <cmath>

#include "common/CbasGeneralFiles.h"
#include "platform/Clock.h"
#include "platform/SoundPlayer.h"
#include "platform/ProcessLauncher.h"
#include "platform/SpecialFolders.h"

namespace Common::CbasWinAPI {

namespace {

// The fields of the first processor in /proc/cpuinfo.
QHash<QString, QString> FirstProcessor() {
  QHash<QString, QString> fields;
  QFile file(QStringLiteral("/proc/cpuinfo"));
  // An unreadable file gives an empty table, which callers see as empty strings and zeros.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return fields;
  // Files under /proc report a size of zero, so the content is read in one go instead of looping
  // until the end of file.
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.trimmed().isEmpty()) {
      // A blank line ends a processor's block. Blank lines before the first field are skipped, and
      // the first one after it stops the scan.
      if (!fields.isEmpty()) break;
      continue;
    }
    // Only the first colon separates name from value; later colons stay in the value.
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    fields.insert(QString::fromUtf8(line.left(colon)).trimmed(),
                  QString::fromUtf8(line.mid(colon + 1)).trimmed());
  }
  return fields;
}

bool IsX86() {
  return QSysInfo::currentCpuArchitecture().startsWith(QLatin1String("x86")) ||
         QSysInfo::currentCpuArchitecture() == QLatin1String("i386");
}

QString RegistryFile(RootKey root) {
  const QString folder = root == RootKey::LocalMachine
                             ? Platform::SpecialFolders::SystemSettingsFolder()
                             : Platform::SpecialFolders::SettingsFolder();
  return folder + QStringLiteral("/Registry.ini");
}

QString SettingsKey(const QString& keyPath, const QString& valueName) {
  QString key = CbasGeneral::ToPlatformSeparators(keyPath);
  // QSettings separates groups with a slash, so no backslash may remain: "Software\App" with value
  // "Volume" becomes "Software/App/Volume".
  key.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return key + QLatin1Char('/') + valueName;
}

// The shell's verdict on a document before any program is asked to open it.
int CheckDocument(const QString& file) {
  const QString path = CbasGeneral::ToPlatformSeparators(file);
  // A directory is not a file here, so naming an existing one never yields success.
  if (QFileInfo(path).isFile()) return kShellSuccess;
  const QString folder = CbasGeneral::GetFolderPart(path);
  // An empty folder part counts as an existing folder, so the result is then file not found, not
  // path not found.
  return folder.isEmpty() || QFileInfo(folder).isDir() ? kShellFileNotFound : kShellPathNotFound;
}

}  // namespace

void PlaySoundFile(const QString& sound) {
  const QString path = Platform::SoundPlayer::LocalSoundFile(sound);
  if (!path.isEmpty()) Platform::SoundPlayer::Current().PlayFile(path);
}

void Beep(int beepType) { Platform::SoundPlayer::Current().Beep(beepType); }

void DefaultBeep() { Beep(Platform::SoundPlayer::kDefaultBeep); }

void WaitSeconds(float seconds) {
  // Widened to double before scaling: 1.25 seconds becomes 1250 milliseconds.
  Platform::Clock::Current().Sleep(std::llround(static_cast<double>(seconds) * 1000.0));
}

int GetMillisecondsOfDay() {
  // Starts again from 0 at midnight, so a difference taken across midnight is negative.
  return Platform::Clock::Current().CurrentDateTime().time().msecsSinceStartOfDay();
}

float GetTimeZoneHours() {
  // Division in floating point keeps part hours: an offset of 19800 seconds gives 5.5.
  return static_cast<float>(Platform::Clock::Current().CurrentDateTime().offsetFromUtc()) / 3600.0f;
}

QString GetProcessorName() {
  const QHash<QString, QString> cpu = FirstProcessor();
  QString name = cpu.value(QStringLiteral("vendor_id")) + QLatin1Char(' ') +
                 cpu.value(QStringLiteral("model name")) + QLatin1Char(' ');
  // The fraction is cut off, not rounded: "2399.998" gives 2399. A missing field reads as 0 and
  // leaves the clock out.
  const int megahertz = static_cast<int>(cpu.value(QStringLiteral("cpu MHz")).toDouble());
  if (megahertz != 0) name += QString::number(megahertz) + QStringLiteral("MHz");
  // Collapses runs of spaces inside the model name and removes the separators left by missing
  // fields.
  return name.simplified();
}

QString GetProcessorText() {
  return GetProcessorTextNT();
}

QString GetProcessorTextNT() {
  if (!IsX86()) return QString();
  const QHash<QString, QString> cpu = FirstProcessor();
  return QStringLiteral("x86 Family %1 Model %2 Stepping %3")
      .arg(cpu.value(QStringLiteral("cpu family")), cpu.value(QStringLiteral("model")),
           cpu.value(QStringLiteral("stepping")));
}

QString GetProcessorClassText() {
  if (!IsX86()) return QString();
  switch (FirstProcessor().value(QStringLiteral("cpu family")).toInt()) {
    case 3:
      return QStringLiteral("386");
    case 4:
      return QStringLiteral("486");
    case 5:
      return QStringLiteral("Pentium / MMX Pentium");
    case 6:
      return QStringLiteral("Pentium II / Pentium Pro / Cerelon");
    default:
      return QString();
  }
}

QString GetOSVersionText() {
  // Kernel version "6.1.0-18-amd64": major 6, minor 1, build 0.
  const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
  // Drops everything from the first hyphen, so "0-18-amd64" gives 0; a missing or non-numeric part
  // also counts as 0.
  auto number = [&](int index) {
    return index < parts.size() ? parts[index].section(QLatin1Char('-'), 0, 0).toInt() : 0;
  };
  // The arguments fill only the literal, before it is joined to the product name, so a percent
  // sign in that name is never taken as a placeholder.
  return QSysInfo::prettyProductName() + QStringLiteral(" (Version %1.%2 Build %3)")
                                             .arg(number(0))
                                             .arg(number(1), 2, 10, QLatin1Char('0'))
                                             .arg(number(2) & 0xFFFF);
}

QString GetTempFolder() {
  return CbasGeneral::AddPathSeparator(Platform::SpecialFolders::Temp());
}

QString GetSpecialFolder(qintptr /*owner*/, int folder) {
  switch (folder) {
    case kDesktopFolder:
      return Platform::SpecialFolders::Desktop();
    case kDocumentsFolder:
      return Platform::SpecialFolders::Documents();
    case kApplicationDataFolder:
      return Platform::SpecialFolders::ApplicationData();
    default:
      return QString();
  }
}

int ShellOpen(qintptr /*owner*/, const QString& file, const QString& /*workingFolder*/,
              const QString& /*parameters*/) {
  // The check's own code, 2 or 3, is returned unchanged; 4 is left for a launcher that reports
  // failure.
  if (const int check = CheckDocument(file); check != kShellSuccess) return check;
  return Platform::ProcessLauncher::Current().OpenDocument(CbasGeneral::ToPlatformSeparators(file))
             ? kShellSuccess
             : kShellFailed;
}

int ShellPrint(qintptr /*owner*/, const QString& file, const QString& /*workingFolder*/) {
  if (const int check = CheckDocument(file); check != kShellSuccess) return check;
  return Platform::ProcessLauncher::Current().PrintDocument(CbasGeneral::ToPlatformSeparators(file))
             ? kShellSuccess
             : kShellFailed;
}

void CreateRegistryKey(RootKey /*root*/, const QString& /*keyPath*/) {
  // A group of a settings file exists as soon as it holds a value.
}

void SetRegistryString(RootKey root, const QString& keyPath, const QString& valueName,
                       const QString& text) {
  QSettings settings(RegistryFile(root), QSettings::IniFormat);
  // The object's destructor writes the change out when the function returns, so no explicit sync
  // is needed.
  settings.setValue(SettingsKey(keyPath, valueName), text);
}

QString GetRegistryString(RootKey root, const QString& keyPath, const QString& valueName) {
  const QSettings settings(RegistryFile(root), QSettings::IniFormat);
  const QString text = settings.value(SettingsKey(keyPath, valueName)).toString();
  // The limit counts UTF-8 bytes, not characters, and a longer text is dropped whole, not cut: 341
  // kana take 1023 bytes and are returned, 342 take 1026 and give an empty text.
  return text.toUtf8().size() >= 1024 ? QString() : text;
}

int GetRegistryDword(RootKey root, const QString& keyPath, const QString& valueName) {
  const QSettings settings(RegistryFile(root), QSettings::IniFormat);
  // A value that does not read as a number also gives 0, so callers cannot tell it from a stored
  // 0.
  return settings.value(SettingsKey(keyPath, valueName)).toInt();
}

}  // namespace Common::CbasWinAPI
