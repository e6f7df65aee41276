#pragma once

#include <QString>
#include <QStringList>

namespace OrvikClient2 {

// What the data folder needs of the event's options data: the optional data
// blocks (data name and file name) that the options channel declares. The
// options data implements it; the folder keeps a reference.
class OptionalDataBlocks {
 public:
  virtual ~OptionalDataBlocks() = default;
  // Reads the data blocks anew from the options channel's current lines.
  virtual void LoadInitData() = 0;
  // The data names of the blocks in line order.
  virtual QStringList DataNameList() const = 0;
  // The file name registered for a data name; empty when it has none.
  virtual QString DataFileName(const QString& dataName) const = 0;
};

}  // namespace OrvikClient2
