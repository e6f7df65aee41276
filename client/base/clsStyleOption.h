#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace OrvikClient2 {

enum OrvikStyleOptionType { osotCombo = 0, osotCheck = 1, osotText = 2 };

// One option a style offers before it runs. Its selected value reaches the
// command script through conditions, style-sheet parameters and the path
// variable "$param-" and the option's name.
class clsStyleOption {
 public:
  QString OptionName;
  OrvikStyleOptionType OptionType = osotCombo;
  QString Title;
  QString DefaultValue;
  // Starts as the default; the print and export windows change it.
  QString SelectedValue;
  // The choices in order, as shown and as selected; the property names are
  // the format's own spelling.
  std::shared_ptr<QStringList> ChoiseTextList = std::make_shared<QStringList>();
  std::shared_ptr<QStringList> ChoiseValueList = std::make_shared<QStringList>();

  // A copy whose selected value can change on its own; the choice lists stay shared.
  std::shared_ptr<clsStyleOption> Clone() const { return std::make_shared<clsStyleOption>(*this); }
};

}  // namespace OrvikClient2
