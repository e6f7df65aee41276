// The program's settings file and language texts: the input holds the
// settings file, the language text file and an XML resource file, separated
// by zero bytes.
#include <QDir>
#include <exception>

#include "FuzzSupport.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"

using namespace Common::basCommonFunction;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QList<QByteArray> parts = OrvikFuzz::Bytes(data, size).split('\0');
  const QString folder = OrvikFuzz::EmptyScratchFolder();
  auto write = [&](int part, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(parts.value(part));
    return file.fileName();
  };
  write(0, QStringLiteral("Orvik2.ini"));
  SetProgramFolder(folder);
  ResetResourceTexts();
  try {
    LoadCommonSettings();
    write(1, QStringLiteral("resource-") + GetLanguage() + QStringLiteral(".txt"));
    write(1, QStringLiteral("resource-en.txt"));
    LoadResourceTexts();
    LoadXmlResourceFile(write(2, QStringLiteral("resource.xml")), true);
    GetResourceText(QStringLiteral("RES_CLIENT_TOTEN"));
    FormatResourceText(QStringLiteral("RES_CLIENT_WRONG_NUMBER"), QStringLiteral("1"));
    GetFontSize(2);
  } catch (const std::exception&) {
    // A refused file is an answer.
  }
  return 0;
}
