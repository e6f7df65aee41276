#pragma once

#include <QString>
#include <array>

namespace OrvikClient2 {
class clsConfigData;
}

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The per-user choices of the late-entry form, kept in the section
// "EVENT_MANAGER" of the client settings: which optional fields it shows,
// how it tidies typed names, and the extra entry window's automatic
// numbering. A stored item is on only when its text is exactly "1".
class ExtraEntrySettings {
 public:
  enum Item {
    kCourse,
    kStartTime,
    kCardNumber,
    kRunnerName2,
    kClubName1,
    kClubName2,
    kAge,
    kSex,
    kMultiDay,
    kGroupMember,
    kCompetitorId,
    kNormalizeSpace,
    kNormalizeAlphabet,
    kItemCount
  };
  // The items the field settings window edits: the first eleven.
  static constexpr int kFieldItemCount = kCompetitorId + 1;

  // Every item at its default.
  ExtraEntrySettings();

  static QString ItemName(Item item);
  static QString DefaultText(Item item);
  static bool IsOn(const QString& stored) { return stored == QStringLiteral("1"); }

  // Every item as stored, its default where it is missing.
  static ExtraEntrySettings Read(const OrvikClient2::clsConfigData& store);
  // Writes the eleven field items in item order.
  void WriteFields(OrvikClient2::clsConfigData& store) const;

  bool On(Item item) const { return on_[item]; }
  void setOn(Item item, bool value) { on_[item] = value; }

  // The event manager's per-user store of the document; nullptr without one.
  static OrvikClient2::clsConfigData* StoreOf(const clsSingleEventManager* document);

  static bool AutoNumber(const OrvikClient2::clsConfigData& store);
  static void setAutoNumber(OrvikClient2::clsConfigData& store, bool value);

 private:
  std::array<bool, kItemCount> on_{};
};

}  // namespace OrvikEventManager2
