/*
 * Fills a paged window with one text for each class and kind of box, and writes the texts back
 * through the same list of functions. DataSet takes the snapshot in records_ that WriteValues
 * later works from, so it has to come first.
 */
#include "eventmanager/classes/ClassValueWindow.h"

#include "eventmanager/document/clsSingleEventManager.h"

namespace OrvikEventManager2 {

using OrvikClient2::clsManagerClass;

ClassValueWindow::ClassValueWindow(QWidget* parent, Layout layout, std::vector<ClassValue> values)
    : PagedValueWindow(parent, std::move(layout)), classValues_(std::move(values)) {}

void ClassValueWindow::DataSet(clsSingleEventManager* aSingleEventManager) {
  if (!aSingleEventManager) return;
  records_.Take(aSingleEventManager->ClassTable());
  std::vector<QStringList> texts;
  for (const ClassValue& value : classValues_) texts.push_back(records_.Texts(value.read));
  SetItems(aSingleEventManager,
           records_.Texts([](const clsManagerClass& record) { return record.ClassName(); }),
           std::move(texts));
}

std::optional<QString> ClassValueWindow::Accepted(int kind, const QString& text) const {
  return classValues_[kind].accept(text);
}

void ClassValueWindow::WriteValues() {
  // The item is the class's place in the snapshot, which is also its place among the texts given
  // to SetItems.
  records_.WriteKept(Document()->ClassTable(), [this](clsManagerClass& record, int item) {
    for (size_t kind = 0; kind < classValues_.size(); ++kind)
      classValues_[kind].write(record, Values(static_cast<int>(kind))[item]);
  });
  Document()->NoticeClassDataChanged();
}

}  // namespace OrvikEventManager2
