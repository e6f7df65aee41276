#pragma once

#include <QString>
#include <QStringList>

#include "client/network/SyncChannels.h"

namespace OrvikForkRelay2 {

class clsForkRelayData;

// Reads the class and team files from their channel lines into the data set
// and appends every problem to its error list, naming the file and the line.
// A file breaking the rules loses only the offending lines or cells.
class ForkRelayTableLoader {
 public:
  // A stage's members are read as one digit each when paired.
  static constexpr int kMaxStageMembers = 9;
  static constexpr int kMaxColumns = 100;

  explicit ForkRelayTableLoader(clsForkRelayData& dataSet) : data_(dataSet) {}
  void LoadForkRelayClassData(const QStringList& lines);
  void LoadForkRelayTeamData(const QStringList& lines);

 private:
  void Report(const QString& key, const QString& value, const QString& file, int line);
  void ReportFile(const QString& key, const QString& file);
  // The header's column names, cut at the most the files may have.
  QStringList HeaderNames(const OrvikClient2::SyncChannels::Channel& channel, const QString& line,
                          int index);
  // False, with the message, when the file names the option column twice.
  bool AddOptionName(QStringList& names, const QString& written, const QString& file);

  clsForkRelayData& data_;
};

}  // namespace OrvikForkRelay2
