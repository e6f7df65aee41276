#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringEncoder>
#include <array>

#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/clsRunnerCardInput.h"
#include "controls/edit/frmRunnerCardEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

const QString kCardRecord = QStringLiteral("RUNNER_CARD_NUMBER_EDIT");
const QString kMultiCardRecord = QStringLiteral("RUNNER_MULTI_CARD_NUMBER_EDIT");

// One edit through the window: the texts typed into boxes 0 to 5 ("C1" and
// "C2" standing for the runner's stored first and second card), what the
// desk sends and what the root then holds. The log line's end is empty
// where no line is written.
struct CardEditRow {
  const char* name;
  std::array<QString, 6> typed;
  QStringList commands;
  std::array<QString, 5> numbers;
  QString memo;
  QString logEnd;
};

// The sample event, where each competitor has one card (RUNNER_101 8001001,
// each a number of its own) and no memo.
class RunnerCardEditTest : public RunnerEditNetworkTest {
 protected:
  // The desk's window for the runner, opened by its launcher and editing.
  frmRunnerCardEdit* OpenOnDesk(const QString& id) {
    hostB.Dialog().ShowRunnerCardEditWindow(id, &place, 0, 0);
    const QList<frmRunnerCardEdit*> open = TestSupport::OpenWindows<frmRunnerCardEdit>();
    if (open.size() != 1) return nullptr;
    frmRunnerCardEdit* window = open.first();
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmRunnerCardEdit>().isEmpty(); });
  }
  // Each row edits a runner of its own, from RUNNER_110 on.
  void Edit(const QList<CardEditRow>& rows) {
    int number = 110;
    for (const CardEditRow& row : rows) {
      SCOPED_TRACE(row.name);
      const QString id = QStringLiteral("RUNNER_%1").arg(number++);
      const auto stored = [&](QString text) {
        return text.replace(QLatin1String("C1"), QString::number(Runner(desk, id).CardNumber()))
            .replace(QLatin1String("C2"), QString::number(Runner(desk, id).CardNumber2()));
      };
      frmRunnerCardEdit* window = OpenOnDesk(id);
      ASSERT_NE(window, nullptr);
      const int logLines = LogLines(root);
      QStringList expected;
      for (const QString& text : row.numbers) expected << stored(text);
      const QString logEnd = stored(row.logEnd);
      for (int box = 0; box < 6; ++box) window->Box(box)->setText(stored(row.typed[box]));
      window->OkButton()->click();
      EXPECT_EQ(WaitingCommands(), row.commands);
      EXPECT_TRUE(AllClosed());
      ASSERT_TRUE(RootFreed(id));
      ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
      QStringList held;
      for (int place = 1; place <= 5; ++place)
        held << QString::number(Runner(root, id).CardNumberAt(place));
      EXPECT_EQ(held.join(u',').toStdString(), expected.join(u',').toStdString());
      EXPECT_EQ(Runner(root, id).CardMemo(), row.memo);
      EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + (logEnd.isEmpty() ? 0 : 1); }));
      if (!logEnd.isEmpty()) {
        const QString line = LastLogLine(root).trimmed();
        EXPECT_TRUE(line.startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_CARD")))
            << line.toStdString();
        EXPECT_TRUE(line.endsWith(logEnd)) << line.toStdString();
      }
    }
  }
  static void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  // The widgets that Enter, or Tab, reaches one after another from box 0.
  static QList<QWidget*> Walk(frmRunnerCardEdit& window, Qt::Key key, int steps) {
    QList<QWidget*> reached;
    window.Box(0)->setFocus();
    for (int step = 0; step < steps; ++step) {
      Press(QApplication::focusWidget(), key);
      reached << QApplication::focusWidget();
    }
    return reached;
  }

  QWidget place;
};

