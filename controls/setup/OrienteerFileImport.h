#pragma once

#include <QString>

class QWidget;

namespace OrvikClient2 {
class clsLocalSystem;
}

namespace OrvikClientCtrl2 {

// The orienteer database commands of the entry desks: a chosen CSV file
// copied into the name database's folder under its own name (replacing a
// file of that name) and the database read again, and the help page about
// the database.
class OrienteerFileImport {
 public:
  // Asks for the file with a dialog of that title. A cancelled dialog or a
  // missing file does nothing; a failed copy says so in a message of
  // `messageTitle` and leaves the database as it was. A file that already
  // lies in the folder is not copied onto itself, only read again.
  static void Run(OrvikClient2::clsLocalSystem& localSystem, const QString& dialogTitle,
                  const QString& messageTitle);
  // Opens "Manual/orienteerdb.htm" below the program's folder.
  static void OpenHelp();
};

}  // namespace OrvikClientCtrl2
