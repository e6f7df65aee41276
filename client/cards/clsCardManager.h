#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "client/cards/CardManagerHost.h"
#include "client/cards/clsCardManagerResult.h"

namespace OrvikClient2 {

class clsCardData;
class clsChangesData;
class clsCourseData;
class clsEventData;
class clsMainData;
class clsPersonalData;
class clsPhysicalCardData;
class clsRunnerData;
struct clsCardReaderNotice;

// How a desk sounds one case of a handled card.
enum OrvikCardReaderSoundType {
  oestNoChange = 0,  // no sound; in the case choice the next case applies
  oestExclametion = 1,
  oestSystemError = 2,
  oestQuestion = 3,
  oestOther = 4,  // the case's sound file
};

// The one object of a client process that decides what becomes of a card
// read at a desk: a competitor's card, a check card or a test card. It finds
// the card's user and course, runs the course check of the card's system,
// works out the times the card gives and turns all of it into change records
// and operation-log lines; nothing changes until the records come back from
// the root and are replayed. A card it cannot settle is recorded as
// unattended and, where the caller allows, handed to the card management
// window. It also tells the operator by sound what became of each card, and
// sounds the notices of the other desks alike.
class clsCardManager : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSoundCaseCount = 5;

  explicit clsCardManager(QObject* parent = nullptr);
  ~clsCardManager() override;

  // Once, with the client system's services.
  void SetClientSystemObject(CardManagerHost* host);

  // `card` may be nullptr only with a start number (a multi-card runner's
  // card taken away: `removeCardNumber`). Errors of the called objects reach the caller.
  clsCardManagerResult ManageCompetitorCard(std::shared_ptr<clsPhysicalCardData> card,
                                            bool aSendCommand, bool aFlashCommand,
                                            bool aPlaySound, bool aShowDialog,
                                            bool aRealTimeMode, bool aUseAlreadyExpression,
                                            int32_t aStartNumber, int32_t aRemoveCardNumber);
  clsCardManagerResult ManageCheckCard(std::shared_ptr<clsPhysicalCardData> card,
                                       bool aSendCommand, bool aFlashCommand, bool aPlaySound);
  clsCardManagerResult ManageTestCard(std::shared_ptr<clsPhysicalCardData> card,
                                      bool aSendCommand, bool aFlashCommand, bool aPlaySound);
  // The operator abandoned the card: logged and kept unattended; the caller flushes.
  void CancelManageCompetitorCard(std::shared_ptr<clsPhysicalCardData> card);
  // Takes every card from the runner and clears the times they gave, and
  // flushes. False, with nothing stocked, for an unknown runner or one without
  // a registered card.
  bool RemoveCompetitorCardData(const QString& runnerObjectId);

  // The runners the card may belong to: the read's recorded user, else the
  // runners entered with its number; with a start number, that runner.
  CardRunnerList FindCompetitorCardUserList(const clsPhysicalCardData* card,
                                            int32_t aStartNumber = -1) const;
  // The one runner of the list whose start fits the card's time; nullptr when
  // none or several do.
  std::shared_ptr<clsRunnerData> FindCompetitorCardUser(const clsPhysicalCardData* card,
                                                        const CardRunnerList& list) const;
  // The course the card fits best, taken only from a clean check or one
  // with missing punches; nullptr when none fits or any course has no controls.
  std::shared_ptr<const clsCourseData> FindCourse(const clsPhysicalCardData* card) const;

  // Result sounds. A case outside 0 to 5 raises SubscriptOutOfRange.
  OrvikCardReaderSoundType SoundType(int caseValue) const;
  QString SoundFile(int caseValue) const;
  QString SoundTargetCardMemo() const { return soundTargetCardMemo_; }
  void SetSound(int caseValue, OrvikCardReaderSoundType newSoundType, const QString& newSoundFile,
                bool flashStock = true);
  void SetSoundTargetCardMemo(const QString& newValue, bool flashStock = true);
  void BeepByResult(const clsRunnerData* runner, const clsPhysicalCardData* card,
                    const QString& managedResult) const;
  void BeepByCase(int soundCase) const;
  // Plays a sound of that type, a file type playing `soundFile`; no change plays nothing.
  static void PlaySound(OrvikCardReaderSoundType soundType, const QString& soundFile);
  void BeepByCardReaderNotice(const clsCardReaderNotice& notice) const;

 signals:
  void CompetitorCardUserFound(const QString& aPhysicalCardObjectId,
                               const QString& aRunnerObjectId);
  void CompetitorCardManaged(const QString& aPhysicalCardObjectId, const QString& aManagedResult);

 private:
  struct CompetitorCase;

  // The result sound cases of a clean and of a faulty result.
  static constexpr int kNormalCase = 1;
  static constexpr int kErrorCase = 2;

  clsMainData& MainData() const;
  clsCardData& CardData() const;
  clsChangesData& Changes() const;
  CardOperationLog* OperationLog() const;
  clsPersonalData* PersonalData() const;
  std::shared_ptr<clsRunnerData> Runner(const QString& runnerId) const;
  std::shared_ptr<const clsCourseData> Course(const clsCourseData* course) const;
  void LoadEventFlags();
  void LoadSoundSettings();
  void SetUpSounds();
  int SoundCaseOfResult(const clsRunnerData* runner, const clsPhysicalCardData* card,
                        const QString& managedResult) const;
  void ManageUnattendedCard(CompetitorCase& work, clsCardManagerResult& result);
  void CheckCompetitorCard(CompetitorCase& work);
  void StockResolvedCard(CompetitorCase& work, const clsCardManagerResult& result);
  void WorkOutTimes(CompetitorCase& work) const;
  double ExclusionTime(const CompetitorCase& work) const;
  void SendCardReadingNotice(const clsPhysicalCardData& card, const clsCardManagerResult& result);
  void FlushChangesAndLog();

  QPointer<CardManagerHost> host_;
  QPointer<clsEventData> mEventData;
  bool overnightFlag_ = false;
  bool useDnfResult_ = false;
  bool ignoreMissPunch_ = false;
  std::array<OrvikCardReaderSoundType, kSoundCaseCount + 1> soundTypes_{};
  std::array<QString, kSoundCaseCount + 1> soundFiles_{};
  QString soundTargetCardMemo_ = QStringLiteral("*");
};

}  // namespace OrvikClient2
