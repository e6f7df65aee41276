#pragma once

#include <QString>

#include "platform/SecretStore.h"

namespace OrvikClient2 {

class clsConfigData;

// A password saved by the network settings, the node password (CONNECT /
// PASSWORD) unless another item is named. It rests only in the user's secret
// store. A plain value that an older
// settings file still holds is moved into the secret store at its first
// read and cleared from the file.
class SavedNodePassword {
 public:
  // The network settings store (not owned; may be none) and the secret store.
  explicit SavedNodePassword(clsConfigData* networkSettings,
                             Platform::SecretStore secretStore = Platform::SecretStore());
  SavedNodePassword(clsConfigData* networkSettings, QString category, QString item,
                    Platform::SecretStore secretStore = Platform::SecretStore());

  QString Value();
  // Kept in the secret store; where that lasts only until the program ends,
  // the user is told once.
  void setValue(const QString& password);

  // The name of the node password's entry in the secret store.
  static QString SecretName();

 private:
  QString EntryName() const;

  clsConfigData* networkSettings_;
  QString category_;
  QString item_;
  Platform::SecretStore secretStore_;
};

}  // namespace OrvikClient2
