#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "support/CutTexts.h"

namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;
using TestSupport::CutTexts;

// A time stamp ending in a line end, in a box one line high: drawn from the
// top, the empty line below it is all that does not show; centred, the two
// lines put the time stamp half a line up, out of the box.
TEST(CutTextsTest, ALineEndAfterTheLastLineCutsNothingInALabelDrawnFromItsTop) {
  QWidget window;
  window.resize(300, 100);
  auto* label = new QLabel(QStringLiteral("2026/01/01 09:20:00\r\n"), &window);
  label->setGeometry(0, 0, 280, QFontMetrics(label->font()).height());
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EXPECT_THAT(CutTexts(window), IsEmpty());
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_THAT(CutTexts(window), SizeIs(1));
  label->setText(QStringLiteral("2026/01/01 09:20:00\r\n09:30:00"));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EXPECT_THAT(CutTexts(window), SizeIs(1));
}

}  // namespace
