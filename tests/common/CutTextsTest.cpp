#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "support/CutTexts.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using TestSupport::CutComboItems;
using TestSupport::CutTexts;
using TestSupport::OverlappingTexts;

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

// A closed combo box shows the item chosen: every item must fit its field.
TEST(CutTextsTest, AComboBoxItemWiderThanTheFieldItShowsInIsCut) {
  QWidget window;
  window.resize(300, 100);
  auto* combo = new QComboBox(&window);
  combo->setGeometry(10, 10, 70, 24);
  combo->addItems({QStringLiteral("COM1"), QStringLiteral("COM1 : /dev/ttyS0")});
  EXPECT_THAT(CutComboItems(window), SizeIs(1));
  EXPECT_THAT(CutComboItems(window).join(u'\n').toStdString(), HasSubstr("COM1 : /dev/ttyS0"));
  combo->resize(280, 24);
  EXPECT_THAT(CutComboItems(window), IsEmpty());
}

TEST(CutTextsTest, ATextRunningUnderAControlOrAnotherTextIsReported) {
  QWidget window;
  window.resize(400, 100);
  auto* label = new QLabel(QStringLiteral("A password caption"), &window);
  label->setGeometry(10, 10, 380, 24);
  auto* button = new QPushButton(QStringLiteral("Show"), &window);
  button->setGeometry(60, 10, 80, 24);
  EXPECT_THAT(OverlappingTexts(window), SizeIs(1));
  EXPECT_THAT(OverlappingTexts(window).join(u'\n').toStdString(), HasSubstr("runs under QPushButton"));
  button->move(10 + label->fontMetrics().horizontalAdvance(label->text()) + 2, 10);
  EXPECT_THAT(OverlappingTexts(window), IsEmpty()) << "beside the text, not over it";
  button->hide();
  auto* other = new QLabel(QStringLiteral("Another"), &window);
  other->setGeometry(30, 10, 100, 24);
  EXPECT_THAT(OverlappingTexts(window), SizeIs(1)) << "two texts on each other";
}

// Option buttons stacked a line apart touch each other, but only the room
// each line keeps above and below its letters overlaps: the letters do not.
TEST(CutTextsTest, OptionRowsALineApartDrawNoTextOverAnother) {
  QWidget window;
  window.resize(300, 100);
  const QStringList captions{QStringLiteral("Emit reading unit"), QStringLiteral("Emit MTR"),
                             QStringLiteral("SPORTident station")};
  const int line = QFontMetrics(window.font()).height();
  for (int row = 0; row < captions.size(); ++row)
    (new QRadioButton(captions[row], &window))->setGeometry(10, row * (line - 1), 280, line + 1);
  EXPECT_THAT(OverlappingTexts(window), IsEmpty()) << OverlappingTexts(window).join(u'\n').toStdString();
}

// A notice drawn on a box that covers a row of counts: the counts are hidden
// whole, so the notice's text is over nothing a user sees.
TEST(CutTextsTest, TextsHiddenWholeUnderABoxAreUnderNothingDrawnAboveIt) {
  QWidget window;
  window.resize(400, 100);
  auto* count = new QLabel(QStringLiteral("Start 126"), &window);
  count->setGeometry(10, 10, 100, 20);
  auto* box = new QFrame(&window);
  box->setObjectName(QStringLiteral("shpNotice"));
  box->setStyleSheet(QStringLiteral("QFrame#shpNotice { background: #FFFFA0; }"));
  box->setGeometry(4, 4, 390, 30);
  auto* notice = new QLabel(QStringLiteral("Start clock ok?"), &window);
  notice->setGeometry(12, 10, 370, 20);
  window.ensurePolished();
  box->ensurePolished();
  EXPECT_THAT(OverlappingTexts(window), IsEmpty()) << OverlappingTexts(window).join(u'\n').toStdString();
  box->setGeometry(40, 4, 350, 30);
  EXPECT_THAT(OverlappingTexts(window), SizeIs(2)) << "partly under the box, and under the notice";
}

}  // namespace
