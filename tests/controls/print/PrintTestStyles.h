#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "client/journal/clsLocalSystem.h"
#include "client/styles/clsStyleData.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasCabinet.h"

namespace OrvikClientCtrl2::PrintTest {

// The style table of a client system as a user's machine has it: unless
// `delivered` is false, the delivered styles unpacked from the build's
// package into the default style folder; and the style files of
// `fixtureFolder` (relative to the source tree) in the user style folder.
// False when the package could not be unpacked or a file copied.
inline bool LoadTestStyles(OrvikClient2::clsClientSystem& clientSystem,
                           const QString& fixtureFolder = QString(), bool delivered = true) {
  OrvikClient2::clsStyleData& styles = *clientSystem.LocalSystemObject()->StyleDataObject();
  const QString package = qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/client/Style.cab");
  if (delivered && Common::CbasCabinet::ExtractCabinet(0, package, styles.DefaultStyleFolder(),
                                                       QStringLiteral("*.*"), QString()) !=
                       Common::CbasCabinet::kSuccess)
    return false;
  if (!fixtureFolder.isEmpty()) {
    const QDir source(qEnvironmentVariable("ORVIK_SOURCE_DIR") + QLatin1Char('/') + fixtureFolder);
    for (const QString& name : source.entryList(QDir::Files))
      if (!QFile::copy(source.filePath(name), styles.StyleFolder() + QLatin1Char('/') + name))
        return false;
  }
  styles.SearchStyles();
  return true;
}

// Where a test writes styles of its own before LoadTestStyles.
inline QString UserStyleFolder(OrvikClient2::clsClientSystem& clientSystem) {
  return clientSystem.LocalSystemObject()->StyleDataObject()->StyleFolder();
}

}  // namespace OrvikClientCtrl2::PrintTest
