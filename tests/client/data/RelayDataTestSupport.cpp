/*
 * Binds a relay data object to a main data harness and takes both through an initial load and
 * later batches. The relay tables' lines lie in two file objects behind the sync channels and have
 * to be set before Load. Load and Batch both end by clearing the flags, so Batch collects events
 * and flags while Refreshed is being raised.
 */
#include "RelayDataTestSupport.h"

#include <QDir>

#include "client/data/basTableFile.h"
#include "common/CclsSplit.h"

namespace OrvikClient2::Testing {

RelayDataHarness::RelayDataHarness() {
  classFile_.setDataName(QStringLiteral("RELAY-CLASS"));
  teamFile_.setDataName(QStringLiteral("RELAY-TEAM"));
  classChannel_.SetFileDataObject(&classFile_);
  teamChannel_.SetFileDataObject(&teamFile_);
  relay.SetEventDataObject(&main.eventData);
  relay.SetWarningDataObject(&main.warnings);
  relay.SetDataErrorWindow(&main.errorWindow);
  relay.SetMainDataObject(&main.main);
  relay.SetRelayClassSyncDataObject(&classChannel_);
  relay.SetRelayTeamSyncDataObject(&teamChannel_);
  relay.Init();
  main.main.SetRelayStartObject(&relay);
}

QString RelayDataHarness::Fixture(const QString& name) {
  return qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/relay/") + name;
}

void RelayDataHarness::SetRelayLines(const QStringList& classLines, const QStringList& teamLines) {
  classFile_.SetInitData(classLines);
  teamFile_.SetInitData(teamLines);
}

void RelayDataHarness::SetRelayFolder(const QString& folder) {
  const QDir dir(folder);
  auto lines = [&](const char* name) {
    // A file that cannot be read gives an empty table, so a wrong folder shows up as missing
    // classes and teams, not as an error here.
    return basTableFile::ReadTableFile(dir.filePath(QString::fromLatin1(name)))
        .value_or(QStringList());
  };
  SetRelayLines(lines("RelayClass.dat"), lines("RelayTeam.dat"));
}

void RelayDataHarness::Apply(const QStringList& recordBodies, bool initFlag) {
  for (const QString& body : recordBodies) {
    Common::CclsSplit line;
    // The key counts up over the harness's whole life, so no two records share one. The body is
    // appended after arg(), which leaves a "%1" inside it untouched.
    line.setExpression(
        QStringLiteral(","),
        QStringLiteral("2026/05/18 09:05:03,K%1,RELAY,").arg(++key_, 14, 10, QLatin1Char('0')) +
            body);
    relay.GotChangesData(line, initFlag);
  }
}

void RelayDataHarness::Load(const QString& mainFolder, const QStringList& initialRecords) {
  main.main.setInitializingFlag(true);
  main.LoadFolder(mainFolder);
  if (!main.main.ErrorExistsFlag()) relay.LoadInitData();
  // Comes after the relay tables, which give first runners their class's start.
  main.main.CheckStartTime();
  Apply(initialRecords, true);
  // Comes after the replay, so that each team's status takes the records into account.
  relay.CheckRelayTeams();
  main.main.setInitializingFlag(false);
  main.main.CheckRefreshEvent(true);
  relay.CheckRefreshEvent(true);
  main.main.ClearFlag();
  relay.ClearFlag();
}

QStringList RelayDataHarness::Batch(const QStringList& recordBodies) {
  Apply(recordBodies, false);
  QStringList seen;
  refreshedFlags.clear();
  const auto connection = QObject::connect(&relay, &clsRelayData::Refreshed, [&] {
    for (const auto& item : relay.DataEventList())
      seen << QString::number(item->EventType) + QLatin1Char(':') + item->ObjectId +
                  QLatin1Char(':') + item->BeforeValue;
    if (relay.RelayTeamAttributeSettingRefreshedFlag()) refreshedFlags << "attributes";
    if (relay.RelayRestartSettingRefreshedFlag()) refreshedFlags << "restart settings";
    if (relay.RelayRestartOperationRefreshedFlag()) refreshedFlags << "restart done";
  });
  main.main.CheckRefreshEvent(false);
  relay.CheckRefreshEvent(false);
  // The handler refers to the local list, so it must be gone before the function returns.
  QObject::disconnect(connection);
  main.main.ClearFlag();
  relay.ClearFlag();
  return seen;
}

}  // namespace OrvikClient2::Testing
