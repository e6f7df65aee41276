#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <memory>

#include "common/ContentWidth.h"
#include "common/FlowDown.h"
#include "support/CutTexts.h"

namespace {

using Common::ContentWidth;
using ::testing::IsEmpty;
using TestSupport::CutTexts;

QFont SizedFont(int pointSize) {
  QFont font = QApplication::font();
  font.setPointSize(pointSize);
  return font;
}

// A dialog placed by position the way the windows place theirs: a sentence
// in a box one line high, a box and a field beside and below it, a text
// framed by a box, an OK button, a fixed size.
class FlowDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setFont(SizedFont(9));
    sentence->setWordWrap(true);
    sentence->setGeometry(10, 10, 200, 16);
    beside->setGeometry(220, 10, 100, 16);
    field->setGeometry(10, 30, 200, 20);
    box->setGeometry(10, 60, 300, 30);
    boxed->setGeometry(20, 65, 280, 20);
    ok->setGeometry(10, 100, 80, 24);
    window.setFixedSize(330, 130);
    ContentWidth::FitTexts(&window);
  }
  QList<QRect> Places() const {
    QList<QRect> places;
    for (const QWidget* control : QList<const QWidget*>{sentence, beside, field, box, boxed, ok})
      places << control->geometry();
    return places;
  }

  QWidget window;
  QLabel* sentence = new QLabel(
      QStringLiteral("A sentence that needs three or four lines at this width, whatever the font"),
      &window);
  QLabel* beside = new QLabel(QStringLiteral("Beside"), &window);
  QLineEdit* field = new QLineEdit(&window);
  QFrame* box = new QFrame(&window);
  QLabel* boxed = new QLabel(QStringLiteral("Framed"), &window);
  QPushButton* ok = new QPushButton(QStringLiteral("OK"), &window);
};

TEST_F(FlowDownTest, AWrappedLabelTakesItsLinesAndWhatStandsBelowMovesDown) {
  EXPECT_THAT(CutTexts(window), IsEmpty());
  const int growth = sentence->height() - 16;
  ASSERT_GT(growth, 0);
  EXPECT_EQ(beside->pos(), QPoint(220, 10)) << "beside it, not below: it stays";
  EXPECT_EQ(field->y(), 30 + growth);
  EXPECT_EQ(box->y(), 60 + growth);
  EXPECT_EQ(boxed->y(), 65 + growth);
  EXPECT_EQ(ok->y(), 100 + growth);
  EXPECT_EQ(window.height(), 130 + growth) << "the window grows with what it holds";
  EXPECT_EQ(window.minimumHeight(), window.maximumHeight()) << "and keeps a fixed size";
}

TEST_F(FlowDownTest, AFontChangeFlowsAgainAndTheDesignComesBackWithTheFont) {
  const QList<QRect> fitted = Places();
  const int fittedHeight = window.height();
  window.setFont(SizedFont(20));
  EXPECT_THAT(CutTexts(window), IsEmpty());
  EXPECT_GT(box->height(), 30) << "the box grows around its taller text";
  EXPECT_GE(box->geometry().bottom(), boxed->geometry().bottom());
  EXPECT_GT(ok->y(), fitted.last().y());
  EXPECT_EQ(window.height() - ok->y() - ok->height(), 130 - 124) << "the bottom gap stays";
  window.setFont(SizedFont(9));
  EXPECT_EQ(Places(), fitted);
  EXPECT_EQ(window.height(), fittedHeight);
}

// A shown window lays out a text that changed before it paints again.
TEST_F(FlowDownTest, ATextChangedInAShownWindowFlowsAgain) {
  window.show();
  const int before = ok->y();
  sentence->setText(sentence->text() + QStringLiteral(", and then two more lines of words ") +
                    sentence->text());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_THAT(CutTexts(window), IsEmpty());
  EXPECT_GT(ok->y(), before);
}

