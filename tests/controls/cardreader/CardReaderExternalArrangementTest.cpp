#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "common/basCommonFunctionFonts.h"
#include "common/frmTwips.h"
#include "controls/cardreader/ctlCardReader.h"
#include "controls/cardreader/ctlCardUserInput.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;

// The compact arrangement of the card reader panel for an external reader:
// no control or reading row, no border, the competition texts a size
// smaller and the number input beside them at the top; switched off, the
// full panel comes back.
TEST(CardReaderExternalArrangementTest, TheExternalArrangementIsCompactAndReversible) {
  TemporaryHome home;
  InstalledTexts texts;
  ctlCardReader panel;
  const QSize full = panel.size();
  QLabel sizeThree;
  Common::basCommonFunction::ApplyControlFont(&sizeThree, 3, false, false);
  QLabel sizeFour;
  Common::basCommonFunction::ApplyControlFont(&sizeFour, 4, false, false);

  panel.setViewForExternalReader(true);
  EXPECT_EQ(panel.size(), QSize(ToPixels(11235), ToPixels(2835)));
  EXPECT_TRUE(panel.picControl()->isHidden());
  EXPECT_TRUE(panel.picReading()->isHidden());
  EXPECT_EQ(panel.picMain()->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(panel.picCompetiotionInfo()->pos(), QPoint(0, 0));
  EXPECT_EQ(panel.pnlNumberInput()->pos(), QPoint(ToPixels(7920), ToPixels(120)));
  for (QLabel* label : {panel.lblCompetitionInfo(), panel.lblCompetitionResult(), panel.lblCompetitionMemo()})
    EXPECT_EQ(label->font().pointSizeF(), sizeThree.font().pointSizeF());

  panel.setViewForExternalReader(false);
  EXPECT_EQ(panel.size(), full);
  EXPECT_FALSE(panel.picControl()->isHidden());
  EXPECT_EQ(panel.picMain()->frameShape(), QFrame::Box);
  EXPECT_EQ(panel.pnlNumberInput()->pos(), QPoint(ToPixels(7920), ToPixels(3360)));
  EXPECT_EQ(panel.lblCompetitionInfo()->font().pointSizeF(), sizeFour.font().pointSizeF());
}

}  // namespace
}  // namespace OrvikClientCtrl2
