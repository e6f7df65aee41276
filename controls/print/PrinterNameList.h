#pragma once

#include <QStringList>
#include <optional>

namespace OrvikClientCtrl2 {

// The printer names a printer setting offers. Hosts hand one list to several
// settings so that the installed printers are enumerated once, by the first
// that asks; a list made with names offers those instead.
class PrinterNameList {
 public:
  PrinterNameList() = default;
  explicit PrinterNameList(QStringList names) : names_(std::move(names)) {}

  const QStringList& Names();

 private:
  std::optional<QStringList> names_;
};

}  // namespace OrvikClientCtrl2