// A label on one line, a check box or a button lower than its line of text
// takes the line's height, and what stands below it moves down.
TEST_F(FlowDownTest, ACaptionLowerThanItsLineGrowsToItAndWhatStandsBelowMovesDown) {
  const std::function<QWidget*(QWidget*)> captions[] = {
      [](QWidget* parent) { return new QLabel(QStringLiteral("/home/orvik/ev_ja, gjpqy"), parent); },
      [](QWidget* parent) { return new QCheckBox(QStringLiteral("Not competing, gjpqy"), parent); },
      [](QWidget* parent) { return new QPushButton(QStringLiteral("Group members..."), parent); },
  };
  for (const auto& make : captions) {
    QWidget* low = make(&window);
    low->setGeometry(10, 135, 200, 6);
    auto* under = new QLabel(QStringLiteral("Under"), &window);
    under->setGeometry(10, 145, 100, 16);
    const int underFall = ok->y() - 100;
    ContentWidth::FitText(low);
    EXPECT_EQ(low->height(), QFontMetrics(low->font()).height()) << low->metaObject()->className();
    EXPECT_EQ(under->y(), 145 + underFall + low->height() - 6) << low->metaObject()->className();
    delete low;
    delete under;
  }
}

// Controls at the bottom edge of what holds them, which the design's height
// cuts (its twips too few for the font in use): a field, and OK and Cancel
// placed past the bottom; below them a note the design does not show.
struct BottomEdgeHost {
  const char* name;
  // Puts the controls' parent, 200 by 56, where it stands; gives the widget
  // that must grow for them.
  std::function<QWidget*(QWidget& controls, QWidget& top)> place;
};

void PrintTo(const BottomEdgeHost& host, std::ostream* out) {
  *out << host.name;
}

class FlowDownBottomEdgeTest : public ::testing::TestWithParam<BottomEdgeHost> {};

