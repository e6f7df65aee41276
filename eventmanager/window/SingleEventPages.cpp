#include "eventmanager/window/SingleEventPages.h"

#include "eventmanager/window/SingleEventCloudPage.h"

namespace OrvikEventManager2 {

namespace {

SingleEventPage MakeCloudPage(QWidget* area) {
  auto* page = new SingleEventCloudPage(area);
  return SingleEventPage{[page](clsSingleEventManager* document) { page->DataSet(document); },
                         [page](bool active) { page->setActive(active); }, nullptr};
}

}  // namespace

// The editing pages join this table as they are built; a page that is not
// here has no button and no area in the window.
const QList<SingleEventPageRow>& SingleEventPageRows() {
  static const QList<SingleEventPageRow> kRows = {
      {4, "RES_LABEL_CLOUD_SERVICE", 5040, MakeCloudPage},
  };
  return kRows;
}

}  // namespace OrvikEventManager2
