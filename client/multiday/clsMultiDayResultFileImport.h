#pragma once

#include <QString>

namespace OrvikClient2 {

class clsChangesData;
class clsMultiDayData;

// Brings the results of the other stages of the series into this stage from
// a multi-day document that another stage exported (this stage's own results
// come from its live data and are passed over). All or nothing: the file is
// read through the guarded reader and every result is checked before one
// record is made; then the results that differ from what the stage holds go
// to every node as one batch of "EVENT_RESULT" records. A refused file
// changes nothing and says why.
class clsMultiDayResultFileImport {
 public:
  struct Outcome {
    // The file was taken (also when it held nothing new).
    bool accepted = false;
    // Results sent to the journal.
    int changedCount = 0;
    // For the user: what was done, or why nothing was.
    QString message;
  };

  clsMultiDayResultFileImport(clsMultiDayData& multiDayData, clsChangesData& changesData)
      : multiDayData_(multiDayData), changesData_(changesData) {}

  Outcome ImportResultFile(const QString& aFilePath);

 private:
  clsMultiDayData& multiDayData_;
  clsChangesData& changesData_;
};

}  // namespace OrvikClient2
