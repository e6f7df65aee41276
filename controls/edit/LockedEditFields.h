#pragma once

#include <QString>

#include "controls/edit/clsLockedEdit.h"

class QWidget;

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

// The fields of one lock-protected edit, as its edit panel or edit window
// gives them to the frame.
class LockedEditFields {
 public:
  virtual ~LockedEditFields() = default;

  // Looks the object up when the lock is granted; false when it is gone.
  virtual bool FindObject(OrvikClient2::clsClientSystem& clientSystem,
                          const QString& objectId) = 0;
  // Fills every field from the object found; the filling flag is set.
  virtual void FillFields() = 0;
  // Empties the display labels and drops the object when the edit ends.
  virtual void ClearFields() = 0;
  // The field that gets the focus once the edit area shows.
  virtual QWidget* FirstInput() const = 0;
  // Checks the fields before OK writes; false keeps the edit open under its
  // lock (the fields have told the user, by a beep and the focus).
  virtual bool ReadyToWrite() { return true; }
  // What OK writes of the fields.
  virtual clsLockedEdit::Writer OkWriter() = 0;
};

}  // namespace OrvikClientCtrl2
