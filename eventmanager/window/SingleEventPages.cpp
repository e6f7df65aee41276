#include "eventmanager/window/SingleEventPages.h"

namespace OrvikEventManager2 {

// The editing pages join this table as they are built; a page that is not
// here has no button and no area in the window.
const QList<SingleEventPageRow>& SingleEventPageRows() {
  static const QList<SingleEventPageRow> kRows;
  return kRows;
}

}  // namespace OrvikEventManager2
