#pragma once

#include <QLabel>
#include <QWidget>

#include "common/frmTwips.h"

namespace TestSupport {

// The bottom of a pane's title band: 255 twips, or lower where its title
// ("lblTitle") needs more height in the font in use.
inline int TitleBandBottom(const QWidget& pane) {
  const auto* title = pane.findChild<QLabel*>(QStringLiteral("lblTitle"));
  const int designed = Common::frmTwips::ToPixels(255);
  return title == nullptr ? designed : qMax(designed, title->y() + title->height() + 1);
}

}  // namespace TestSupport
