#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "client/data/EventSettings.h"
#include "client/journal/ChangesEventSource.h"

namespace OrvikClient2 {

class clsManagerEvent;
class clsSyncData;

// The live settings of the event, read from the "EVENT" channel ("Event.dat",
// one "KEY = value" a line) whenever its lines arrive or are renewed. The
// only writer is Refresh, which replaces the whole channel on every node;
// each node then reads it again, so all nodes hold the same settings.
class clsEventData : public ChangesEventSource {
  Q_OBJECT

 public:
  explicit clsEventData(QObject* parent = nullptr);

  // Binds the channel; its initial and renewed lines are read from then on.
  void setEventSyncDataObject(clsSyncData* syncData);
  // Every setting back to its default.
  void Init();
  // Writes the edited settings to the channel: only settings that differ from
  // their defaults, the event id always and last. Nothing while offline. A
  // text holding a delimiter token or a line break raises InvalidArgument and
  // writes nothing.
  void Refresh(const clsManagerEvent& newEventData);
  bool IsOnline() const;

  QString EventName() const { return settings_.EventName1; }
  QString EventName1() const { return settings_.EventName1; }
  // With noBlankFlag, an empty second name gives the first.
  QString EventName2(bool noBlankFlag = false) const;
  double EventDate() const { return settings_.EventDate; }
  QString OfficialHomepage() const { return settings_.OfficialHomepage; }
  // The given export base name, else one derived from the first name, with
  // the two-digit year in front when the event has a date.
  QString FileName() const;
  QString TerrainName() const { return settings_.TerrainName; }
  // Empty without a date.
  QString EventDateToString(
      const QString& formatExpression = QStringLiteral("yyyy\\/mm\\/dd")) const;
  int32_t MilliSecOrder() const { return settings_.MilliSecOrder; }
  bool FormatDisqFlag() const { return settings_.FormatDisqFlag; }
  bool FormatMissPunchFlag() const { return settings_.FormatMissPunchFlag; }
  bool FormatScoreLateFlag() const { return settings_.FormatScoreLateFlag; }
  bool IgnoreLatePossibilityFlag() const { return settings_.IgnoreLatePossibilityFlag; }
  bool IgnoreRankFixAlertIncorrectFlag() const { return settings_.IgnoreRankFixAlertIncorrectFlag; }
  // Each text is empty while its flag is off.
  QString FormatDisqExpression() const;
  QString FormatMissPunchExpression() const;
  QString FormatScoreLateExpression() const;
  QString EventId() const override { return settings_.EventId; }
  // In memory only, until the channel is next read.
  void SetNewEventId(const QString& newEventId) { settings_.EventId = newEventId; }
  bool OvernightFlag() const { return settings_.OvernightFlag; }
  bool RoundedUpFlag() const { return settings_.RoundedUpFlag; }
  bool CheckGrossTimeOverFlag() const { return settings_.CheckGrossTimeOverFlag; }
  bool UseMsecForRank() const { return settings_.UseMsecForRank; }
  bool RankTimeOverLower() const { return settings_.RankTimeOverLower; }
  bool RankRestartTeamLower() const { return settings_.RankRestartTeamLower; }
  bool UseDnfResult() const { return settings_.UseDnfResult; }
  bool IgnoreMissPunch() const { return settings_.IgnoreMissPunch; }
  double LateStartAlert() const { return settings_.LateStartAlert; }
  double EarlyStartAlert() const { return settings_.EarlyStartAlert; }

 signals:
  // Raised after a renewal before RenewFinished and Refreshed: listeners
  // adopt the new settings on it, before RenewFinished lets the change
  // journal refresh.
  void RenewStarted();

 private:
  void OnGotInitData(const QStringList& initData);
  void OnRenewed(const QStringList& renewalData);
  void ParseEventLines(const QStringList& lines);
  void ApplySetting(const QString& key, const QString& value);
  static QStringList EventLines(const EventSettings& settings);

  // The record copies the stored export name, not the derived one, so that an
  // unchanged copy writes back exactly the settings it came from.
  friend class clsManagerEvent;

  QPointer<clsSyncData> syncData_;
  QList<QMetaObject::Connection> connections_;
  EventSettings settings_;
};

}  // namespace OrvikClient2
