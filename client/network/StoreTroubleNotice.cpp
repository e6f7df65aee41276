#include "client/network/StoreTroubleNotice.h"

#include <QMetaObject>

#include "common/basCommonFunctionResources.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

const char* TextKey(StoreTroubleNotice::Trouble trouble) {
  switch (trouble) {
    case StoreTroubleNotice::Trouble::kNotStored:
      return "RES_STORE_NOT_SYNCED";
    case StoreTroubleNotice::Trouble::kFileRestored:
      return "RES_STORE_FILE_RESTORED";
    case StoreTroubleNotice::Trouble::kFileLost:
      break;
  }
  return "RES_STORE_FILE_LOST";
}

}  // namespace

void StoreTroubleNotice::Tell(Trouble trouble, const QString& filePath, const QString& detail) {
  if (told_.contains({static_cast<int>(trouble), filePath})) return;
  told_.insert({static_cast<int>(trouble), filePath});
  waiting_.append(Common::basCommonFunction::FormatResourceText(
      QString::fromLatin1(TextKey(trouble)), filePath, detail));
  if (showing_) return;
  showing_ = true;
  QMetaObject::invokeMethod(this, &StoreTroubleNotice::ShowNext, Qt::QueuedConnection);
}

void StoreTroubleNotice::ShowNext() {
  // Told while one is open, a notice waits for it to close.
  while (!waiting_.isEmpty()) {
    const QString text = waiting_.takeFirst();
    Platform::Prompt::Current().ShowMessage({text, QStringLiteral("Orvik 2"),
                                             Platform::Prompt::Buttons::Ok,
                                             Platform::Prompt::Icon::Exclamation, 1});
  }
  showing_ = false;
}

}  // namespace OrvikClient2
