/*
 * Reads and writes a window's kept place as two text items of one settings category, passing the
 * texts through unchanged.
 */
#include "client/network/KeptWindowPlaceSettings.h"

#include "client/network/clsConfigData.h"

namespace OrvikClient2::KeptWindowPlaceSettings {

namespace {

// Read and Write share these names; renaming one leaves texts stored under the old name unread.
const QString kFrameItem = QStringLiteral("WINDOW_SIZE");
const QString kStateItem = QStringLiteral("WINDOW_STATE");

}  // namespace

Common::KeptWindowPlace::Texts Read(const clsConfigData& store, const QString& category) {
  return {store.Value(category, kFrameItem), store.Value(category, kStateItem)};
}

void Write(clsConfigData& store, const QString& category, const Common::KeptWindowPlace::Texts& kept) {
  store.setValue(category, kFrameItem, kept.frame);
  store.setValue(category, kStateItem, kept.state);
}

}  // namespace OrvikClient2::KeptWindowPlaceSettings
