#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/KeyedCollection.h"

namespace Telvane2 {

class clsTelvane2;

// The library-wide values of the lap-analysis library. Each thread that uses
// the library has its own set: its current root, its runner serial counter,
// its last error text and its loaded settings, texts and print fonts.
struct TelvaneThreadState {
  // Settings and texts (filled by basTelvaneCommon::LoadCommonSettings).
  bool loaded = false;
  QString language;
  int localCharset = 0;
  QString fontName;
  int normalSize = 0;
  int largeSize = 0;
  std::optional<Platform::KeyedCollection<QString>> printFonts;
  std::optional<Platform::KeyedCollection<QString>> texts;
  // The folder looked in first for the settings file; empty: the library's own.
  QString libraryFolder;

  // The root created most recently; the library keeps it alive until a newer
  // root takes its place.
  std::shared_ptr<clsTelvane2> currentRoot;
  // The serial number of the runner record that entered a class last.
  int serialCounter = 0;
  // The text of the last failed file operation.
  QString errorComment;

  // This thread's set.
  static TelvaneThreadState& Current();
};

}  // namespace Telvane2
