/*
 * Builds one process-wide environment on first use and turns raw input bytes into arrays, text,
 * lines or files. Lines are cut from what Text decodes, and Text starts from the copy Bytes makes.
 * The file helpers reach the scratch directory through the same static object, so they also
 * trigger the setup if Init has not run.
 */
#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "common/CbasGeneralFiles.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikFuzz {
namespace {

struct Process {
  Process() {
    // QApplication picks its platform plugin during construction, so this has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ORVIK_SOURCE_DIR"))
      qputenv("ORVIK_SOURCE_DIR", ORVIK_SOURCE_DIR_DEFAULT);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app = std::make_unique<QApplication>(argc, argv);
    home = std::make_unique<TemporaryHome>();
    texts = std::make_unique<InstalledTexts>();
  }
  // QApplication keeps referring to argc and argv, so both are members declared before app and
  // outlive it.
  int argc = 1;
  char name[6] = "fuzz";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  std::unique_ptr<TemporaryHome> home;
  std::unique_ptr<InstalledTexts> texts;
  QTemporaryDir scratch;
};

Process& TheProcess() {
  static Process process;
  return process;
}

}  // namespace

void Init() {
  TheProcess();
}

QByteArray Bytes(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// After the mark an odd last byte is dropped: 7 bytes give (7 - 2) / 2 = 2 code units.
QString Text(const uint8_t* data, size_t size) {
  const QByteArray bytes = Bytes(data, size);
  // Files written by the system itself are UTF-16LE with a byte-order mark.
  if (bytes.startsWith("\xFF\xFE"))
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
  return QString::fromUtf8(bytes);
}

QStringList Lines(const uint8_t* data, size_t size) {
  return Common::CbasGeneral::SplitTextLines(Text(data, size));
}

QString EmptyScratchFolder() {
  // Emptying only this subfolder keeps files written beside it, such as an archive about to be
  // extracted.
  QDir folder(TheProcess().scratch.path() + QStringLiteral("/files"));
  folder.removeRecursively();
  folder.mkpath(QStringLiteral("."));
  return folder.path();
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes) {
  const QString path = TheProcess().scratch.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
  return path;
}

}  // namespace OrvikFuzz