TEST_P(FlowDownBottomEdgeTest, WhatHoldsTheControlsGrowsToShowThemWholeAndNothingMoves) {
  QMainWindow top;
  top.setFont(SizedFont(9));
  auto* controls = new QWidget;
  auto* field = new QLineEdit(QStringLiteral("Field"), controls);
  field->setGeometry(10, 10, 180, 20);
  auto* ok = new QPushButton(QStringLiteral("OK"), controls);
  ok->setGeometry(10, 40, 80, 24);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), controls);
  cancel->setGeometry(100, 40, 80, 24);
  auto* later = new QLabel(QStringLiteral("Shown later"), controls);
  later->setGeometry(10, 80, 100, 30);
  QWidget* grows = GetParam().place(*controls, top);
  const std::unique_ptr<QWidget> dialog(controls->isWindow() ? controls : nullptr);
  // Its captions are fitted when it shows.
  controls->window()->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(ok->geometry(), QRect(10, 40, 80, 24)) << "nothing moves";
  EXPECT_EQ(field->y(), 10);
  EXPECT_EQ(grows->height(), 64) << "to the bottom of OK and Cancel, not the note";
  EXPECT_EQ(controls->height(), 64);
  EXPECT_THAT(CutTexts(*controls->window()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, FlowDownBottomEdgeTest,
    ::testing::Values(
        BottomEdgeHost{"AFixedDialog",
                       [](QWidget& controls, QWidget&) {
                         controls.setFixedSize(200, 56);
                         return &controls;
                       }},
        BottomEdgeHost{"APanelPlacedByHand",
                       [](QWidget& controls, QWidget& top) {
                         auto* centre = new QWidget;
                         static_cast<QMainWindow&>(top).setCentralWidget(centre);
                         controls.setParent(centre);
                         controls.setGeometry(0, 0, 200, 56);
                         top.setFixedSize(200, 100);
                         return &controls;
                       }},
        BottomEdgeHost{"AMainWindowsCentralPanel",
                       [](QWidget& controls, QWidget& top) {
                         static_cast<QMainWindow&>(top).setCentralWidget(&controls);
                         top.setFixedSize(200, 56);
                         return &top;
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// Code that places its controls again at their design places (on a resize,
// after giving itself its design size) and then has the flow make room.
TEST(FlowDownReflowTest, AControlPutBackAtItsDesignHeightKeepsTheHeightItsTextNeeds) {
  QWidget window;
  window.setFont(SizedFont(9));
  window.setFixedSize(300, 200);
  auto* note = new QLabel(QStringLiteral("A note long enough to need more than one line here"),
                          &window);
  note->setWordWrap(true);
  note->setGeometry(10, 10, 100, 14);
  auto* below = new QPushButton(QStringLiteral("Below"), &window);
  below->setGeometry(10, 40, 100, 24);
  ContentWidth::FitTexts(&window);
  const int grown = note->height();
  ASSERT_GT(grown, 14);
  note->setGeometry(10, 10, 100, 14);
  below->setGeometry(10, 40, 100, 24);
  Common::FlowDown::Reflow(&window);
  EXPECT_EQ(note->height(), grown);
  EXPECT_EQ(below->y(), 40 + grown - 14);
  EXPECT_THAT(CutTexts(window), IsEmpty());
}

TEST(FlowDownReflowTest, AParentThatCutsAControlItPlacedGrowsForItWhenNothingGrewBefore) {
  QWidget window;
  window.setFont(SizedFont(9));
  auto* ok = new QPushButton(QStringLiteral("OK"), &window);
  ok->setGeometry(10, 40, 80, 24);
  window.setFixedSize(200, 56);
  Common::FlowDown::Reflow(&window);
  EXPECT_EQ(ok->geometry(), QRect(10, 40, 80, 24));
  EXPECT_EQ(window.height(), 64);
  EXPECT_EQ(window.minimumHeight(), window.maximumHeight());
}

// A grid that fills the rest of a pane gives up height instead of pushing
// the pane's bottom out; a panel placed by position grows and moves what
// stands below it in the window.
// A window with a panel placed by position: a note that wraps, and a grid
// below it that reaches the panel's bottom.
class FlowDownNotedPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 300);
    panel->setGeometry(0, 0, 400, 200);
    note->setWordWrap(true);
    note->setGeometry(10, 10, 120, 14);
    grid->setGeometry(0, 40, 400, 160);
  }

  QWidget window;
  QWidget* panel = new QWidget(&window);
  QLabel* note = new QLabel(QStringLiteral("A note long enough to need more than one line here"),
                            panel);
  QTableWidget* grid = new QTableWidget(3, 2, panel);
};

TEST_F(FlowDownNotedPanelTest, AGridFillingToTheBottomShrinksAndAPanelGrowsThroughItsWindow) {
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  auto* below = new QPushButton(QStringLiteral("Below"), &window);
  below->setGeometry(10, 220, 100, 24);
  auto* caption = new QLabel(QStringLiteral("Caption"), &window);
  caption->setGeometry(10, 200, 100, 4);
  ContentWidth::FitTexts(&window);
  ContentWidth::FitTexts(panel);
  const int growth = note->height() - 14;
  ASSERT_GT(growth, 0);
  EXPECT_EQ(grid->geometry(), QRect(0, 40 + growth, 400, 160 - growth));
  EXPECT_EQ(panel->height(), 200) << "the grid took the growth, the panel did not grow";
  EXPECT_THAT(CutTexts(window), IsEmpty());
  const int captionGrowth = caption->height() - 4;
  EXPECT_EQ(below->y(), 220 + captionGrowth);
  EXPECT_EQ(window.height(), 300 + captionGrowth);
}

// A grid sized to show a number of rows keeps them: it falls with the note
// above it and the panel grows instead.
TEST_F(FlowDownNotedPanelTest, AGridThatKeepsItsHeightFallsAndThePanelGrows) {
  Common::FlowDown::KeepHeight(grid);
  ContentWidth::FitTexts(panel);
  const int growth = note->height() - 14;
  ASSERT_GT(growth, 0);
  EXPECT_EQ(grid->geometry(), QRect(0, 40 + growth, 400, 160));
  EXPECT_EQ(panel->height(), 200 + growth);
  EXPECT_EQ(window.height(), 300 + growth);
}

// A box inside a box: both grow around the text that grew, and what stands
// below the outer one moves down by as much.
TEST(FlowDownPanelTest, BoxesWithinBoxesGrowAroundTheirTextAndPushWhatStandsBelow) {
  QWidget window;
  window.setFixedSize(300, 200);
  auto* outer = new QFrame(&window);
  outer->setGeometry(10, 10, 280, 100);
  auto* inner = new QFrame(&window);
  inner->setGeometry(20, 20, 260, 50);
  auto* note = new QLabel(QStringLiteral("A note long enough to need more than one line here"),
                          &window);
  note->setWordWrap(true);
  note->setGeometry(30, 30, 100, 14);
  auto* below = new QPushButton(QStringLiteral("Below"), &window);
  below->setGeometry(10, 120, 100, 24);
  ContentWidth::FitTexts(&window);
  const int growth = note->height() - 14;
  ASSERT_GT(growth, 0);
  EXPECT_EQ(inner->geometry(), QRect(20, 20, 260, 50 + growth));
  EXPECT_EQ(outer->geometry(), QRect(10, 10, 280, 100 + growth));
  EXPECT_EQ(below->y(), 120 + growth);
  EXPECT_EQ(window.height(), 200 + growth);
}

// A window that places a part of its own again whenever its layout is asked
// for, the way a pane places its frame, and then has the flow move what grew.
class PlacesItsRuleAgain : public QWidget {
 public:
  PlacesItsRuleAgain() {
    setFixedSize(300, 200);
    note->setWordWrap(true);
    note->setGeometry(10, 10, 100, 14);
    rule->setGeometry(0, 40, 300, 1);
  }
  QLabel* note = new QLabel(QStringLiteral("A note long enough to need more than one line here"), this);
  QFrame* rule = new QFrame(this);
  int requests = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) {
      ++requests;
      rule->setGeometry(0, 40, 300, 1);
      Common::FlowDown::Reflow(this);
    }
    return QWidget::event(event);
  }
};

