#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QWidget>
#include <functional>

#include "support/CutTexts.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using TestSupport::CutComboItems;
using TestSupport::CutTexts;
using TestSupport::OverlappingTexts;
using TestSupport::VerticallyCutTexts;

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

// Each kind of text, one line high, on a panel placed at a height of the
// table: whole inside the panel, cut by its bottom or its top, or out of it.
struct PanelCase {
  const char* name;
  // The control's top in the panel, in lines.
  double top;
  bool cut;
};

void PrintTo(const PanelCase& panelCase, std::ostream* out) {
  *out << panelCase.name;
}

class CutTextsByAParentTest : public ::testing::TestWithParam<PanelCase> {
 protected:
  // A panel 3 lines high, with the control at `top` lines, in a window
  // tall enough for all of it: only the panel clips.
  void Place(QWidget* control) {
    const int line = QFontMetrics(control->font()).height() + 8;
    window.resize(400, 10 * line);
    panel->setGeometry(0, 2 * line, 400, 3 * line);
    control->setGeometry(10, static_cast<int>(GetParam().top * line), 300, line);
  }

  QWidget window;
  QWidget* panel = new QWidget(&window);
};

const std::function<QWidget*(QWidget*)> kTexts[] = {
    [](QWidget* panel) { return new QLabel(QStringLiteral("Label gjpqy"), panel); },
    [](QWidget* panel) { return new QPushButton(QStringLiteral("Button gjpqy"), panel); },
    [](QWidget* panel) { return new QCheckBox(QStringLiteral("Check box gjpqy"), panel); },
    [](QWidget* panel) { return new QRadioButton(QStringLiteral("Option gjpqy"), panel); },
    [](QWidget* panel) { return new QLineEdit(QStringLiteral("Field gjpqy"), panel); },
};

TEST_P(CutTextsByAParentTest, ALabelButtonOrFieldPastItsParentsEdgeIsCut) {
  for (const auto& make : kTexts) {
    QWidget* control = make(panel);
    Place(control);
    EXPECT_THAT(VerticallyCutTexts(window), SizeIs(GetParam().cut ? 1 : 0))
        << control->metaObject()->className();
    delete control;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, CutTextsByAParentTest,
    ::testing::Values(PanelCase{"Inside", 1, false}, PanelCase{"AcrossTheBottom", 2.5, true},
                      PanelCase{"AcrossTheTop", -0.5, true}, PanelCase{"BelowIt", 4, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A scroll area shows its contents as far as it is scrolled: a text it
// scrolls partly out of view is not cut, one its frame cuts is.
TEST(CutTextsTest, AScrollAreaScrollingATextPartlyOutOfViewDoesNotCutIt) {
  QWidget window;
  window.resize(300, 200);
  auto* area = new QScrollArea(&window);
  area->setGeometry(0, 0, 300, 100);
  auto* contents = new QWidget;
  contents->resize(280, 400);
  auto* label = new QLabel(QStringLiteral("Label gjpqy"), contents);
  label->setGeometry(10, 90, 200, QFontMetrics(label->font()).height() + 4);
  area->setWidget(contents);
  window.show();
  EXPECT_THAT(VerticallyCutTexts(window), IsEmpty());
  area->resize(300, 400);
  window.resize(300, 100);
  EXPECT_THAT(VerticallyCutTexts(window), SizeIs(1)) << "the window cuts the area that shows the label";
}

// A menu bar too low or too narrow for a title shows it only in its
// extension "»": the title is cut; one with room shows every title on itself.
TEST(CutTextsTest, AMenuTitleFoldedIntoTheBarsExtensionIsCut) {
  QWidget window;
  window.resize(300, 100);
  auto* bar = new QMenuBar(&window);
  bar->addMenu(QStringLiteral("Network(&N)"));
  bar->addMenu(QStringLiteral("View(&V)"));
  const int height = bar->sizeHint().height();
  window.show();
  bar->setGeometry(0, 0, 300, height);
  EXPECT_THAT(CutTexts(window), IsEmpty());
  bar->setGeometry(0, 0, 300, height - 6);
  EXPECT_THAT(CutTexts(window), SizeIs(2)) << "too low for either title";
  bar->setGeometry(0, 0, bar->actionGeometry(bar->actions().first()).right() + 30, height);
  EXPECT_THAT(CutTexts(window).join(u'\n').toStdString(), HasSubstr("View(&V)"));
}

}  // namespace
