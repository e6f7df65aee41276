#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/DamagedLinesNotice.h"
#include "launcher/ChangesTransferFile.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikMenu2 {
namespace {

// A transfer file cut one byte into its last character: the lines are
// imported as read, and the user is told the line that held the damage.
TEST(ChangesTransferFileRead, ACutLastCharacterIsToldWithItsLine) {
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  QTemporaryDir folder;
  const QString path = folder.filePath(ChangesTransferFile::FileName(1, 2));
  const QString text = QStringLiteral("first\r\nsecond");
  QByteArray bytes("\xFF\xFE", 2);
  bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + 'x';
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  file.close();

  ASSERT_TRUE(ChangesTransferFile::Read(path).has_value());
  EXPECT_EQ(prompt.MessageTexts(), QStringList{Common::CbasGeneral::DamagedLinesNotice(path, {2})});
}

}  // namespace
}  // namespace OrvikMenu2