// The flow asks the window to lay out again only when its outcome changed:
// a window that puts a control back and has the flow move it again is not
// asked again and again without end.
TEST(FlowDownBoundTest, AWindowThatPlacesItsControlsAgainOnEachRequestIsNotAskedWithoutEnd) {
  PlacesItsRuleAgain window;
  ContentWidth::FitTexts(&window);
  const auto serveRequests = [&window] {
    for (int round = 0; round < 4; ++round)
      QCoreApplication::sendPostedEvents(&window, QEvent::LayoutRequest);
  };
  serveRequests();
  const int settled = window.requests;
  serveRequests();
  EXPECT_EQ(window.requests, settled);
  EXPECT_EQ(window.rule->y(), 40 + window.note->height() - 14);
}

// A control of its own class that fixed its size, on a main window's central
// panel the way a console holds its panels: it grows for its wrapped text,
// and the window, fixed too, grows for it; without the text the design comes back.
class OwnPanel : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

TEST(FlowDownMainWindowTest, AFixedPanelOnTheCentralPanelGrowsAndTheWindowWithIt) {
  QMainWindow window;
  window.setFont(SizedFont(9));
  auto* centre = new QWidget(&window);
  window.setCentralWidget(centre);
  auto* panel = new OwnPanel(centre);
  panel->setGeometry(0, 40, 300, 60);
  panel->setFixedSize(300, 60);
  auto* sentence = new QLabel(
      QStringLiteral("A sentence that needs three or four lines at this width, whatever the font"),
      panel);
  sentence->setWordWrap(true);
  sentence->setGeometry(10, 0, 200, 16);
  auto* button = new QPushButton(QStringLiteral("Setting"), panel);
  button->setGeometry(10, 30, 120, 24);
  window.setFixedSize(320, 110);
  window.show();
  ContentWidth::FitTexts(panel);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const int growth = sentence->height() - 16;
  ASSERT_GT(growth, 0);
  EXPECT_EQ(button->y(), 30 + growth);
  EXPECT_EQ(panel->height(), 60 + growth);
  EXPECT_EQ(panel->minimumHeight(), panel->maximumHeight()) << "its height stays fixed";
  EXPECT_EQ(window.height(), 110 + growth);
  EXPECT_EQ(window.minimumHeight(), window.maximumHeight());
  EXPECT_TRUE(centre->rect().contains(panel->geometry()));
  EXPECT_THAT(CutTexts(window), IsEmpty());
  sentence->clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(button->y(), 30);
  EXPECT_EQ(panel->height(), 60);
  EXPECT_EQ(window.height(), 110);
}

