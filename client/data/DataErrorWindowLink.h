#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace OrvikClient2 {

// Shows the problems of the initial load in the data-error window, modeless,
// owned by the host window. The data objects only hand over the list; the
// host's window implements it.
class DataErrorWindowLink {
 public:
  virtual ~DataErrorWindowLink() = default;
  virtual void ShowDataErrors(QObject* ownerWindow, const QStringList& errorList) = 0;
};

}  // namespace OrvikClient2
