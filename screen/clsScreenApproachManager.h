#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "screen/ScreenListPager.h"

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikScreen2 {

// The approaching page: runners past the last intermediate point of their
// class who have not finished, the latest first; in an event with relay
// classes the relay teams whose member on the course passed the leg's last
// point, the earliest first. Built afresh at every step.
class clsScreenApproachManager : public QObject {
  Q_OBJECT

 public:
  explicit clsScreenApproachManager(QObject* parent = nullptr);

  void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void Init(int aLineCount) { lineCount_ = aLineCount; }
  // Always a page of kind 7, with every qualifying line; the selection holds
  // class or relay-class ids, none or empty meaning all.
  ScreenPage NextContents(qint32 contentsType, const std::optional<QStringList>& selectedClassIds) const;

 signals:
  // A refresh brought a finish or an intermediate time.
  void StepPageRequested();

 private:
  void OnFinishRefreshEvent();
  void AddRunners(clsScreenContents& page, const std::optional<QStringList>& selectedClassIds) const;
  void AddRelayTeams(clsScreenContents& page,
                     const std::optional<QStringList>& selectedClassIds) const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QMetaObject::Connection refreshConnection_;
  int lineCount_ = 12;
};

}  // namespace OrvikScreen2
