#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "controls/resultviews/clsReportFilterItem.h"

namespace OrvikClientCtrl2 {

// The settings of one report view: whether it reports everything, its
// ordered conditions (the first that matches gives a line's colour) and
// which details a line shows. Their text form is the ten flags ("True" or
// "False") and then one condition text per condition, joined by the field
// token; a view keeps it as a per-computer personal item.
struct ReportViewSettings {
  using Conditions = QList<std::shared_ptr<clsReportFilterItem>>;

  bool AllShowMode = true;
  Conditions FilterList;
  bool ShowRunnerName1 = true;
  bool ShowRunnerName2 = false;
  bool ShowClubName1 = true;
  bool ShowClubName2 = false;
  bool ShowCountryName1 = false;
  bool ShowCountryName2 = false;
  bool ShowMemo = false;
  bool ShowStartNumber = true;
  bool ShowSex = false;

  QString Text() const;
  // Reads a stored text over these settings: a missing or unreadable flag
  // keeps its value; the conditions become those of the text, each read as
  // far as it goes. Never fails.
  void Read(const QString& text);
  // New conditions holding the same values, in the same order.
  static Conditions Copies(const Conditions& conditions);
};

}  // namespace OrvikClientCtrl2
