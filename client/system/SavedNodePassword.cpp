/*
 * Keeps the node password in the secret store and moves a plain one found in the network settings
 * there when the password is read. Value() may thus write to both places.
 */
#include "client/system/SavedNodePassword.h"

#include "client/system/clsConfigData.h"

namespace OrvikClient2 {

namespace {

const char kCategory[] = "CONNECT";
const char kItem[] = "PASSWORD";

}  // namespace

SavedNodePassword::SavedNodePassword(clsConfigData* networkSettings,
                                     Platform::SecretStore secretStore)
    : networkSettings_(networkSettings), secretStore_(std::move(secretStore)) {}

QString SavedNodePassword::SecretName() {
  return QStringLiteral("CONNECT/PASSWORD");
}

QString SavedNodePassword::Value() {
  if (networkSettings_) {
    // A plain value found here replaces what the store held. If the store refuses it, the settings
    // keep it and the next call tries again.
    const QString plain =
        networkSettings_->Value(QString::fromLatin1(kCategory), QString::fromLatin1(kItem));
    // The plain value leaves the file only once the secret store holds it.
    if (!plain.isEmpty() && secretStore_.Set(SecretName(), plain))
      networkSettings_->setValue(QString::fromLatin1(kCategory), QString::fromLatin1(kItem),
                                 QString());
  }
  // Without network settings the move is skipped and the store alone answers.
  return secretStore_.Get(SecretName()).value_or(QString());
}

bool SavedNodePassword::setValue(const QString& password) {
  return secretStore_.Set(SecretName(), password);
}

}  // namespace OrvikClient2
