#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "client/base/OrvikDataEventTypes.h"
#include "client/services/AutoPrintEventWatch.h"

namespace OrvikClient2 {

class AutoPrintJobQueue;
class ClientSystemHost;
class clsDataEventItem;
class clsMainData;
class clsRelayData;
class clsRunnerData;
class clsStyleItem;

enum OrvikResultBoardMode { orbmIndividual = 0, orbmRelay = 1 };

// Prints by itself, on this computer, as the event's data change: the
// personal result of a competitor whose card was read, the penalty-check
// report of one the card check disqualified, and up to five result boards
// (index 0 to 4) of individual or relay classes at the finish and the
// intermediate points. It reads the main data's data events after every
// refresh and queues a copy of the job's style per printout. The styles are
// kept in the client settings store; everything else lasts as long as the
// service. A result-board index outside 0 to 4 raises Platform::RuntimeError
// (SubscriptOutOfRange) and changes nothing.
class clsAutoPrintService : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBoardCount = 5;
  // The point a board's finish printouts stand for.
  static inline const QString kFinishPoint = QStringLiteral("FINISH_POINT");
  // The settings items of the styles (the board items take the index as one digit).
  static inline const QString kPersonalResultItem = QStringLiteral("AUTO_PRINT_PERSONAL_RESULT");
  static inline const QString kPenacheckReportItem = QStringLiteral("AUTO_PRINT_PENACHECK_REPORT");
  static inline const QString kIndividualBoardItem =
      QStringLiteral("AUTO_PRINT_RESULT_BOARD_INDIVIDUAL_");
  static inline const QString kRelayBoardItem = QStringLiteral("AUTO_PRINT_RESULT_BOARD_RELAY_");

  explicit clsAutoPrintService(QObject* parent = nullptr);
  ~clsAutoPrintService() override;

  // By the service host: binds the client system and its main, relay and
  // event data.
  void SetClientSystemObject(ClientSystemHost* clientSystem);
  // By the service host: reads the styles and sets every job to its start.
  void LoadSettings();
  // Unloads the timer at the end of the program; waiting jobs are dropped.
  void PrepareTerminate();

  bool ResultBoardStartFlag(int Index) const;
  void setResultBoardStartFlag(int Index, bool value);
  OrvikResultBoardMode ResultBoardMode(int Index) const;
  void setResultBoardMode(int Index, OrvikResultBoardMode value);
  clsStyleItem* ResultBoardIndividualStyleItem(int Index) const;
  void setResultBoardIndividualStyleItem(int Index, const clsStyleItem* style);
  // Class object ids; none for every class.
  std::optional<QStringList> ResultBoardIndividualTargetClassTable(int Index) const;
  void setResultBoardIndividualTargetClassTable(int Index, std::optional<QStringList> table);
  // Intermediate point ids, kFinishPoint for the finish; none for every point.
  std::optional<QStringList> ResultBoardIndividualTargetInterPointTable(int Index) const;
  void setResultBoardIndividualTargetInterPointTable(int Index, std::optional<QStringList> table);
  // The highest rank printed; 0 for no limit.
  int ResultBoardIndividualTargetRank(int Index) const;
  void setResultBoardIndividualTargetRank(int Index, int value);
  int ResultBoardIndividualPaperNumber(int Index) const;
  void setResultBoardIndividualPaperNumber(int Index, int value);
  clsStyleItem* ResultBoardRelayStyleItem(int Index) const;
  void setResultBoardRelayStyleItem(int Index, const clsStyleItem* style);
  std::optional<QStringList> ResultBoardRelayTargetClassTable(int Index) const;
  void setResultBoardRelayTargetClassTable(int Index, std::optional<QStringList> table);
  std::optional<QStringList> ResultBoardRelayTargetInterPointTable(int Index) const;
  void setResultBoardRelayTargetInterPointTable(int Index, std::optional<QStringList> table);
  int ResultBoardRelayTargetRank(int Index) const;
  void setResultBoardRelayTargetRank(int Index, int value);
  int ResultBoardRelayPaperNumber(int Index) const;
  void setResultBoardRelayPaperNumber(int Index, int value);

