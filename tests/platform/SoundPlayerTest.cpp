/*
 * Fills a temporary home with a sounds folder, two real files, a subfolder and a link, then checks
 * which stored values LocalSoundFile turns into a path. Each row pairs a value with the canonical
 * path expected, or with an empty string where nothing may be played.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/SoundPlayer.h"
#include "support/TemporaryHome.h"

namespace Platform {
namespace {

// A failed open ends only this helper, since ASSERT returns from the function it stands in; the
// calling test carries on.
void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A stored sound value is played only when it leads to a file of the user's
// sounds folder, whatever the value looks like.
TEST(SoundPlayerTest, OnlyFilesOfTheSoundsFolderArePlayed) {
  TemporaryHome home;
  const QString folder = SoundPlayer::SoundsFolder();
  // Has to run before mkpath, while a plain name has no folder to lead to.
  EXPECT_TRUE(SoundPlayer::LocalSoundFile(QStringLiteral("bell.wav")).isEmpty());  // no folder yet
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
  Touch(folder + QStringLiteral("/bell.wav"));
  Touch(folder + QStringLiteral("/sub/chime.wav"));
  Touch(home.Path() + QStringLiteral("/outside.wav"));
  // The link's name lies inside the folder but its target outside, so the "link.wav" row expects
  // nothing.
  ASSERT_TRUE(QFile::link(home.Path() + QStringLiteral("/outside.wav"),
                          folder + QStringLiteral("/link.wav")));
  // canonicalFilePath is empty for a missing file, so this must follow the Touch calls.
  const QString bell = QFileInfo(folder + QStringLiteral("/bell.wav")).canonicalFilePath();

  struct Case {
    QString value;
    QString played;
  };
  const Case cases[] = {
      {QStringLiteral("bell.wav"), bell},
      {QStringLiteral(" bell.wav "), bell},
      {folder + QStringLiteral("/bell.wav"), bell},
      {folder + QStringLiteral("\\sub\\..\\bell.wav"), bell},
      {QStringLiteral("sub/chime.wav"),
       QFileInfo(folder + QStringLiteral("/sub/chime.wav")).canonicalFilePath()},
      {home.Path() + QStringLiteral("/outside.wav"), QString()},
      {QStringLiteral("../../../outside.wav"), QString()},
      {QStringLiteral("link.wav"), QString()},
      {QStringLiteral("sub"), QString()},
      {QStringLiteral("missing.wav"), QString()},
      {QStringLiteral("EXCLAMATION"), QString()},
      {QString(), QString()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SoundPlayer::LocalSoundFile(c.value), c.played) << c.value.toStdString();
}

}  // namespace
}  // namespace Platform
