#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <functional>
#include <memory>

#include "client/data/EventSettings.h"
#include "client/data/clsManagerEvent.h"
#include "common/frmTwips.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/setup/ctlEventEdit.h"
#include "controls/shell/ControlFactory.h"
#include "platform/DateSerial.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsManagerEvent;
using OrvikClient2::EventSettings;
using Group = ctlEventEdit::OptionGroup;

// The date as the serial number that the settings store. The arguments must form a real date,
// since the result is unwrapped without a check.
double SerialDate(int year, int month, int day) {
  return Platform::DateSerial::FromDate(year, month, day).value();
}

// Alert times are stored as a converted double, not as plain seconds. Expected values go through
// the same conversion, so they can be compared exactly.
double AlertOf(int seconds) {
  return EventSettings::AlertSeconds(seconds);
}

// The chosen option of a group as "0" or "1", "-" when none is chosen.
QString Chosen(const ctlEventEdit& editor, Group group) {
  // Looks at options 0 and 1, as each group has two. Getting "-" shows a group that was left with
  // nothing chosen, which a default of "0" would hide.
  for (int index = 0; index < 2; ++index)
    if (editor.Option(group, index)->isChecked()) return QString::number(index);
  return QStringLiteral("-");
}

// Every input of the editor by a short name: box texts, chosen options and ticks.
QMap<QString, QString> Inputs(const ctlEventEdit& editor) {
  // The keys given here are the ones the test tables use to pick an input, so renaming one means
  // changing the tables as well. A lookup with an unknown key would yield an empty string.
  const auto tick = [](const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
  };
  return {{"date", editor.EventDateBox()->text()},
          {"name", editor.EventNameBox()->text()},
          {"terrain", editor.TerrainNameBox()->text()},
          {"file", editor.FileNameBox()->text()},
          {"homepage", editor.HomePageBox()->text()},
          {"unit", Chosen(editor, ctlEventEdit::kResultUnit)},
          {"disq", tick(editor.FormatDisqBox())},
          {"disqText", editor.DisqExpressionBox()->text()},
          {"irregular", Chosen(editor, ctlEventEdit::kShowIrregular)},
          {"early", editor.EarlyStartBox()->text()},
          {"late", editor.LateStartBox()->text()},
          {"rankFix", Chosen(editor, ctlEventEdit::kShowRankFixAlert)},
          {"overnight", Chosen(editor, ctlEventEdit::kOvernight)},
          {"timeOver", Chosen(editor, ctlEventEdit::kRankTimeOver)},
          {"rounding", Chosen(editor, ctlEventEdit::kRounding)},
          {"gross", Chosen(editor, ctlEventEdit::kCheckByGross)},
          {"msec", Chosen(editor, ctlEventEdit::kMsecRank)},
          {"dataFolder", Chosen(editor, ctlEventEdit::kDataFolder)},
          {"folderName", Chosen(editor, ctlEventEdit::kFolderName)}};
}

// Every setting of an edit object as text, to compare two of them.
QStringList Dump(const clsManagerEvent& event) {
  // Also covers settings that have no input in Inputs, such as EventId and EventName2, so that a
  // write-back that disturbs them shows up. Doubles are printed with 17 significant digits, enough
  // to tell any two different values apart.
  const EventSettings& s = event.Settings();
  return {s.EventId,
          s.EventName1,
          s.EventName2,
          QString::number(s.EventDate, 'g', 17),
          s.TerrainName,
          s.FileName,
          s.OfficialHomepage,
          QString::number(s.MilliSecOrder),
          QString::number(s.FormatDisqFlag) + s.FormatDisqExpression,
          QString::number(s.FormatMissPunchFlag) + s.FormatMissPunchExpression,
          QString::number(s.FormatScoreLateFlag) + s.FormatScoreLateExpression,
          QStringLiteral("%1%2%3%4%5%6%7%8%9")
              .arg(s.IgnoreLatePossibilityFlag)
              .arg(s.IgnoreRankFixAlertIncorrectFlag)
              .arg(s.OvernightFlag)
              .arg(s.RoundedUpFlag)
              .arg(s.CheckGrossTimeOverFlag)
              .arg(s.UseMsecForRank)
              .arg(s.RankTimeOverLower)
              .arg(s.RankRestartTeamLower)
              .arg(s.UseDnfResult),
          QString::number(s.IgnoreMissPunch),
          QString::number(s.LateStartAlert, 'g', 17),
          QString::number(s.EarlyStartAlert, 'g', 17)};
}

// Typing as a user does: each character a key press to the box.
void TypeKeys(QLineEdit* box, const QString& text) {
  // A key press makes QLineEdit raise textEdited, which setText does not. Tests of Changed and of
  // the automatic option choice depend on that difference. A text of three characters gives three
  // edits.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

// The press goes straight to the given widget, whether or not it has the focus.
void PressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

class EventEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // The control is made by its registered name, as a host would make it. The cast gives null
    // both when the factory fails and when it returns another type, and the factory's error text
    // is then printed.
    QWidget* made =
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlEventEdit"), nullptr, &error);
    editor.reset(qobject_cast<ctlEventEdit*>(made));
    ASSERT_NE(editor, nullptr) << error.toStdString();
    // Counts each Changed signal over the whole test. Tests that look at one step set the counter
    // to 0 first or remember its value.
    QObject::connect(editor.get(), &ctlEventEdit::Changed, [this] { ++changed; });
  }
  // Shows the editor as the active window, so the focus moves as for a user.
  void ShowActive() {
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(TestSupport::WaitFor([this] { return editor->isActiveWindow(); }));
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }
  // Leaves the date field for the name field, as a Tab would.
  void LeaveDate() {
    // The date field has to hold the focus before it can lose it, so the focus is put there first.
    // Events are then processed to let queued reactions run. This works only in an active window,
    // so ShowActive must come before it.
    editor->EventDateBox()->setFocus(Qt::TabFocusReason);
    editor->EventNameBox()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
  }

  TemporaryHome home;
  InstalledTexts texts;
  // Fixes today as 1 April 2026, the day the calendar test expects when no date is entered. The
  // clock and the prompt are each declared before the scope that refers to them, so the scope ends
  // first on destruction.
  Platform::TestClock clock{QDateTime(QDate(2026, 4, 1), QTime(9, 0))};
  Platform::ScopedClock clockScope{clock};
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  NetViewsTest::RecordedBeeps beeps;
  std::unique_ptr<ctlEventEdit> editor;
  clsManagerEvent event;
  int changed = 0;
};