  bool PenacheckReportStartFlag() const { return penacheck_.started; }
  void setPenacheckReportStartFlag(bool value);
  clsStyleItem* PenacheckReportStyleItem() const { return penacheck_.style.get(); }
  void setPenacheckReportStyleItem(const clsStyleItem* style);
  int PenacheckReportPaperNumber() const { return penacheck_.paperNumber; }
  void setPenacheckReportPaperNumber(int value) { penacheck_.paperNumber = value; }
  QString PenacheckReportComputerName() const { return penacheck_.computerNames; }
  void setPenacheckReportComputerName(const QString& value) { penacheck_.computerNames = value; }

  bool PersonalResultStartFlag() const { return personal_.started; }
  void setPersonalResultStartFlag(bool value);
  clsStyleItem* PersonalResultStyleItem() const { return personal_.style.get(); }
  void setPersonalResultStyleItem(const clsStyleItem* style);
  int PersonalResultPaperNumber() const { return personal_.paperNumber; }
  void setPersonalResultPaperNumber(int value) { personal_.paperNumber = value; }
  OrvikDataEventType PersonalResultCatchEvent() const { return personalCatchEvent_; }
  void setPersonalResultCatchEvent(OrvikDataEventType value) { personalCatchEvent_ = value; }
  QString PersonalResultComputerName() const { return personal_.computerNames; }
  void setPersonalResultComputerName(const QString& value) { personal_.computerNames = value; }

  // The jobs waiting and whether the timer runs, for the windows that show them.
  qsizetype WaitingJobCount() const;
  bool TimerEnabled() const;

 signals:
  void PersonalResultServiceStart();
  void PersonalResultServiceStop();
  void ResultBoardServiceStart(int Index);
  void ResultBoardServiceStop(int Index);
  void PenacheckReportServiceStart();
  void PenacheckReportServiceStop();

 private:
  // A printout made for one runner: personal result or penalty-check report.
  struct RunnerJob {
    bool started = false;
    std::shared_ptr<clsStyleItem> style;
    int paperNumber = 1;
    QString computerNames;
  };
  // One kind (individual or relay) of a board's settings.
  struct BoardJob {
    std::shared_ptr<clsStyleItem> style;
    std::optional<QStringList> classTable;
    std::optional<QStringList> pointTable;
    int targetRank = 0;
    int paperNumber = 1;
  };
  struct Board {
    bool started = false;
    OrvikResultBoardMode mode = orbmIndividual;
    BoardJob individual;
    BoardJob relay;
  };

  Board& BoardAt(int Index);
  const Board& BoardAt(int Index) const;
  void SetStyle(std::shared_ptr<clsStyleItem>& held, const QString& item,
                const clsStyleItem* style);

  void OnMainDataRefreshed();
  void OnRelayDataRefreshed();
  void CheckPersonalResult(const clsDataEventItem& item);
  void CheckPenacheckReport(const clsDataEventItem& item);
  void CheckIndividualResultBoard(const clsDataEventItem& item);
  void CheckRelayResultBoard(const clsDataEventItem& item);
  // Queues `copies` copies of a style (from `copyOf`), tracing each, then
  // lets the oldest job go.
  void Queue(const std::function<std::shared_ptr<clsStyleItem>()>& copyOf, const QString& runnerId,
             int copies, const QString& traceText);
  static bool TakesPart(const Board& board, OrvikResultBoardMode mode);
  bool AnyBoardTakesPart(OrvikResultBoardMode mode) const;
  // Queues a copy aimed at the point for every board of the mode that takes
  // part and whose class (none: the runner has none), rank and point filters
  // pass, board 0 first.
  void QueueBoards(OrvikResultBoardMode mode, const QString& runnerId, const QString* classId,
                   int rank, const QString& pointId);
  void Trace(const QString& text) const;

  QPointer<ClientSystemHost> clientSystem_;
  QPointer<clsMainData> mainData_;
  QPointer<clsRelayData> relayData_;
  std::unique_ptr<AutoPrintJobQueue> queue_;
  AutoPrintEventWatch eventWatch_;
  RunnerJob personal_;
  OrvikDataEventType personalCatchEvent_ = odetGotRunnerCardData;
  RunnerJob penacheck_;
  std::array<Board, kBoardCount> boards_;
};

}  // namespace OrvikClient2
