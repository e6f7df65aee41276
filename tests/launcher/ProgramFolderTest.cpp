/*
 * Checks that the build leaves the country table and the style package where the client library
 * looks for them. Each test points the program folder at the build's launcher folder, lets the
 * library do its work, and empties the setting again before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "client/journal/clsLocalNameData.h"
#include "client/system/LocalFolderSettings.h"
#include "client/system/clsClientSystem.h"
#include "common/basCommonFunctionSettings.h"
#include "support/TemporaryHome.h"

namespace OrvikMenu2 {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The build puts beside the program what the client library looks for there.
TEST(ProgramFolderTest, TheNameDatabaseFindsTheShippedCountryTableBesideTheProgram) {
  TemporaryHome home;
  const QString programFolder =
      qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/launcher");
  const QByteArray shipped =
      Bytes(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/resources/CountryId.txt"));
  // Bytes gives an empty array for a file it cannot open, so without this stop a missing source
  // and a missing copy would compare as equal.
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_EQ(Bytes(programFolder + QStringLiteral("/CountryId.txt")), shipped);

  Common::basCommonFunction::SetProgramFolder(programFolder);
  OrvikClient2::clsLocalNameData names;
  names.LoadCountryIdFile();
  // The setting belongs to no object here, so a folder left in it would reach the tests that run
  // after this one.
  Common::basCommonFunction::SetProgramFolder(QString());
  EXPECT_EQ(names.GetCountryId(QStringLiteral("Sweden")), QStringLiteral("SWE"));
  EXPECT_EQ(names.GetCountryName(QStringLiteral("NOR")), QStringLiteral("Norway"));
}

TEST(ProgramFolderTest, TheFirstRunUnpacksTheStylePackageBesideTheProgram) {
  TemporaryHome home;
  Common::basCommonFunction::SetProgramFolder(qEnvironmentVariable("ORVIK_BUILD_DIR") +
                                              QStringLiteral("/launcher"));
  OrvikClient2::clsClientSystem clientSystem;
  clientSystem.UnpackDefaultStyle();
  Common::basCommonFunction::SetProgramFolder(QString());
  const QString unpacked = OrvikClient2::LocalFolderSettings().DefaultStyleFolder();
  // Unpacking reports nothing to the test, so the files themselves are the proof.
  for (const char* style : {"PersonalResult.xml", "ResultList.xml", "StartList.xml"})
    EXPECT_TRUE(QFileInfo::exists(unpacked + u'/' + QLatin1String(style))) << style;
}

}  // namespace
}  // namespace OrvikMenu2