// ---- The field table ----

struct FieldRow {
  // One setting and where it should appear: store puts the value into an event, input is a key of
  // Inputs, and shown is the text expected there.
  const char* name;
  std::function<void(clsManagerEvent&)> store;
  const char* input;
  QString shown;
};

TEST_F(EventEditTest, EachSettingShowsAsItsInputAndIsWrittenBackUnchanged) {
  // Option 0 is not the same answer in every group. Overnight, time-over, gross and millisecond
  // ranking show true as "0", while rounding and the two alert groups show it as "1". A stored
  // date of 0 means no date and shows as an empty box.
  const FieldRow rows[] = {
      {"date", [](clsManagerEvent& e) { e.setEventDate(SerialDate(2024, 5, 12)); }, "date",
       "2024/05/12"},
      {"no date", [](clsManagerEvent& e) { e.setEventDate(0); }, "date", ""},
      {"name", [](clsManagerEvent& e) { e.setEventName1("Spring Cup"); }, "name", "Spring Cup"},
      {"terrain", [](clsManagerEvent& e) { e.setTerrainName(" North Wood "); }, "terrain",
       " North Wood "},
      {"file", [](clsManagerEvent& e) { e.setFileName("cup"); }, "file", "cup"},
      {"home page", [](clsManagerEvent& e) { e.setOfficialHomepage("https://x.example/"); },
       "homepage", "https://x.example/"},
      {"tenths", [](clsManagerEvent& e) { e.setMilliSecOrder(1); }, "unit", "1"},
      {"seconds", [](clsManagerEvent& e) { e.setMilliSecOrder(0); }, "unit", "0"},
      {"disq text", [](clsManagerEvent& e) { e.setFormatDisqExpression("DSQ"); }, "disqText",
       "DSQ"},
      {"irregular alerts off", [](clsManagerEvent& e) { e.setIgnoreLatePossibilityFlag(true); },
       "irregular", "1"},
      {"irregular alerts on", [](clsManagerEvent& e) { e.setIgnoreLatePossibilityFlag(false); },
       "irregular", "0"},
      {"rank-fix alerts off",
       [](clsManagerEvent& e) { e.setIgnoreRankFixAlertIncorrectFlag(true); }, "rankFix", "1"},
      {"overnight", [](clsManagerEvent& e) { e.setOvernightFlag(true); }, "overnight", "0"},
      {"not overnight", [](clsManagerEvent& e) { e.setOvernightFlag(false); }, "overnight", "1"},
      {"time-over lower", [](clsManagerEvent& e) { e.setRankTimeOverLower(true); }, "timeOver",
       "0"},
      {"rounded up", [](clsManagerEvent& e) { e.setRoundedUpFlag(true); }, "rounding", "1"},
      {"rounded down", [](clsManagerEvent& e) { e.setRoundedUpFlag(false); }, "rounding", "0"},
      {"gross check", [](clsManagerEvent& e) { e.setCheckGrossTimeOverFlag(true); }, "gross", "0"},
      {"millisecond ranking", [](clsManagerEvent& e) { e.setUseMsecForRank(true); }, "msec", "0"},
      {"early start", [](clsManagerEvent& e) { e.setEarlyStartAlert(AlertOf(-5)); }, "early", "-5"},
      {"late start", [](clsManagerEvent& e) { e.setLateStartAlert(AlertOf(90)); }, "late", "90"},
      {"late start at the limit",
       [](clsManagerEvent& e) { e.setLateStartAlert(AlertOf(ctlEventEdit::kMaxAlertSeconds)); },
       "late", "32767"},
  };
  for (const FieldRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Keeps the expected state apart from the object under edit. The second name and the id are
    // filled in because the control has no input for them and must leave them alone.
    clsManagerEvent stored;
    stored.setEventName2("Second name");
    stored.setEventId("E42");
    row.store(stored);
    event = stored;
    editor->DataSet(&event, false);
    EXPECT_EQ(Inputs(*editor).value(row.input), row.shown);
    // The event is emptied after the control has been filled, so the value found later can only
    // come from the inputs. Assigning keeps the object's address, and the control goes on pointing
    // to it. The second name and the id are set again because Apply does not supply them.
    event = clsManagerEvent();
    event.setEventName2("Second name");
    event.setEventId("E42");
    editor->ApplyToManagerEventData();
    EXPECT_EQ(Dump(event), Dump(stored));
  }
}

// The opposite direction to FieldRow: edit changes the inputs, and check looks at the event after
// it has been applied.
struct WriteRow {
  const char* name;
  std::function<void(ctlEventEdit&)> edit;
  std::function<void(const clsManagerEvent&)> check;
};