// A control of its own class that places its controls by hand and grows for
// them, as the selection panels do: it holds the lowest control it shows with
// its margin below, what stands below it in its host moves down by as much,
// and the host grows; a hidden control asks for nothing, and with its
// controls back inside the design the design comes back. Shown alone, as a
// window, it takes the same height.
TEST(FlowDownHoldTest, APanelOfItsOwnClassHoldsWhatItShowsAndItsHostGrowsForIt) {
  QWidget host;
  host.setFont(SizedFont(9));
  auto* panel = new OwnPanel(&host);
  panel->setGeometry(0, 0, 300, 60);
  auto* lowest = new QPushButton(QStringLiteral("Lowest"), panel);
  lowest->setGeometry(10, 40, 80, 30);
  auto* hidden = new QPushButton(QStringLiteral("Hidden"), panel);
  hidden->setGeometry(10, 90, 80, 30);
  hidden->hide();
  auto* close = new QPushButton(QStringLiteral("Close"), &host);
  close->setGeometry(10, 70, 80, 24);
  host.setFixedSize(320, 100);

  EXPECT_EQ(Common::FlowDown::HoldShown(panel, 60, 4), 74);
  EXPECT_EQ(panel->height(), 74);
  EXPECT_EQ(close->y(), 84);
  EXPECT_EQ(host.height(), 114);

  lowest->setGeometry(10, 20, 80, 30);
  EXPECT_EQ(Common::FlowDown::HoldShown(panel, 60, 4), 60);
  EXPECT_EQ(close->y(), 70);
  EXPECT_EQ(host.height(), 100);

  OwnPanel alone;
  alone.resize(300, 60);
  (new QPushButton(QStringLiteral("Lowest"), &alone))->setGeometry(10, 40, 80, 30);
  EXPECT_EQ(Common::FlowDown::HoldShown(&alone, 60, 4), 74);
  EXPECT_EQ(alone.height(), 74);
}

// An item of a side panel the way the operator window stacks them: a title
// row over a body, both of a fixed item folded to its title. A title its
// font makes taller moves the body down and the item grows by as much; the
// folded body grows for its own texts, but the item folded shows none more
// of it.
class FoldedItem : public OwnPanel {
 public:
  FoldedItem() {
    setFont(SizedFont(9));
    title->setGeometry(0, 0, 170, 17);
    caption->setGeometry(4, 3, 100, 6);
    body->setGeometry(0, 17, 170, 100);
    note->setWordWrap(true);
    note->setGeometry(4, 4, 60, 14);
  }
  void Fold(bool folded) {
    setFixedSize(170, folded ? 18 : 117);
    Common::FlowDown::Reflow(this);
  }

  QWidget* title = new QWidget(this);
  QLabel* caption = new QLabel(QStringLiteral("Counter, gjpqy"), title);
  QWidget* body = new QWidget(this);
  QLabel* note = new QLabel(QStringLiteral("A note long enough to need several lines here"), body);
};

TEST(FlowDownFoldedTest, AFixedItemFoldedToItsTitleGrowsForTheTitleAloneAndOpensToAllItHolds) {
  QWidget host;
  host.resize(200, 400);
  auto* item = new FoldedItem;
  item->setParent(&host);
  item->Fold(false);
  host.show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const int titleGrowth = item->title->height() - 17;
  const int noteGrowth = item->note->height() - 14;
  ASSERT_GT(titleGrowth, 0);
  ASSERT_GT(noteGrowth, 0);
  EXPECT_EQ(item->body->y(), 17 + titleGrowth);
  EXPECT_EQ(item->height(), 117 + titleGrowth + noteGrowth);
  item->Fold(true);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(item->height(), 18 + titleGrowth) << "its title whole, its body folded away";
  EXPECT_EQ(item->minimumHeight(), item->maximumHeight());
  EXPECT_THAT(TestSupport::VerticallyCutTexts(host), IsEmpty()) << "a folded body cuts nothing";
  item->Fold(false);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(item->height(), 117 + titleGrowth + noteGrowth);
  EXPECT_THAT(CutTexts(host), IsEmpty());
}

}  // namespace

#include "FlowDownTest.moc"
