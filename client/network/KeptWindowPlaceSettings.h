#pragma once

#include <QString>

#include "common/KeptWindowPlace.h"

namespace OrvikClient2 {

class clsConfigData;

// A main window's kept place in the user's settings store, under its
// category: "WINDOW_SIZE", its frame in the normal state, and "WINDOW_STATE",
// the state it stood in.
namespace KeptWindowPlaceSettings {

Common::KeptWindowPlace::Texts Read(const clsConfigData& store, const QString& category);
void Write(clsConfigData& store, const QString& category, const Common::KeptWindowPlace::Texts& kept);

}  // namespace KeptWindowPlaceSettings

}  // namespace OrvikClient2