TEST_F(EventEditTest, InputsAreWrittenBackAsTheFieldTableSays) {
  // Each text field has its own rule. The event name loses its outer spaces and the terrain keeps
  // them. The file name drops characters such as |, <, >, : and quotes, so "my|cup<1>\"'" becomes
  // "mycup1", but a backslash stays as a folder separator.
  const WriteRow rows[] = {
      {"name without outer spaces", [](ctlEventEdit& e) { e.EventNameBox()->setText("  Cup 1 "); },
       [](const clsManagerEvent& m) { EXPECT_EQ(m.EventName1(), "Cup 1"); }},
      {"terrain as typed", [](ctlEventEdit& e) { e.TerrainNameBox()->setText(" Wood "); },
       [](const clsManagerEvent& m) { EXPECT_EQ(m.TerrainName(), " Wood "); }},
      {"file name without invalid characters",
       [](ctlEventEdit& e) { e.FileNameBox()->setText("my|cup<1>\"'"); },
       [](const clsManagerEvent& m) { EXPECT_EQ(m.FileName(), "mycup1"); }},
      {"file name keeps its folder",
       [](ctlEventEdit& e) { e.FileNameBox()->setText("out\\day:1"); },
       [](const clsManagerEvent& m) { EXPECT_EQ(m.FileName(), "out\\day1"); }},
      {"date", [](ctlEventEdit& e) { e.EventDateBox()->setText("2024/05/12"); },
       [](const clsManagerEvent& m) { EXPECT_EQ(m.EventDate(), SerialDate(2024, 5, 12)); }},
      {"tenths", [](ctlEventEdit& e) { e.Option(ctlEventEdit::kResultUnit, 1)->click(); },
       [](const clsManagerEvent& m) { EXPECT_EQ(m.MilliSecOrder(), 1); }},
      {"no common disqualification text",
       [](ctlEventEdit& e) {
         // With the box clear, the text is written as empty even though "DSQ" is still in the
         // input.
         e.FormatDisqBox()->setChecked(false);
         e.DisqExpressionBox()->setText("DSQ");
       },
       [](const clsManagerEvent& m) {
         EXPECT_FALSE(m.FormatDisqFlag());
         EXPECT_EQ(m.FormatDisqExpression(), "");
       }},
      {"common disqualification text",
       [](ctlEventEdit& e) {
         e.FormatDisqBox()->setChecked(true);
         e.DisqExpressionBox()->setText("DSQ");
       },
       [](const clsManagerEvent& m) {
         EXPECT_TRUE(m.FormatDisqFlag());
         EXPECT_EQ(m.FormatDisqExpression(), "DSQ");
       }},
  };
  for (const WriteRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A new event and a new fill for each row keep the edits of one row out of the next.
    event = clsManagerEvent();
    editor->DataSet(&event, false);
    row.edit(*editor);
    editor->ApplyToManagerEventData();
    row.check(event);
  }
}

TEST_F(EventEditTest, AStoredResultUnitOtherThanTenthsShowsAsSecondsAndIsWrittenAsZero) {
  // The control offers only two units, so a stored 2 cannot survive: it shows as option 0 and is
  // written back as 0.
  event.setMilliSecOrder(2);
  editor->DataSet(&event, false);
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kResultUnit), "0");
  editor->ApplyToManagerEventData();
  EXPECT_EQ(event.MilliSecOrder(), 0);
}

// Hosts that apply without ValidateValue (the event data window, the event
// manager's page) must not turn a cleared date into 29 December 1899.
TEST_F(EventEditTest, AnEmptyDateTextAppliesNoDate) {
  // Starts from a real date, so the 0 checked below must have been written by Apply and cannot be
  // the event's initial value.
  event.setEventDate(SerialDate(2026, 4, 19));
  editor->DataSet(&event, false);
  editor->EventDateBox()->clear();
  editor->ApplyToManagerEventData();
  EXPECT_EQ(event.EventDate(), 0.0);
  EXPECT_EQ(event.EventDateToString(), "");
}

TEST_F(EventEditTest, ANewEventTakesTheDefaultsAndKeepsTheTypedTexts) {
  editor->EventNameBox()->setText("Typed before");
  editor->EventDateBox()->setText("2024/05/12");
  // The edit object's settings are not shown for a new event.
  event.setMilliSecOrder(1);
  // These values all differ from the defaults expected below. Any of them showing up would mean
  // that the stored settings were read for a new event, for example "99" instead of "10" in the
  // early start box.
  event.setOvernightFlag(true);
  event.setFormatDisqFlag(false);
  event.setEarlyStartAlert(AlertOf(99));
  // Cleared after the texts were set, so the check at the end counts only what DataSet raises.
  changed = 0;
  editor->DataSet(&event, true, QStringLiteral("/data/events"));
  // The date and name typed before DataSet stay, and the other texts are empty. The choices are
  // the defaults of a new event and owe nothing to the edit object.
  const QMap<QString, QString> expected{{"date", "2024/05/12"}, {"name", "Typed before"},
                                        {"terrain", ""},        {"file", ""},
                                        {"homepage", ""},       {"unit", "0"},
                                        {"disq", "ticked"},     {"disqText", "DISQ"},
                                        {"irregular", "0"},     {"early", "10"},
                                        {"late", "10"},         {"rankFix", "0"},
                                        {"overnight", "1"},     {"timeOver", "1"},
                                        {"rounding", "0"},      {"gross", "1"},
                                        {"msec", "1"},          {"dataFolder", "0"},
                                        {"folderName", "0"}};
  EXPECT_EQ(Inputs(*editor), expected);
  EXPECT_EQ(editor->StandardDataFolderLabel()->text(), "/data/events");
  EXPECT_EQ(editor->StandardDataFolderLabel()->toolTip(), "/data/events");
  // The proposed folder name is blank right after DataSet, even though a date and a name are in
  // the boxes.
  EXPECT_EQ(editor->StandardFolderNameLabel()->text(), "");
  EXPECT_FALSE(editor->PanelArea(ctlEventEdit::kFolderPanel)->isHidden());
  EXPECT_FALSE(editor->PanelButton(ctlEventEdit::kFolderPanel)->isHidden());
  EXPECT_TRUE(editor->ScoreBox()->isHidden()) << "until the host asks for it";
  EXPECT_EQ(changed, 0);
}