// The same event where each competitor may carry five cards: RUNNER_n has
// a second card 9000 + n besides its first.
class MultiCardEditTest : public RunnerCardEditTest {
 protected:
  void ChangeEvent() override {
    const QString path = folder.filePath(QStringLiteral("Startlist.dat"));
    QStringList lines = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
    ASSERT_FALSE(lines.isEmpty());
    lines[0] += QStringLiteral(",Card Number2,Card Number3,Card Number4,Card Number5");
    for (qsizetype line = 1; line < lines.size(); ++line)
      if (!lines[line].isEmpty())
        lines[line] += QStringLiteral(",%1,,,").arg(9000 + lines[line].section(u',', 0, 0).toInt());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArrayLiteral("\xFF\xFE") +
               QStringEncoder(QStringEncoder::Utf16LE)(lines.join(QStringLiteral("\r\n"))));
  }
};

// The cards move up over every empty place, in their order.
TEST(RunnerCardInput, CloseGapsMovesEveryCardUpInItsOrder) {
  const struct {
    std::array<int32_t, 5> typed;
    std::array<int32_t, 5> closed;
  } rows[] = {
      {{0, 0, 7, 0, 0}, {7, 0, 0, 0, 0}}, {{0, 5, 0, 0, 9}, {5, 9, 0, 0, 0}},
      {{0, 0, 0, 0, 4}, {4, 0, 0, 0, 0}}, {{3, 0, 0, 2, 1}, {3, 2, 1, 0, 0}},
      {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const auto& row : rows) {
    std::array<int32_t, 5> numbers = row.typed;
    clsRunnerCardInput::CloseGaps(numbers);
    EXPECT_EQ(numbers, row.closed) << ::testing::PrintToString(row.typed);
  }
}

// A typed card number, in any box: halves to even, full-width digits read,
// and a text that is no card number refused.
TEST(RunnerCardInput, TypedNumbersAreRoundedHalvesToEven) {
  const struct {
    QString typed;
    std::optional<int32_t> read;
  } rows[] = {
      {"", 0},
      {"12.5", 12},
      {"13.5", 14},
      {" 8001 ", 8001},
      {QStringLiteral("\uFF18\uFF10\uFF10\uFF11"), 8001},
      {"12ab", std::nullopt},
      {"ab", std::nullopt},
      {"1e20", std::nullopt},
      {"-4", std::nullopt},
      {"4294967297", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed.toStdString());
    EXPECT_EQ(clsRunnerCardInput::ReadNumber(row.typed), row.read);
  }
}

// With one card per competitor only the first number and the memo count.
TEST_F(RunnerCardEditTest, OkWritesTheFirstCardAndTheMemo) {
  const QString arrow = GetResourceText("RES_CLIENT_RIGHT_ARROW");
  Edit({
      {"the memo alone",
       {"C1", "lost card"},
       {kCardRecord},
       {"C1", "0", "0", "0", "0"},
       "lost card",
       "lost card"},
      {"spaces around the memo",
       {"C1", "  spare  "},
       {kCardRecord},
       {"C1", "0", "0", "0", "0"},
       "spare",
       "spare"},
      {"the first number emptied", {"", ""}, {kCardRecord}, {"0", "0", "0", "0", "0"}, "", arrow},
      {"a half down to even",
       {"8000000.5", ""},
       {kCardRecord},
       {"8000000", "0", "0", "0", "0"},
       "",
       "8000000"},
      {"a half up to even",
       {"8000001.5", ""},
       {kCardRecord},
       {"8000002", "0", "0", "0", "0"},
       "",
       "8000002"},
      {"further boxes do not count",
       {"C1", "", "77", "78"},
       {},
       {"C1", "0", "0", "0", "0"},
       "",
       ""},
      {"no change", {"C1", ""}, {}, {"C1", "0", "0", "0", "0"}, "", ""},
  });
}

// With several cards the numbers close their gaps; a change of a further
// card writes both records and one line of the five numbers.
TEST_F(MultiCardEditTest, OkWritesEveryCardWithoutGaps) {
  ASSERT_TRUE(Main(desk).UseMultiCardFlag());
  Edit({
      {"the memo alone",
       {"C1", "new memo", "C2"},
       {kCardRecord},
       {"C1", "C2", "0", "0", "0"},
       "new memo",
       "new memo"},
      {"the first number emptied",
       {"", "", "C2"},
       {kCardRecord, kMultiCardRecord},
       {"C2", "0", "0", "0", "0"},
       "",
       "<C2>"},
      {"the first and a further number",
       {"8100", "memo", "C2", "8200"},
       {kCardRecord, kMultiCardRecord},
       {"8100", "C2", "8200", "0", "0"},
       "memo",
       "<8100> <C2> <8200>"},
      {"0, 0, 7, 0, 0",
       {"", "", "", "7"},
       {kCardRecord, kMultiCardRecord},
       {"7", "0", "0", "0", "0"},
       "",
       "<7>"},
      {"0, 5, 0, 0, 9",
       {"", "", "5", "", "", "9"},
       {kCardRecord, kMultiCardRecord},
       {"5", "9", "0", "0", "0"},
       "",
       "<5> <9>"},
      {"a further number alone",
       {"C1", "", "C2", "", "", "31"},
       {kMultiCardRecord},
       {"C1", "C2", "31", "0", "0"},
       "",
       "<C1> <C2> <31>"},
      {"no change", {"C1", "", "C2"}, {}, {"C1", "C2", "0", "0", "0"}, "", ""},
  });
}

// The desk edits under the lock while the root's window for the runner is
// refused; every box shows the stored value and selects it on focus.
TEST_F(MultiCardEditTest, TheWindowShowsTheCardsUnderTheLockThatRefusesTheOtherNode) {
  const QString id = QStringLiteral("RUNNER_104");
  hostB.Dialog().ShowRunnerCardEditWindow(id, &place, 1500, 750);
  QList<frmRunnerCardEdit*> open = TestSupport::OpenWindows<frmRunnerCardEdit>();
  ASSERT_EQ(open.size(), 1);
  frmRunnerCardEdit& deskEdit = *open.first();
  EXPECT_EQ(deskEdit.windowTitle(), GetResourceText("RES_WINDOW_CHANGE_CARD"));
  EXPECT_EQ(deskEdit.WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  ASSERT_TRUE(WaitFor([&] { return !deskEdit.EditArea()->isHidden(); }));
  EXPECT_EQ(deskEdit.NameLabel()->text(), Runner(desk, id).RunnerName());
  const QStringList shown{deskEdit.Box(0)->text(), deskEdit.Box(1)->text(),
                          deskEdit.Box(2)->text(), deskEdit.Box(3)->text(),
                          deskEdit.Box(4)->text(), deskEdit.Box(5)->text()};
  EXPECT_EQ(shown, (QStringList{"8001092", "", "9104", "", "", ""}));
  deskEdit.activateWindow();
  for (int box = 0; box < 6; ++box) {
    EXPECT_FALSE(deskEdit.Box(box)->isHidden());
    deskEdit.Box(box)->setText(QStringLiteral("12"));
    deskEdit.Box(box)->setFocus();
    EXPECT_TRUE(WaitFor([&] { return deskEdit.Box(box)->selectedText() == QStringLiteral("12"); }))
        << box;
  }

  hostA.Dialog().ShowRunnerCardEditWindow(id, &place, 0, 0);
  open = TestSupport::OpenWindows<frmRunnerCardEdit>();
  ASSERT_EQ(open.size(), 2);
  frmRunnerCardEdit& rootEdit = *(open.first() == &deskEdit ? open.last() : open.first());
  EXPECT_TRUE(WaitFor(
      [&] { return rootEdit.WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(rootEdit.EditArea()->isHidden());
  rootEdit.close();
  deskEdit.CancelButton()->click();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(id));
}

// Enter and Tab walk the visible boxes in the order of their indexes on to
// OK; a first number of letters stops Enter and OK with a beep, under the
// lock.
TEST_F(RunnerCardEditTest, EnterAndTabWalkTheVisibleBoxes) {
  const QString id = QStringLiteral("RUNNER_120");
  frmRunnerCardEdit* window = OpenOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  for (int box = 2; box <= 5; ++box) EXPECT_TRUE(window->Box(box)->isHidden());
  const QList<QWidget*> walk{window->Box(1), window->OkButton()};
  EXPECT_EQ(Walk(*window, Qt::Key_Return, 2), walk);
  EXPECT_EQ(Walk(*window, Qt::Key_Tab, 3),
            (QList<QWidget*>{window->Box(1), window->OkButton(), window->CancelButton()}));

  NetViewsTest::RecordedBeeps beeps;
  window->Box(0)->setText(QStringLiteral("8001a"));
  EXPECT_EQ(Walk(*window, Qt::Key_Return, 1), QList<QWidget*>{window->Box(0)});
  EXPECT_EQ(beeps.count, 1);
  window->Box(1)->setFocus();
  window->OkButton()->click();
  EXPECT_EQ(beeps.count, 2);
  EXPECT_TRUE(window->Box(0)->hasFocus());
  EXPECT_FALSE(window->EditArea()->isHidden());
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id));
  window->close();
  EXPECT_TRUE(RootFreed(id));
}

// A negative first number or a further one that is no card number ("1e20"
// once stored as card 1) beeps at OK, keeps the focus in its box and sends
// nothing, as a first number of letters does.
TEST_F(MultiCardEditTest, OkRefusesATextThatIsNoCardNumberInAnyBox) {
  const QString id = QStringLiteral("RUNNER_122");
  frmRunnerCardEdit* window = OpenOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  const struct {
    const char* name;
    int box;
    QString typed;
  } rows[] = {
      {"a negative first card", 0, QStringLiteral("-8001")},
      {"an exponent in a further card", 3, QStringLiteral("1e20")},
      {"letters in the last card", 5, QStringLiteral("x9")},
  };
  NetViewsTest::RecordedBeeps beeps;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString kept = window->Box(row.box)->text();
    window->Box(row.box)->setText(row.typed);
    window->Box(1)->setFocus();
    const int before = beeps.count;
    window->OkButton()->click();
    EXPECT_EQ(beeps.count, before + 1);
    EXPECT_TRUE(window->Box(row.box)->hasFocus());
    EXPECT_FALSE(window->EditArea()->isHidden());
    EXPECT_TRUE(WaitingCommands().isEmpty());
    window->Box(row.box)->setText(kept);
  }
  EXPECT_EQ(Runner(root, id).CardNumber2(), 9122);
  window->close();
  EXPECT_TRUE(RootFreed(id));
}

TEST_F(MultiCardEditTest, EnterAndTabWalkTheVisibleBoxes) {
  frmRunnerCardEdit* window = OpenOnDesk(QStringLiteral("RUNNER_121"));
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  const QList<QWidget*> walk{window->Box(1), window->Box(2), window->Box(3),
                             window->Box(4), window->Box(5), window->OkButton()};
  EXPECT_EQ(Walk(*window, Qt::Key_Return, 6), walk);
  EXPECT_EQ(Walk(*window, Qt::Key_Tab, 6), walk);
}

// Pictures of the window waiting for its lock and editing, with one card
// and with several.
TEST_F(RunnerCardEditTest, Screenshots) {
  auto* window = qobject_cast<frmRunnerCardEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerCardEdit"), nullptr));
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerCardEdit> guard = window;
  window->DataSet(&desk.clientSystem, QStringLiteral("RUNNER_121"));
  window->show();
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardEdit-waiting")));
  ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardEdit-editing")));
  window->close();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
}

TEST_F(MultiCardEditTest, Screenshots) {
  frmRunnerCardEdit* window = OpenOnDesk(QStringLiteral("RUNNER_122"));
  ASSERT_NE(window, nullptr);
  window->Box(1)->setText(QStringLiteral("borrowed from the club, return at the finish"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCardEdit-editing-multi")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
