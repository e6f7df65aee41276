#pragma once

#include <QList>
#include <functional>

class QLabel;
class QWidget;

namespace OrvikEventManager2 {

class clsSingleEventManager;

// The single-event main window's pages: 0 classes and courses, 1 card
// assignment, 2 the entry list, 3 score-orienteering settings (in the place
// of page 0 for a score event), 4 the cloud service.
constexpr int kClassCoursePage = 0;
constexpr int kScorePage = 3;
constexpr int kPageCount = 5;

// One page placed on its area: how the window binds it to the document and
// makes it active, and its hint label, whose double click reloads the
// developer's texts.
struct SingleEventPage {
  std::function<void(clsSingleEventManager*)> dataSet;
  std::function<void(bool)> setActive;
  QLabel* hintLabel = nullptr;
};

// One row of the window's page table: the page index, its button's caption
// key and left edge (twips), and the maker that places the page's controls
// on its area.
struct SingleEventPageRow {
  int index;
  const char* captionKey;
  int buttonLeft;
  std::function<SingleEventPage(QWidget* area)> make;
};

// The pages every single-event main window has, in the order the document
// is handed to them.
const QList<SingleEventPageRow>& SingleEventPageRows();

}  // namespace OrvikEventManager2