TEST_F(EventEditTest, TheStandardDataFolderLabelGrowsWithALongerFolder) {
  // Wide letters make the folder long, so a label of fixed size would cut it off. Its width is
  // measured against the text in the label's own font.
  const QString folder = QStringLiteral("/home/WWWWWWWWWWWW/Documents/Orvik2/Data/MMMMMMMM/");
  editor->DataSet(&event, true, folder);
  const QLabel* label = editor->StandardDataFolderLabel();
  EXPECT_EQ(label->text(), folder);
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(folder));
}

TEST_F(EventEditTest, AnExistingEventOpensOnTheDetailsWithoutTheFolderTab) {
  editor->DataSet(&event, false);
  EXPECT_TRUE(editor->PanelButton(ctlEventEdit::kFolderPanel)->isHidden());
  // With the folder tab hidden, the other two move into place from the left. The positions are
  // given in twips and converted, as the control's layout is in pixels.
  EXPECT_EQ(editor->PanelButton(ctlEventEdit::kDetailPanel)->x(), ToPixels(240));
  EXPECT_EQ(editor->PanelButton(ctlEventEdit::kOtherSportsPanel)->x(), ToPixels(2280));
  EXPECT_FALSE(editor->PanelArea(ctlEventEdit::kDetailPanel)->isHidden());
  EXPECT_TRUE(editor->PanelArea(ctlEventEdit::kFolderPanel)->isHidden());
  // The control keeps the address it was given and no copy, so the event must stay alive while the
  // control may still apply to it.
  EXPECT_EQ(editor->ManagerEventData(), &event);
  EXPECT_EQ(editor->size(), editor->EditingArea()->size());
}

// Until DataSet there is no event to write to, so Apply has to return without touching anything.
TEST_F(EventEditTest, ApplyingBeforeDataSetChangesNothing) {
  editor->EventNameBox()->setText("Cup");
  editor->ApplyToManagerEventData();
  EXPECT_EQ(editor->ManagerEventData(), nullptr);
}

// ---- Alert seconds ----

TEST_F(EventEditTest, AlertSecondsAreRoundedHalvesToEvenAndLimitedToSixteenBits) {
  // The number at the start of the text counts and the rest is ignored, so " 45 s" gives 45 and
  // "abc" gives 0. Halves go to the even neighbour: 12.5 to 12, 13.5 to 14. Full-width digits are
  // read too. Values past the 16-bit range stop at its ends, but "1e9999" gives 1, the digit
  // before the exponent.
  const struct {
    QString typed;
    int seconds;
  } cases[] = {{"", 0},
               {"abc", 0},
               {"12.5", 12},
               {"13.5", 14},
               {"-7", -7},
               {" 45 s", 45},
               {"\uff11\uff15", 15},
               {"32767", 32767},
               {"32768", 32767},
               {"99999", 32767},
               {"-32768", -32768},
               {"-32769", -32768},
               {"-99999", -32768},
               {"123456789012345678901234567890", 32767},
               {"1e9999", 1}};
  editor->DataSet(&event, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // Both alert boxes get the same text, as they must follow the same rule.
    editor->EarlyStartBox()->setText(c.typed);
    editor->LateStartBox()->setText(c.typed);
    editor->ApplyToManagerEventData();
    EXPECT_EQ(event.EarlyStartAlert(), AlertOf(c.seconds));
    EXPECT_EQ(event.LateStartAlert(), AlertOf(c.seconds));
  }
}

// ---- Standard names ----

TEST_F(EventEditTest, TheStandardFolderNameFollowsTheDateAndName) {
  // The label is the date without slashes, " - " and the name without characters a folder may not
  // have. A missing or unreadable date drops the separator as well, so "no date" with "Cup" gives
  // just "Cup". An empty name leaves it in place, giving "20240512 - ".
  const struct {
    QString date;
    QString name;
    QString folderName;
  } cases[] = {{"2024/05/12", "Spring Cup", "20240512 - Spring Cup"},
               {"", "A/B", "AB"},
               {"no date", "Cup", "Cup"},
               {"2024/05/12", "Day: 1 <sprint>", "20240512 - Day 1 sprint"},
               {"2024/05/12", "", "20240512 - "}};
  editor->DataSet(&event, true, QStringLiteral("/data"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    // Plain setText is enough here: the label follows every change of the text and not only
    // typing.
    editor->EventNameBox()->setText(c.name);
    editor->EventDateBox()->setText(c.date);
    EXPECT_EQ(editor->StandardFolderNameLabel()->text(), c.folderName);
    EXPECT_EQ(editor->StandardFolderNameLabel()->toolTip(), c.folderName);
  }
}

TEST_F(EventEditTest, LeavingADateProposesAnOutputFileName) {
  // An empty box gets the six-digit date, an underscore and four digits. The name "cup" gets the
  // two-digit year in front, making "24_cup", and "cup2", which already holds a digit, is left
  // alone. The first case is matched by pattern because its last four digits are not fixed by the
  // date.
  const struct {
    QString fileBefore;
    QString pattern;
  } cases[] = {{"", "^240512_[0-9]{4}$"}, {"cup", "^24_cup$"}, {"cup2", "^cup2$"}};
  editor->DataSet(&event, true, QStringLiteral("/data"));
  ShowActive();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileBefore.toStdString());
    editor->FileNameBox()->setText(c.fileBefore);
    editor->EventDateBox()->setText("2024/05/12");
    // Taken after the boxes were filled, so the comparison covers only what leaving the date
    // raises.
    const int before = changed;
    LeaveDate();
    EXPECT_TRUE(QRegularExpression(c.pattern).match(editor->FileNameBox()->text()).hasMatch())
        << editor->FileNameBox()->text().toStdString();
    EXPECT_EQ(changed, before) << "the proposal is no edit of the user";
  }
  for (const QString& date : {QString(), QStringLiteral("someday")}) {
    editor->FileNameBox()->clear();
    editor->EventDateBox()->setText(date);
    LeaveDate();
    EXPECT_EQ(editor->FileNameBox()->text(), "") << "no proposal without a date";
  }
}

