#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/ChangesReceiver.h"
#include "client/base/clsCardItem.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardReaderNotice.h"
#include "client/entities/DataSystemLinks.h"
#include "client/entities/RunnerSearch.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class WarningDataLink;
class clsRunnerData;
struct clsLocalEmitItem;

// The registry of every card read at any desk of the network. Every node
// rebuilds it from the change journal's "CARD" records in the root's order,
// and nothing else writes to it, so all nodes hold the same registry: the
// competitor and test reads by identity and split by status, the check reads
// per card number, the card and start numbers checked at the start, the
// notices of reads made at the desks and the Emit units reported with a weak
// battery. After each batch it raises one event per changed table.
//
// Tables are handed out as they are; a load builds new ones, so a caller that
// holds a table from an earlier load keeps that load's contents.
class clsCardData : public QObject, public DataObjectLink, public ChangesReceiver {
  Q_OBJECT

 public:
  using CardItemTable = Platform::KeyedCollection<std::shared_ptr<clsCardItem>>;
  using NumberList = Platform::KeyedCollection<int32_t>;
  using NoticeList = Platform::KeyedCollection<std::shared_ptr<clsCardReaderNotice>>;

  static constexpr int32_t kEmitCardWarning = 3;

  explicit clsCardData(QObject* parent = nullptr);
  ~clsCardData() override;

  // Every competitor and test read, whatever its status now, in order of registration.
  std::shared_ptr<const CardItemTable> CardTable() const { return cardTable_; }
  // By the read's identity (letter case ignored) or by 1-based position in
  // CardTable; nullptr when there is none.
  std::shared_ptr<clsCardItem> CardItem(const QString& objectId) const;
  std::shared_ptr<clsCardItem> CardItem(int position) const;
  // The identity of the read that a journal line registers (a test,
  // unattended or attended read of data class "CARD"); empty for any other line.
  static QString RegisteredReadId(const Common::CclsSplit& lineData);
  std::shared_ptr<const NumberList> StartCardNumberList() const { return startCards_; }
  std::shared_ptr<const NumberList> StartRunnerNumberList() const { return startRunners_; }
  std::shared_ptr<const CardItemTable> TestCardTable() const { return testTable_; }
  std::shared_ptr<const CardItemTable> AttendedCardTable() const { return attendedTable_; }
  std::shared_ptr<const CardItemTable> UnattendedCardTable() const { return unattendedTable_; }
  // The check reads of the number in arrival order; nullptr when there is none.
  std::shared_ptr<const CardItemTable> CheckCardList(int32_t cardNumber) const;
  bool AttendedCardTableRefreshFlag() const { return attendedFlag_; }
  bool UnattendedCardTableRefreshFlag() const { return unattendedFlag_; }
  std::shared_ptr<const NoticeList> ReaderNoticeList() const { return notices_; }
  std::shared_ptr<const NumberList> BatteryShortCodeList() const { return batteryCodes_; }
  bool BatteryShortCodeConfirmed() const { return batteryConfirmed_; }

  // The card behind a card-like object, or nullptr when there is none or it
  // is not a valid card. A text beginning "CARD_" is a registered read's
  // identity; a runner gives its card in use.
  std::shared_ptr<clsPhysicalCardData> PhyisicalCardData(const QString& objectId) const;
  std::shared_ptr<clsPhysicalCardData> PhyisicalCardData(std::shared_ptr<clsCardItem> item) const;
  std::shared_ptr<clsPhysicalCardData> PhyisicalCardData(
      std::shared_ptr<clsEmitCardData> emitCard) const;
  std::shared_ptr<clsPhysicalCardData> PhyisicalCardData(
      std::shared_ptr<clsSICardData> siCard) const;
  std::shared_ptr<clsPhysicalCardData> PhyisicalCardData(const clsLocalEmitItem& item) const;
  std::shared_ptr<clsPhysicalCardData> PhyisicalCardData(const clsRunnerData& runner) const;

  // The reads as the runner search and lap data look them up.
  const CardItemSource* ItemSource() const { return &itemSource_; }

  // For the data system and the change journal.
  void SetWarningDataObject(WarningDataLink* warningData) { warningData_ = warningData; }
  void Init();
  void LoadInitData() override;
  ChangesReceiver* ChangesReceiverObject() override { return this; }
  void GotChangesData(const Common::CclsSplit& lineData, bool isInitData) override;
  void CheckRefreshEvent(bool isInitData) override;
  void ClearFlag() override;

 signals:
  void RefreshedCardTable();
  void RefreshedAttendedCardTable();
  void RefreshedUnattendedCardTable();
  void RefreshedTestCardTable();
  void RefreshedCheckCardList();
  void RefreshedStartCardList();
  void RefreshedBatteryShortUnit();
  void Refreshed();
  void Initialized();
  void GotCard(std::shared_ptr<clsCardItem> cardItem);
  void GotReaderNotice(std::shared_ptr<clsCardReaderNotice> notice);

 private:
  class ItemLookup : public CardItemSource {
   public:
    explicit ItemLookup(const clsCardData& owner) : owner_(owner) {}
    const clsCardItem* CardItem(const QString& objectId) const override {
      return owner_.CardItem(objectId).get();
    }

   private:
    const clsCardData& owner_;
  };

  void CreateTables();
  void SetAllFlags(bool value);
  void AddStartNumber(NumberList& list, const Common::CclsSplit& lineData);
  void RemoveStartNumber(NumberList& list, const Common::CclsSplit& lineData);
  void AddCheckRead(const Common::CclsSplit& lineData, bool isInitData);
  void RegisterRead(const Common::CclsSplit& lineData, OrvikCardStatus status, bool isInitData);
  void EditStatus(const Common::CclsSplit& lineData);
  void EditUser(const Common::CclsSplit& lineData);
  void AddReaderNotice(const Common::CclsSplit& lineData, bool isInitData);
  void CheckEmitCardWarnings(const clsCardItem& item, double sourceDate, const QString& sourceId);
  // The status table a read of that status stands in; nullptr for other statuses.
  CardItemTable* StatusTable(OrvikCardStatus status) const;
  void FlagStatusTable(OrvikCardStatus status);

  std::shared_ptr<CardItemTable> cardTable_;
  std::shared_ptr<CardItemTable> attendedTable_;
  std::shared_ptr<CardItemTable> unattendedTable_;
  std::shared_ptr<CardItemTable> testTable_;
  Platform::KeyedCollection<std::shared_ptr<CardItemTable>> checkLists_;
  std::shared_ptr<NumberList> startCards_;
  std::shared_ptr<NumberList> startRunners_;
  std::shared_ptr<NoticeList> notices_;
  std::shared_ptr<NumberList> batteryCodes_;
  bool batteryConfirmed_ = true;

  bool anyFlag_ = true;
  bool cardTableFlag_ = true;
  bool attendedFlag_ = true;
  bool unattendedFlag_ = true;
  bool testFlag_ = true;
  bool checkFlag_ = true;
  bool startFlag_ = true;

  WarningDataLink* warningData_ = nullptr;
  ItemLookup itemSource_{*this};
};

}  // namespace OrvikClient2
