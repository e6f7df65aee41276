#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "client/services/AutoPrintEventWatch.h"

namespace OrvikClient2 {
class AutoPrintJobQueue;
class clsClientSystem;
class clsStyleItem;
}  // namespace OrvikClient2

namespace OrvikForkRelay2 {

class clsForkRelayData;
struct clsForkRelayDataEvntItm;

// Prints a team's stage result board by itself each time the team
// completes one more stage, through a print style, optionally only for some
// classes and the first ranks. It shares the automatic printing's queue and
// 1.5 s timer: a refresh only queues, the timer prints one sheet per tick.
class clsForkRelayAutoPrint : public QObject {
  Q_OBJECT

 public:
  static inline const QString kStyleItem = QStringLiteral("AUTO_PRINT_FORK_RELAY_STAGE");

  explicit clsForkRelayAutoPrint(QObject* parent = nullptr);
  ~clsForkRelayAutoPrint() override;

  void SetForkRelayDataObject(clsForkRelayData* data);
  void SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  // The remembered style and the defaults; the service stays stopped.
  void LoadSettings();
  // Unloads the timer: nothing prints afterwards.
  void PrepareTerminate();

  bool StageResultBoardStartFlag() const { return started_; }
  void setStageResultBoardStartFlag(bool value);
  // The service's own copy.
  OrvikClient2::clsStyleItem* StageResultBoardStyleItem() const { return style_.get(); }
  const std::shared_ptr<OrvikClient2::clsStyleItem>& SharedStageResultBoardStyleItem() const {
    return style_;
  }
  // Keeps a copy and remembers its id in the client settings store.
  void setStageResultBoardStyleItem(const OrvikClient2::clsStyleItem* style);
  // None: every class; a list: only its classes (an empty one: none).
  const std::optional<QStringList>& StageResultBoardTargetClassTable() const { return classes_; }
  void setStageResultBoardTargetClassTable(std::optional<QStringList> classes) {
    classes_ = std::move(classes);
  }
  // 0: every team; otherwise only ranks 1 to this.
  int StageResultBoardTargetRank() const { return rankLimit_; }
  void setStageResultBoardTargetRank(int value) { rankLimit_ = value; }
  int StageResultBoardPaperNumber() const { return paperNumber_; }
  void setStageResultBoardPaperNumber(int value) { paperNumber_ = value; }

  qsizetype WaitingJobCount() const;

 signals:
  void StageResultBoardServiceStart();
  void StageResultBoardServiceStop();

 private:
  void OnRefreshed();
  void Check(const clsForkRelayDataEvntItm& item);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<clsForkRelayData> data_;
  std::unique_ptr<OrvikClient2::AutoPrintJobQueue> queue_;
  OrvikClient2::AutoPrintEventWatch eventWatch_;
  bool started_ = false;
  std::shared_ptr<OrvikClient2::clsStyleItem> style_;
  std::optional<QStringList> classes_;
  int rankLimit_ = 0;
  int paperNumber_ = 1;
};

}  // namespace OrvikForkRelay2