TEST_F(EventEditTest, SelectedFolderJoinsFolderAndName) {
  // A separator is added only where the folder does not end in one: "C:\\Events" gets "/", while
  // "C:\\Events\\" and "/data/events/" are used as they are. The other folder and the other name
  // replace their standard parts independently of each other.
  const struct {
    QString standardFolder;
    QString otherFolder;
    QString otherName;
    QString expected;
  } cases[] = {{"C:\\Events", "", "", "C:\\Events/20240512 - Cup"},
               {"/data/events/", "", "", "/data/events/20240512 - Cup"},
               {"C:\\Events\\", "", "", "C:\\Events\\20240512 - Cup"},
               {"/data", "/other", "", "/other/20240512 - Cup"},
               {"/data", "", "Mine", "/data/Mine"},
               {"/data", "/other/", "Mine", "/other/Mine"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    // DataSet keeps texts already typed for a new event, so the boxes are emptied by hand.
    // Otherwise the folder of one case would still be there in the next.
    for (QLineEdit* box : {editor->DataFolderBox(), editor->FolderNameBox(), editor->EventNameBox(),
                           editor->EventDateBox()})
      box->clear();
    editor->DataSet(&event, true, c.standardFolder);
    editor->EventNameBox()->setText("Cup");
    editor->EventDateBox()->setText("2024/05/12");
    // Typed and not set, because typing is what moves the choice from the standard folder or name
    // to the other one.
    if (!c.otherFolder.isEmpty()) TypeKeys(editor->DataFolderBox(), c.otherFolder);
    if (!c.otherName.isEmpty()) TypeKeys(editor->FolderNameBox(), c.otherName);
    EXPECT_EQ(editor->SelectedFolder(), c.expected);
  }
}

// ---- Validation ----

TEST_F(EventEditTest, ValidateValueReportsTheFirstMissingValueInItsOrder) {
  // The order is name, date, file name. When several are missing, only the first is reported, as
  // in the third case, where both the date and the file name are empty. A name of spaces counts as
  // missing, and so does a text that is no date.
  const struct {
    QString name;
    QString date;
    QString file;
    bool valid;
    QString message;
    // The getter of the box that should receive the focus. It is null for the valid case, where
    // the loop moves on before calling it.
    QLineEdit* (ctlEventEdit::*focus)() const;
  } cases[] = {
      {"", "", "", false, "Please fill in this field.", &ctlEventEdit::EventNameBox},
      {"   ", "2024/05/12", "cup", false, "Please fill in this field.",
       &ctlEventEdit::EventNameBox},
      {"Cup", "", "", false, "Please fill in this field.", &ctlEventEdit::EventDateBox},
      {"Cup", "not a date", "cup", false, "Please fill in this field.",
       &ctlEventEdit::EventDateBox},
      {"Cup", "2024/05/12", "", false, "Please enter the output file name.",
       &ctlEventEdit::FileNameBox},
      {"Cup", "2024/05/12", "cup", true, "", nullptr},
  };
  editor->DataSet(&event, true, QStringLiteral("/data"));
  ShowActive();
  for (const auto& c : cases) {
    SCOPED_TRACE((c.name + "|" + c.date + "|" + c.file).toStdString());
    // The focus is parked on a box that no case expects, so finding it elsewhere later shows that
    // ValidateValue moved it.
    editor->HomePageBox()->setFocus();
    editor->EventNameBox()->setText(c.name);
    editor->EventDateBox()->setText(c.date);
    editor->FileNameBox()->setText(c.file);
    const qsizetype shown = prompt.Records().size();
    EXPECT_EQ(editor->ValidateValue(), c.valid);
    if (c.valid) {
      EXPECT_EQ(prompt.Records().size(), shown);
      continue;
    }
    // Exactly one more message than before: validation stops at the first fault and does not go on
    // to report the next one.
    ASSERT_EQ(prompt.Records().size(), shown + 1);
    const Platform::Prompt::Message& message = prompt.Records().last().message;
    EXPECT_EQ(message.text, c.message);
    EXPECT_EQ(message.title, "New event");
    EXPECT_EQ(message.icon, Platform::Prompt::Icon::Critical);
    EXPECT_EQ(Focused(), (editor.get()->*c.focus)());
    EXPECT_EQ(editor->EventNameBox()->text(), c.name) << "the inputs stay as they were";
  }
}

TEST_F(EventEditTest, AnExistingEventTitlesItsMessagesAsTheEventDataEdit) {
  // The event is empty, so validation fails on the name. What matters is the title, which depends
  // on the mode passed to DataSet.
  editor->DataSet(&event, false);
  EXPECT_FALSE(editor->ValidateValue());
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.Records().last().message.title, "Edit event data");
}

// ---- Changed ----

