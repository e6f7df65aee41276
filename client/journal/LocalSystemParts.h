#pragma once

class QWidget;

namespace OrvikClient2 {

class clsLocalSystem;
class clsPrintManager;
class clsStyleData;

// The parts of the local system that stand above this folder: the style
// table and the print manager of the process, and the loading window that
// stands for the start logo. The client system makes them when it makes the
// local system and hands them over; the local system owns them from then on.
class LocalSystemParts {
 public:
  virtual ~LocalSystemParts() = default;

  virtual clsStyleData* StyleDataObject() const = 0;
  virtual clsPrintManager* PrintManagerObject() const = 0;
  virtual void setPrintManagerDebugMode(bool debugMode) = 0;
  // Reads every style definition of this computer.
  virtual void SearchStyles() = 0;
  // Shows the loading window modeless over `owner` (without owner when there
  // is none); it ends the logo through the local system's LocalLoadFinished.
  virtual void ShowStartLogo(QWidget* owner) = 0;
  virtual void CloseStartLogo() = 0;
  // Shows the name database load window over `owner` while the local
  // system's name database is searched; it closes itself at the end.
  virtual void ShowLoadNameDataWindow(QWidget* /*owner*/, clsLocalSystem& /*localSystem*/) {}
};

}  // namespace OrvikClient2
