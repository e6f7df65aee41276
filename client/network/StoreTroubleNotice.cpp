/*
 * Turns a trouble with a data file into one message for the operator. Both telling methods ask
 * IsNew first, which remembers the trouble together with the path, then fill the trouble's
 * resource text and hand it to the message queue.
 */
#include "client/network/StoreTroubleNotice.h"

#include <QLocale>

#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

// The switch has no default, so a compiler can warn when a new trouble has no case; kFileLost
// leaves it for the shared return below.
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
    case StoreTroubleNotice::Trouble::kFileLostNoRoom:
      return "RES_STORE_FILE_LOST_NO_ROOM";
    case StoreTroubleNotice::Trouble::kFileLost:
      break;
  }
  return "RES_STORE_FILE_LOST";
}

}  // namespace

// Asking already counts as telling: the pair is recorded here, before a message is shown. Paths
// are compared as written, letter case included, so two spellings of one file are told separately.
bool StoreTroubleNotice::IsNew(Trouble trouble, const QString& filePath) {
  if (told_.contains({static_cast<int>(trouble), filePath})) return false;
  told_.insert({static_cast<int>(trouble), filePath});
  return true;
}

void StoreTroubleNotice::Tell(Trouble trouble, const QString& filePath, const QString& detail) {
  if (!IsNew(trouble, filePath)) return;
  messages_.Show(Common::basCommonFunction::FormatResourceText(
      QString::fromLatin1(TextKey(trouble)), filePath, detail));
}

// Units step by 1024, with one decimal: 1572864 bytes read as "1.5 MB", the decimal sign following
// the system's locale.
QString StoreTroubleNotice::SizeText(qint64 bytes) {
  return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Shares its record with Tell, so whichever reports this trouble of the file first silences the
// other.
void StoreTroubleNotice::TellNoRoomToRestore(const QString& filePath, qint64 neededBytes,
                                             qint64 freeBytes) {
  if (!IsNew(Trouble::kFileLostNoRoom, filePath)) return;
  messages_.Show(Common::basCommonFunction::FormatResourceText(
      QString::fromLatin1(TextKey(Trouble::kFileLostNoRoom)), filePath, SizeText(neededBytes),
      SizeText(freeBytes)));
}

}  // namespace OrvikClient2