TEST_F(EventEditTest, EveryUserEditRaisesChangedOnce) {
  // One key or one click per row, so each must give a count of exactly 1. The calendar row is the
  // strictest: a picked day fills the date and may propose a file name too, yet it is still a
  // single edit.
  const struct {
    const char* name;
    std::function<void(ctlEventEdit&)> edit;
  } edits[] = {
      {"date", [](ctlEventEdit& e) { TypeKeys(e.EventDateBox(), "2"); }},
      {"name", [](ctlEventEdit& e) { TypeKeys(e.EventNameBox(), "N"); }},
      {"terrain", [](ctlEventEdit& e) { TypeKeys(e.TerrainNameBox(), "T"); }},
      {"file", [](ctlEventEdit& e) { TypeKeys(e.FileNameBox(), "f"); }},
      {"home page", [](ctlEventEdit& e) { TypeKeys(e.HomePageBox(), "h"); }},
      {"disq text", [](ctlEventEdit& e) { TypeKeys(e.DisqExpressionBox(), "D"); }},
      {"early start", [](ctlEventEdit& e) { TypeKeys(e.EarlyStartBox(), "5"); }},
      {"late start", [](ctlEventEdit& e) { TypeKeys(e.LateStartBox(), "5"); }},
      {"other folder", [](ctlEventEdit& e) { TypeKeys(e.DataFolderBox(), "x"); }},
      {"other name", [](ctlEventEdit& e) { TypeKeys(e.FolderNameBox(), "n"); }},
      {"disq box", [](ctlEventEdit& e) { e.FormatDisqBox()->click(); }},
      {"score box", [](ctlEventEdit& e) { e.ScoreBox()->click(); }},
      {"calendar", [](ctlEventEdit& e) { emit e.Calendar()->clicked(QDate(2024, 5, 12)); }},
  };
  editor->DataSet(&event, true, QStringLiteral("/data"));
  editor->ShowScoreCheckBox(false);
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.name);
    changed = 0;
    edit.edit(*editor);
    EXPECT_EQ(changed, 1);
  }
  for (int group = 0; group < ctlEventEdit::kOptionGroupCount; ++group) {
    SCOPED_TRACE(group);
    // The click must go to the option not yet chosen, since clicking a chosen radio button changes
    // nothing. The choice is read at run time because typing into the folder and name boxes above
    // has already moved those two groups to option 1.
    const int other = Chosen(*editor, static_cast<Group>(group)) == "0" ? 1 : 0;
    changed = 0;
    editor->Option(static_cast<Group>(group), other)->click();
    EXPECT_EQ(changed, 1);
  }
}

// The values are picked to differ from the defaults, so that the fills really alter texts, ticks
// and choices. An input that reported such a change as a user edit would raise the counter.
TEST_F(EventEditTest, FillingRaisesNoChanged) {
  event.setEventDate(SerialDate(2024, 5, 12));
  event.setEventName1("Cup");
  event.setTerrainName("Wood");
  event.setFileName("cup");
  event.setOfficialHomepage("https://x.example/");
  event.setMilliSecOrder(1);
  event.setFormatDisqFlag(false);
  event.setFormatDisqExpression("X");
  // The seven setters share one signature, so they can be called in turn through member pointers.
  for (const auto& set :
       {&clsManagerEvent::setIgnoreLatePossibilityFlag,
        &clsManagerEvent::setIgnoreRankFixAlertIncorrectFlag, &clsManagerEvent::setOvernightFlag,
        &clsManagerEvent::setRankTimeOverLower, &clsManagerEvent::setRoundedUpFlag,
        &clsManagerEvent::setCheckGrossTimeOverFlag, &clsManagerEvent::setUseMsecForRank})
    (event.*set)(true);
  event.setEarlyStartAlert(AlertOf(3));
  event.setLateStartAlert(AlertOf(4));
  editor->DataSet(&event, false);
  editor->ShowScoreCheckBox(true);
  editor->ShowScoreCheckBox(false);
  clsManagerEvent fresh;
  // Filling again in the other mode moves the inputs back to the defaults, which tests the changes
  // in the opposite direction. The count covers the whole test from the start.
  editor->DataSet(&fresh, true, QStringLiteral("/data"));
  EXPECT_EQ(changed, 0);
}

TEST_F(EventEditTest, TypingAnOtherFolderOrNameChoosesIt) {
  editor->DataSet(&event, true, QStringLiteral("/data"));
  TypeKeys(editor->DataFolderBox(), "/x");
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kDataFolder), "1");
  // Typing a folder must not touch the choice for the name; the two groups are switched
  // separately.
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kFolderName), "0");
  TypeKeys(editor->FolderNameBox(), "n");
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kFolderName), "1");
}

TEST_F(EventEditTest, TickingScoreSwitchesRankFixAlertsOffAndClearingLeavesThem) {
  editor->DataSet(&event, true, QStringLiteral("/data"));
  editor->ShowScoreCheckBox(false);
  EXPECT_FALSE(editor->ScoreBox()->isHidden());
  EXPECT_FALSE(editor->IsScoreChecked());
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kShowRankFixAlert), "0");
  // The link works one way. Ticking the score box moves the rank-fix alerts to option 1, and
  // clearing it leaves them there, so a user who wants them back has to choose option 0 again.
  editor->ScoreBox()->click();
  EXPECT_TRUE(editor->IsScoreChecked());
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kShowRankFixAlert), "1");
  editor->ScoreBox()->click();
  EXPECT_FALSE(editor->IsScoreChecked());
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kShowRankFixAlert), "1");
  // The argument sets the tick as well as showing the box, so a host can open the control with
  // score already chosen.
  editor->ShowScoreCheckBox(true);
  EXPECT_TRUE(editor->IsScoreChecked());
}

// ---- Panels ----

TEST_F(EventEditTest, TheChosenTabIsDarkWithWhiteTextAndTheOthersLight) {
  editor->DataSet(&event, true, QStringLiteral("/data"));
  for (int chosen = 0; chosen < ctlEventEdit::kPanelCount; ++chosen) {
    SCOPED_TRACE(chosen);
    // Emits the button's own signal in place of a mouse click, so the tab changes without
    // depending on position or focus.
    emit editor->PanelButton(chosen)->Click();
    for (int panel = 0; panel < ctlEventEdit::kPanelCount; ++panel) {
      SCOPED_TRACE(panel);
      const ctlFloatButton* tab = editor->PanelButton(panel);
      const bool isChosen = panel == chosen;
      EXPECT_EQ(editor->PanelArea(panel)->isHidden(), !isChosen);
      EXPECT_EQ(tab->FillColor(), isChosen ? QColor(96, 96, 96) : QColor(192, 192, 192));
      // The chosen tab keeps its dark fill under the mouse, while the others darken from 192 to
      // 160 to show that they can be clicked.
      EXPECT_EQ(tab->FillColorOnMouse(), isChosen ? QColor(96, 96, 96) : QColor(160, 160, 160));
      EXPECT_EQ(tab->BorderColor(), QColor(Qt::black));
      EXPECT_EQ(tab->BorderColorOnMouse(), QColor(Qt::black));
      EXPECT_EQ(tab->ForeColor1(), isChosen ? QColor(Qt::white) : QColor(Qt::black));
      EXPECT_EQ(tab->ForeColorOnMouse1(), isChosen ? QColor(Qt::white) : QColor(Qt::black));
    }
  }
}

