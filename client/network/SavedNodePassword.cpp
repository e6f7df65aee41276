/*
 * Reads and writes one password through the secret store, under an entry name built from category
 * and item. A read first moves a plain value found in the network settings across, then answers
 * from the secret store alone.
 */
#include "client/network/SavedNodePassword.h"

#include "client/network/clsConfigData.h"

namespace OrvikClient2 {

namespace {

const char kCategory[] = "CONNECT";
const char kItem[] = "PASSWORD";

}  // namespace

SavedNodePassword::SavedNodePassword(clsConfigData* networkSettings,
                                     Platform::SecretStore secretStore)
    : SavedNodePassword(networkSettings, QString::fromLatin1(kCategory), QString::fromLatin1(kItem),
                        std::move(secretStore)) {}

SavedNodePassword::SavedNodePassword(clsConfigData* networkSettings, QString category, QString item,
                                     Platform::SecretStore secretStore)
    : networkSettings_(networkSettings),
      category_(std::move(category)),
      item_(std::move(item)),
      secretStore_(std::move(secretStore)) {}

// Equals EntryName() only for an object made without a category and item of its own: both then
// give "CONNECT/PASSWORD".
QString SavedNodePassword::SecretName() {
  return QString::fromLatin1(kCategory) + QLatin1Char('/') + QString::fromLatin1(kItem);
}

QString SavedNodePassword::EntryName() const {
  return category_ + QLatin1Char('/') + item_;
}

QString SavedNodePassword::Value() {
  if (networkSettings_) {
    // An empty value means there is nothing to move, so it does not overwrite the stored password.
    // After a move the settings hold an empty text and later reads skip the step; a failed Set
    // leaves the plain value for the next read to try again.
    const QString plain = networkSettings_->Value(category_, item_);
    // The plain value leaves the file only once the secret store holds it.
    if (!plain.isEmpty() && secretStore_.Set(EntryName(), plain))
      networkSettings_->setValue(category_, item_, QString());
  }
  return secretStore_.Get(EntryName()).value_or(QString());
}

void SavedNodePassword::setValue(const QString& password) {
  secretStore_.TellWhenKeptUntilExit(secretStore_.Keep(EntryName(), password),
                                     QStringLiteral("The password"));
}

}  // namespace OrvikClient2
