#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "client/cards/clsCardManagerResult.h"

namespace OrvikClient2 {

class clsCardItem;
class clsCourseData;
class clsDataSystem;
class clsPhysicalCardData;
class clsRunnerData;

// The operation-log lines the card manager writes, stocked until FlashStock.
class CardOperationLog {
 public:
  virtual ~CardOperationLog() = default;
  virtual void AddChangeCourseLog(const clsRunnerData& runner, const clsCourseData& newCourse) = 0;
  virtual void AddCheckCardLog(const clsPhysicalCardData& card, const CardRunnerList& runners,
                               const QString& runnerCaption) = 0;
  // `runner` may be nullptr.
  virtual void AddReadCompetitorCardLog(const clsRunnerData* runner,
                                        const clsPhysicalCardData& card,
                                        const QString& checkResult) = 0;
  virtual void AddReadTestCardLog(const clsPhysicalCardData& card, const QString& memo) = 0;
  virtual void AddRemoveCardUserRelationLog(const clsCardItem& cardItem,
                                            const clsRunnerData& formerRunner) = 0;
  virtual void AddRemovePenacheckLog(const clsRunnerData& runner) = 0;
  virtual void FlashStock() = 0;
};

// What the card manager needs of its client system: the event's data, the
// operation log, the client's settings store, the link and this computer's
// name, and the window that settles a card left unattended. The client
// system gives one; tests use a small stand-in.
class CardManagerHost : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual clsDataSystem* DataSystemObject() const = 0;
  // nullptr while the client system has no operation log: no lines are written.
  virtual CardOperationLog* OperationLogObject() const = 0;
  // The client's settings store ("Orvik\2.0\Client").
  virtual QString SettingValue(const QString& category, const QString& item) const = 0;
  virtual void setSettingValue(const QString& category, const QString& item,
                               const QString& value) = 0;
  virtual bool IsConnected() const = 0;
  virtual QString ThisComputerName() const = 0;
  // Brings forward the card management window already showing the card, or
  // opens a new one over the main window. `mode` is "UNKNOWN", "UNDECIDED",
  // "CHANGE" or "OVERWRITE".
  virtual void ShowCardManagementDialog(std::shared_ptr<clsPhysicalCardData> card,
                                        const clsCardManagerResult& result, bool playSound,
                                        bool realTimeMode, const QString& mode) = 0;

 signals:
  // The node has connected.
  void Connected();
};

}  // namespace OrvikClient2