// ---- Keyboard and focus ----

TEST_F(EventEditTest, EnterMovesThroughTheFieldsOfTheShownPanel) {
  editor->DataSet(&event, true, QStringLiteral("/data"));
  ShowActive();
  // Returns the starting box and the focus after each Enter, so seven steps give eight entries.
  // Events are processed after each press, because the focus may move only once queued work has
  // run.
  const auto walk = [this](QLineEdit* first, int steps) {
    first->setFocus();
    QList<QWidget*> visited{first};
    for (int step = 0; step < steps; ++step) {
      PressEnter(Focused());
      QCoreApplication::processEvents();
      visited << Focused();
    }
    return visited;
  };
  // A valid date is needed for the walk to get past the first field, since Enter on a text that is
  // no date keeps the focus there.
  editor->EventDateBox()->setText("2024/05/12");
  editor->FileNameBox()->setText("cup");
  const QList<QWidget*> folderOrder{editor->EventDateBox(),   editor->EventNameBox(),
                                    editor->TerrainNameBox(), editor->FileNameBox(),
                                    editor->HomePageBox(),    editor->DataFolderBox(),
                                    editor->FolderNameBox(),  editor->EventDateBox()};
  // After the last field of the panel, Enter goes back to the date, so the eighth entry equals the
  // first.
  EXPECT_EQ(walk(editor->EventDateBox(), 7), folderOrder);
  emit editor->PanelButton(ctlEventEdit::kDetailPanel)->Click();
  // The fields up to the home page are common to all panels, so the walk starts at the last of
  // them. From there it goes through the boxes of the detail panel and back to the date.
  EXPECT_EQ(
      walk(editor->HomePageBox(), 4),
      (QList<QWidget*>{editor->HomePageBox(), editor->DisqExpressionBox(), editor->EarlyStartBox(),
                       editor->LateStartBox(), editor->EventDateBox()}));
  emit editor->PanelButton(ctlEventEdit::kOtherSportsPanel)->Click();
  // This panel adds no stop to the walk: one Enter leads from the home page straight back to the
  // date.
  EXPECT_EQ(walk(editor->HomePageBox(), 1),
            (QList<QWidget*>{editor->HomePageBox(), editor->EventDateBox()}));
  EXPECT_EQ(beeps.count, 0);
  EXPECT_EQ(prompt.Records().size(), 0);
}

TEST_F(EventEditTest, EnterOnATextThatIsNoDateBeepsAndKeepsTheFocus) {
  editor->DataSet(&event, false);
  ShowActive();
  editor->EventDateBox()->setFocus();
  editor->EventDateBox()->setText("someday");
  // Enter answers a bad date with a beep alone. Leaving the same text by Tab is treated
  // differently and brings up a message, as the next test shows.
  PressEnter(editor->EventDateBox());
  QCoreApplication::processEvents();
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(Focused(), editor->EventDateBox());
  EXPECT_EQ(prompt.Records().size(), 0) << "a rejected Enter shows no message";
}

TEST_F(EventEditTest, LeavingTheDateWithNoDateShowsAMessageAndKeepsTheFocus) {
  editor->DataSet(&event, false);
  ShowActive();
  editor->EventDateBox()->setText("someday");
  LeaveDate();
  // The message may come after the focus change has finished, so it is awaited and not expected
  // straight after LeaveDate.
  ASSERT_TRUE(TestSupport::WaitFor([this] { return !prompt.Records().isEmpty(); }));
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"Please fill in this field."});
  EXPECT_EQ(prompt.Records().last().message.title, "Edit event data");
  EXPECT_EQ(prompt.Records().last().message.icon, Platform::Prompt::Icon::Critical);
  EXPECT_EQ(Focused(), editor->EventDateBox());

  // The same move with an empty box must add no message and let the focus go, so the count stays
  // at the one from before.
  editor->EventDateBox()->clear();
  LeaveDate();
  QCoreApplication::processEvents();
  EXPECT_EQ(prompt.Records().size(), 1) << "an empty date may be left";
  EXPECT_EQ(Focused(), editor->EventNameBox());
}

TEST_F(EventEditTest, TheControlPassesItsFocusToTheEventNameAndBoxesSelectTheirText) {
  editor->DataSet(&event, false);
  ShowActive();
  editor->TerrainNameBox()->setText("North Wood");
  // Focus given to the control as a whole must land in a box where the user can type. A host
  // therefore need not know its inner widgets.
  editor->setFocus();
  EXPECT_EQ(Focused(), editor->EventNameBox());
  // The events are processed before the selection is read, as it may be made only after the focus
  // has arrived.
  editor->TerrainNameBox()->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(editor->TerrainNameBox()->selectedText(), "North Wood");
}

// ---- Calendar and browse ----

