#include "client/network/StoreTroubleNotice.h"

#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

const char* TextKey(StoreTroubleNotice::Trouble trouble) {
  switch (trouble) {
    case StoreTroubleNotice::Trouble::kNotStored:
      return "RES_STORE_NOT_SYNCED";
    case StoreTroubleNotice::Trouble::kNoRoom:
      return "RES_STORE_NO_ROOM";
    case StoreTroubleNotice::Trouble::kTornLineCut:
      return "RES_STORE_TORN_LINE_CUT";
    case StoreTroubleNotice::Trouble::kFileRestored:
      return "RES_STORE_FILE_RESTORED";
    case StoreTroubleNotice::Trouble::kRestoreFinished:
      return "RES_STORE_RESTORE_FINISHED";
    case StoreTroubleNotice::Trouble::kRestoreCutOff:
      return "RES_STORE_RESTORE_CUT_OFF";
    case StoreTroubleNotice::Trouble::kFileLost:
      break;
  }
  return "RES_STORE_FILE_LOST";
}

}  // namespace

void StoreTroubleNotice::Tell(Trouble trouble, const QString& filePath, const QString& detail) {
  if (told_.contains({static_cast<int>(trouble), filePath})) return;
  told_.insert({static_cast<int>(trouble), filePath});
  messages_.Show(Common::basCommonFunction::FormatResourceText(
      QString::fromLatin1(TextKey(trouble)), filePath, detail));
}

}  // namespace OrvikClient2
