#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "lapanalysis/LapAnalysisTestSupport.h"
#include "lapanalysis/files/clsFileControl.h"
#include "platform/CodePage.h"
#include "platform/ScriptedPrompt.h"

namespace TelvaneTest {

// A root with the shipped English texts, a folder for files and a scripted
// prompt, for the tests of the lap-file readers and writers.
class LapFileTest : public ::testing::Test {
 protected:
  LibraryFolder folder_;
  std::shared_ptr<Telvane2::clsTelvane2> root_ = Telvane2::clsTelvane2::Create();
  Telvane2::clsFileControl& files_ = root_->FileControl();
  QTemporaryDir out_;
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt scopedPrompt_{prompt_};

  QString Write(const QString& name, const QByteArray& bytes) const {
    const QString path = out_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
  }
  // Lines joined with CR LF, in the system code page.
  QString WriteLines(const QString& name, const QStringList& lines) const {
    return Write(name, Platform::CodePage::Encode(lines.join(QStringLiteral("\r\n")),
                                                  Platform::CodePage::SystemCodePage()));
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QString Text(const char* key) {
    return Telvane2::basTelvaneCommon::GetResourceText(QLatin1String(key));
  }
  Telvane2::clsLapData& Runner(const QString& className, int index) const {
    return *root_->ClassData(className)->LapData(index);
  }
  // The runner of that name in the class (loads sort runners by result, so
  // runners of equal results come in any order).
  Telvane2::clsLapData& Runner(const QString& className, const QString& name) const {
    const auto cls = root_->ClassData(className);
    for (int r = 1; cls && r <= cls->LapCount(); ++r)
      if (cls->LapData(r)->RunnerName == name) return *cls->LapData(r);
    ADD_FAILURE() << "no runner " << name.toStdString() << " in " << className.toStdString();
    static Telvane2::clsLapData none;
    return none;
  }
  // The laps of a runner in whole seconds (sentinels as they are).
  static QList<int> Laps(Telvane2::clsLapData& runner) {
    QList<int> laps;
    for (int leg = 1; leg <= runner.LegCount(); ++leg) {
      const double lap = runner.Lap(leg);
      laps << (lap <= 0 ? static_cast<int>(lap) : static_cast<int>(std::lround(lap * 86400)));
    }
    return laps;
  }
  static QString OpenError(const char* routine) {
    return Text("RES_MESSAGE_FILE_OPEN_ERROR") + QStringLiteral("\r\n") + QLatin1String(routine) +
           QStringLiteral("\r\n");
  }
};

}  // namespace TelvaneTest