TEST_F(EventEditTest, TheCalendarOpensOnTheDateAndAPickedDayFillsTheDate) {
  editor->DataSet(&event, true, QStringLiteral("/data"));
  ShowActive();
  // The name is needed further down, where the proposed folder name is checked after a day has
  // been picked.
  editor->EventNameBox()->setText("Cup");
  editor->CalendarButton()->click();
  ASSERT_TRUE(editor->Calendar()->isVisible());
  EXPECT_EQ(editor->Calendar()->selectedDate(), QDate(2026, 4, 1)) << "today without a date";
  editor->CalendarButton()->click();
  EXPECT_FALSE(editor->Calendar()->isVisible()) << "the button closes the open calendar";

  editor->EventDateBox()->setText("2024/05/12");
  editor->CalendarButton()->click();
  EXPECT_EQ(editor->Calendar()->selectedDate(), QDate(2024, 5, 12));
  changed = 0;
  // One picked day has several effects: it fills the date, renews the folder name, proposes a file
  // name for the empty box and closes the calendar. All of it must count as a single change.
  emit editor->Calendar()->clicked(QDate(2024, 6, 2));
  EXPECT_EQ(editor->EventDateBox()->text(), "2024/06/02");
  EXPECT_EQ(editor->StandardFolderNameLabel()->text(), "20240602 - Cup");
  EXPECT_TRUE(
      QRegularExpression("^240602_[0-9]{4}$").match(editor->FileNameBox()->text()).hasMatch())
      << editor->FileNameBox()->text().toStdString();
  EXPECT_FALSE(editor->Calendar()->isVisible());
  EXPECT_EQ(changed, 1);

  // A click on the editing area or a panel closes it; so does coming to the button by key.
  for (QWidget* target : {editor->EditingArea(), editor->PanelArea(ctlEventEdit::kFolderPanel)}) {
    editor->CalendarButton()->click();
    ASSERT_TRUE(editor->Calendar()->isVisible());
    // The point lies at the very corner of the target, away from the inputs placed on it.
    ClickWidgetAt(target, QPoint(1, 1));
    EXPECT_FALSE(editor->Calendar()->isVisible());
  }
  editor->CalendarButton()->click();
  // click() opens the calendar without moving the focus to the button. Setting the focus with the
  // Tab reason is then a real arrival by key, and that closes the calendar.
  editor->CalendarButton()->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(editor->Calendar()->isVisible());
}

TEST_F(EventEditTest, TheBrowseButtonTakesTheChosenFolder) {
  editor->DataSet(&event, true, QStringLiteral("/data"));
  // An empty list is the scripted answer for a cancelled file dialog.
  prompt.QueueFiles({});
  editor->ReferButton()->click();
  EXPECT_EQ(editor->DataFolderBox()->text(), "");
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kDataFolder), "0");
  EXPECT_EQ(changed, 0) << "a cancelled browse changes nothing";

  // The dialog returns a file path, and only its folder is taken: "/mnt/events/dummy_file" gives
  // "/mnt/events". The choice moves to the other folder, as it does after typing.
  prompt.QueueFiles({QStringLiteral("/mnt/events/dummy_file")});
  editor->ReferButton()->click();
  EXPECT_EQ(editor->DataFolderBox()->text(), "/mnt/events");
  EXPECT_EQ(Chosen(*editor, ctlEventEdit::kDataFolder), "1");
  EXPECT_EQ(changed, 1);

  // This third browse is cancelled too and serves to read what was asked for. By now the box holds
  // a folder, which the dialog has to start in.
  prompt.QueueFiles({});
  editor->ReferButton()->click();
  ASSERT_EQ(prompt.Records().size(), 3);
  const Platform::Prompt::FileRequest& request = prompt.Records().last().files;
  // A save dialog accepts the name of a file that does not exist, so a folder can be picked with
  // the placeholder name. Asking about overwriting would make no sense, as nothing is saved.
  EXPECT_EQ(request.kind, Platform::Prompt::FileDialog::Save);
  EXPECT_FALSE(request.confirmOverwrite);
  EXPECT_EQ(request.fileName, "dummy_file");
  EXPECT_EQ(request.folder, "/mnt/events");
  EXPECT_EQ(request.title, "Data folder");
  EXPECT_EQ(request.filter, "Select the folder (dummy_file)");
}

// ---- Pictures ----

TEST_F(EventEditTest, ScreenshotsOfEachPanelWithTheCalendarOpen) {
  // Panel 0 is left out for an existing event, because its folder tab is hidden in that mode.
  const struct {
    bool newEvent;
    QList<int> panels;
    const char* name;
  } modes[] = {{true, {0, 1, 2}, "new"}, {false, {1, 2}, "existing"}};
  for (const auto& mode : modes) {
    // A new control for each mode, separate from the fixture's, so that no text or choice is
    // carried over from one set of pictures to the next.
    ctlEventEdit shown;
    clsManagerEvent settings;
    settings.setEventDate(SerialDate(2026, 4, 19));
    settings.setEventName1("Kitayama Spring Middle 2026");
    settings.setTerrainName("Kitayama Park");
    settings.setFileName("26_kitayama");
    settings.setOfficialHomepage("https://example.org/kitayama2026");
    shown.DataSet(&settings, mode.newEvent, QStringLiteral("/home/orienteer/Documents/Orvik2"));
    // A new event does not take its texts from the settings object, so the name and date are
    // entered by hand to give the picture some content.
    if (mode.newEvent) {
      shown.ShowScoreCheckBox(false);
      shown.EventNameBox()->setText("Kitayama Spring Middle 2026");
      shown.EventDateBox()->setText("2026/04/19");
    }
    shown.show();
    for (int panel : mode.panels) {
      emit shown.PanelButton(panel)->Click();
      shown.CalendarButton()->click();
      ASSERT_TRUE(shown.Calendar()->isVisible());
      EXPECT_TRUE(SaveWindowScreenshot(
          shown, QStringLiteral("ctlEventEdit_%1_panel%2").arg(mode.name).arg(panel)));
      // The same button closes the calendar again. If it stayed open, the click for the next panel
      // would close it and the visibility check would fail.
      shown.CalendarButton()->click();
    }
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
