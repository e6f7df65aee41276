#pragma once

#include <QString>

class QFont;
class QWidget;

// The lap-analysis library's settings, language texts and fonts: read once
// per thread from "Telvane2.ini" and "Telvane2Res-<language>.txt", found beside
// the program (or one or two folders above it), else beside the library; the
// language is the program's own ("LANGUAGE" of "Orvik2.ini") where it has one.
namespace Telvane2::basTelvaneCommon {

// Loads the settings and texts once per thread. A FONT_SIZE value of one part
// raises Platform::RuntimeError(SubscriptOutOfRange); no later call retries.
void LoadCommonSettings();
// The folder of the library itself (where its settings file is looked for first).
QString LibraryFolder();
// Points this thread's search for the settings at `folder` (empty: the
// library's own) and forgets what was loaded, so the next load reads there.
void SetLibraryFolder(const QString& folder);

int GetCharset();
// True when the user's locale is Japanese (1041) and LANGUAGE is exactly "ja".
bool IsJapanese();
// The text of the key; empty when it is missing or nothing is loaded. With
// `expandLineBreaks` every backslash-n becomes CR LF.
QString GetResourceText(const QString& key, bool expandLineBreaks = false);
// Replaces the text table by the one of the file (nothing when it cannot be read).
void LoadResourceTexts(const QString& path);

// Styles a font with the screen font of the settings (loads them first when
// needed). A missing face falls back through Qt's font matching.
void ApplyCommonFont(QFont& font, bool large = false, bool bold = false, bool italic = false);
void ApplyControlFont(QWidget* control, bool large = false, bool bold = false, bool italic = false);
// The screen font on every control of the window.
void ApplyFontToControls(QWidget* form);
// A new font styled from PRINT_FONT_<name> ("face,size,bold,italic"); a default
// font for a name that is not set. A value of fewer than four parts raises
// Platform::RuntimeError(SubscriptOutOfRange) at the first missing part, the
// font keeping what was set before it.
void CreatePrintFont(QFont& font, const QString& name);

}  // namespace Telvane2::basTelvaneCommon
