#pragma once

#include <functional>

#include "client/data/clsManagerClass.h"
#include "eventmanager/classes/PagedValueWindow.h"
#include "eventmanager/classes/RecordSnapshot.h"

namespace OrvikEventManager2 {

// A paged value window over the document's classes: each kind of box reads
// its text from a class, checks what is typed and writes the text back on
// OK to every class it was read from that the class table still holds; OK
// then tells the document that the classes changed.
class ClassValueWindow : public PagedValueWindow {
  Q_OBJECT

 public:
  struct ClassValue {
    std::function<QString(const OrvikClient2::clsManagerClass&)> read;
    std::function<std::optional<QString>(const QString&)> accept;
    std::function<void(OrvikClient2::clsManagerClass&, const QString&)> write;
  };

  void DataSet(clsSingleEventManager* aSingleEventManager) override;

 protected:
  // One value for each kind of box of the layout, in the same order.
  ClassValueWindow(QWidget* parent, Layout layout, std::vector<ClassValue> values);

  std::optional<QString> Accepted(int kind, const QString& text) const override;
  void WriteValues() override;
  void ReleaseRecords() override { records_.Clear(); }

 private:
  std::vector<ClassValue> classValues_;
  RecordSnapshot<OrvikClient2::clsManagerClass> records_;
};

}  // namespace OrvikEventManager2
