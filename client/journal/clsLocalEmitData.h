#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "client/journal/clsLocalEmitItem.h"

namespace OrvikClient2 {

class clsLocalSystem;

// The log of the Emit cards read at this computer. It never travels: each
// run of a client system writes one file of its own, named by the moment
// the log was made, in the "Emit" folder of the local log folder. At start
// the day's earlier files can be read back, so that a desk knows the cards
// it read today and the start numbers it gave them.
//
// A line is the record name and its fields joined by ","; the card records
// are read back, the reading, raw-data and ECU records only written.
class clsLocalEmitData {
 public:
  // The check, test and competition cards of this run and of the day's
  // earlier files, in reading order.
  const QList<clsLocalEmitItem>& ItemList() const { return itemList_; }

  // Each Add writes one line (a write that fails raises FileError); the
  // three card records also join ItemList.
  void AddCheckCard(const QString& EventId, const clsEmitCardData& CardData);
  void AddTestCard(const QString& EventId, const clsEmitCardData& CardData);
  void AddCompetitionCard(const QString& EventId, const clsEmitCardData& CardData);
  // Also the card's user for CardUserObjectId, replacing an earlier one.
  void AddCompetitionCardUser(const QString& EventId, const QString& EmitCardObjectId,
                              qint32 StartNumber);
  void AddReadingLog(const QString& EventId, double ReadingTime, qint32 CardNumber);
  void AddReadFinishLog(const QString& EventId, double ReadFinishTime, qint32 CardNumber);
  void AddReadRawDataLog(const QString& aEventId, const clsEmitCardData& aCardData);
  void AddEcuRawDataLog(const QString& aEventId, double aLogTime, const QString& aLogMessage);
  // The runner object id of the start number given to the reading; empty
  // when none was given.
  QString CardUserObjectId(const QString& EventId, const QString& EmitCardObjectId) const;

  // For the local system: the log folder (made when missing) and this run's
  // file, named by the present moment.
  void Init(const clsLocalSystem& localSystem);
  // Reads back every file begun today, in the order they were begun. A
  // file that cannot be read is passed over with a line in the debug log.
  void LoadTodayLogs();

  QString LogFolder() const { return logFolder_; }
  QString CurrentLogFile() const { return currentLogFile_; }

 private:
  void AddCard(OrvikLocalEmitItemType type, const QString& eventId, const clsEmitCardData& card);
  void WriteLine(const QString& recordName, const QStringList& fields) const;
  void ReadLine(const QString& line);

  QString logFolder_;
  QString currentLogFile_;
  QList<clsLocalEmitItem> itemList_;
  // Start numbers by event id, tab and the reading's object id.
  QHash<QString, qint32> cardUsers_;
};

}  // namespace OrvikClient2
