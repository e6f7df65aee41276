/*
 * Holds the on/off choices of the late-entry form and moves them between memory and the
 * configuration store. Each choice is stored as the text 1 or 0 under a name from one table, which
 * also gives its default. The automatic numbering choice stands apart: it is read and written
 * directly in the store and is not held in the object.
 */
#include "eventmanager/entries/ExtraEntrySettings.h"

#include "client/network/clsConfigData.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"

namespace OrvikEventManager2 {

namespace {

const QString kSettingsCategory = QStringLiteral("EVENT_MANAGER");
const QString kAutoNumberItem = QStringLiteral("EXTRA_ENTRY_AUTO_NUMBER");

struct ItemText {
  const char* name;
  const char* defaultText;
};

// The rows are found by the Item value as index, so their order must match that enum; a row out of
// place would read and write another item's setting.
constexpr std::array<ItemText, ExtraEntrySettings::kItemCount> kItems = {{
    {"EXTRA_ENTRY_COURSE", "0"},
    {"EXTRA_ENTRY_START_TIME", "0"},
    {"EXTRA_ENTRY_CARD_NUMBER", "1"},
    {"EXTRA_ENTRY_RUNNER_NAME_2", "0"},
    {"EXTRA_ENTRY_CLUB_NAME_1", "1"},
    {"EXTRA_ENTRY_CLUB_NAME_2", "0"},
    {"EXTRA_ENTRY_AGE", "0"},
    {"EXTRA_ENTRY_SEX", "0"},
    {"EXTRA_ENTRY_MULTI_DAY", "0"},
    {"EXTRA_ENTRY_GROUP_MEMBER", "0"},
    {"EXTRA_ENTRY_COMPETITOR_ID", "1"},
    {"EXTRA_NORMALIZE_SPACE", "1"},
    {"EXTRA_NORMALIZE_ALPHABET", "1"},
}};

QString OnText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// An object made without a store has the same values as one read from a store that lacks every
// item.
ExtraEntrySettings::ExtraEntrySettings() {
  for (int item = 0; item < kItemCount; ++item) on_[item] = IsOn(DefaultText(static_cast<Item>(item)));
}

QString ExtraEntrySettings::ItemName(Item item) { return QLatin1String(kItems[item].name); }
QString ExtraEntrySettings::DefaultText(Item item) { return QLatin1String(kItems[item].defaultText); }

ExtraEntrySettings ExtraEntrySettings::Read(const OrvikClient2::clsConfigData& store) {
  ExtraEntrySettings settings;
  for (int item = 0; item < kItemCount; ++item) {
    const auto which = static_cast<Item>(item);
    settings.on_[item] = IsOn(store.Value(kSettingsCategory, ItemName(which), DefaultText(which)));
  }
  return settings;
}

void ExtraEntrySettings::WriteFields(OrvikClient2::clsConfigData& store) const {
  // Stops at kFieldItemCount, whereas Read runs to kItemCount, so an item beyond the field items
  // is read but not written here.
  for (int item = 0; item < kFieldItemCount; ++item) {
    const auto which = static_cast<Item>(item);
    store.setValue(kSettingsCategory, ItemName(which), OnText(on_[item]), DefaultText(which));
  }
}

// Gives null without a document or its configuration object, so callers have to test the result
// before passing it on as a reference.
OrvikClient2::clsConfigData* ExtraEntrySettings::StoreOf(const clsSingleEventManager* document) {
  if (document == nullptr || document->ManagerConfigObject() == nullptr) return nullptr;
  return document->ManagerConfigObject()->ClientConfigDataObject();
}

bool ExtraEntrySettings::AutoNumber(const OrvikClient2::clsConfigData& store) {
  return IsOn(store.Value(kSettingsCategory, kAutoNumberItem, QStringLiteral("1")));
}

// The default text passed here must match the one in AutoNumber, so that a missing item means on
// in both.
void ExtraEntrySettings::setAutoNumber(OrvikClient2::clsConfigData& store, bool value) {
  store.setValue(kSettingsCategory, kAutoNumberItem, OnText(value), QStringLiteral("1"));
}

}  // namespace OrvikEventManager2
