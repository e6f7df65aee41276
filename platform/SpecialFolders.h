#pragma once

#include <QString>

// The folders the design takes from the shell, found through QStandardPaths.
// Paths come without a trailing separator; empty when the platform has none.
namespace Platform::SpecialFolders {

// The user's desktop folder (the design's shell folder 0).
QString Desktop();
// The user's documents folder (the design's shell folder 5).
QString Documents();
// The user's configuration folder (e.g. ~/.config). The design's application
// data folder (shell folder 26) maps here, so the settings and resources it
// keeps in "Orvik2" there live in the configuration folder's "Orvik2".
QString ConfigFolder();
QString ApplicationData();
// The program's own folder of the user's settings: ConfigFolder()/Orvik2.
QString SettingsFolder();
// The machine-wide read-only settings folder (e.g. /etc/xdg/Orvik2): the
// first system configuration folder (XDG_CONFIG_DIRS) that holds an "Orvik2",
// else the first one's "Orvik2".
QString SystemSettingsFolder();
// The temporary folder.
QString Temp();
// The user's runtime folder (XDG_RUNTIME_DIR): private to the user and
// emptied when the user's last session ends.
QString Runtime();
// The program's temporary folder of the current user, "Orvik2-<user id>" in
// the temporary folder (not created here). The shared temporary folder is
// open to every user, so each user keeps a folder of their own.
QString UserTemp();

}  // namespace Platform::SpecialFolders
