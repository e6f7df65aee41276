/*
 * Drives the dialog that makes a new event folder or edits the settings of an open document: the
 * tests type into its editor, confirm, and read the result back from disk. Given a null document,
 * the dialog creates a folder and reports it in the string list set through setRetValue; the tests
 * wait for that list to fill. Given a loaded clsSingleEventManager, it edits, and the tests look
 * at the event id in Event.dat and at the document's flags. The fixture's data folder decides
 * where new folders go, and its prompt records the messages of refused attempts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <string>

#include "controls/setup/ctlEventEdit.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/startup/clsManagerConfig.h"
#include "eventmanager/startup/ctlSingleEventSelect.h"
#include "eventmanager/startup/frmNewSingleEvent.h"
#include "support/InstalledLanguage.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using EventManagerTest::EventFileLines;
using EventManagerTest::EventFileValue;
using EventManagerTest::WaitFor;

// The date goes in with slashes and comes out without them at the head of the folder name:
// "2026/05/17" with "Spring Sprint" gives "20260517 - Spring Sprint". The results file name is the
// same for all callers; settings not set here, such as the terrain name, keep what the dialog gave
// them.
void FillNewEvent(frmNewSingleEvent& dialog, const QString& name, const QString& date, bool score) {
  dialog.Editor()->EventNameBox()->setText(name);
  dialog.Editor()->EventDateBox()->setText(date);
  dialog.Editor()->FileNameBox()->setText(QStringLiteral("event_results"));
  dialog.Editor()->ScoreBox()->setChecked(score);
}

class NewSingleEventTest : public EventManagerTest::EventManagerFixture {
 protected:
  // Creates an event through the dialog alone and gives back its folder
  // (empty when none was reported).
  QString CreateEvent(const QString& name, const QString& date, bool score) {
    // Declared before the dialog, which writes through the pointer when it is confirmed, so the
    // list is destroyed after the dialog.
    QStringList created;
    frmNewSingleEvent dialog;
    dialog.setRetValue(&created);
    // The null document selects creating; EventIdRenewalTest passes a loaded document and gets the
    // editing form of the same dialog.
    dialog.DataSet(nullptr);
    FillNewEvent(dialog, name, date, score);
    dialog.Confirm();
    // EXPECT and not ASSERT: GoogleTest's fatal assertions return without a value, which a
    // function returning QString cannot do. After a timeout value(0) gives an empty string instead
    // of reading past the end, so callers test for that.
    EXPECT_TRUE(WaitFor([&] { return !created.isEmpty(); }));
    return created.value(0);
  }
};

// The chooser's New button: the dialog (modal, around the control library's
// editor) makes the folder the editor names and the chooser reports it.
TEST_F(NewSingleEventTest, TheChooserCreatesTheEventFolderAndTheNextStartOpensThere) {
  clsManagerConfig config;
  ctlSingleEventSelect chooser;
  chooser.DataSet(&config);
  QStringList selected;
  QObject::connect(&chooser, &EventFolderChooser::Selected, [&](const QString& f) { selected << f; });
  bool filled = false;
  // The dialog is modal, so everything to be done in it has to be arranged before the click that
  // opens it.
  EventManagerTest::WhenModalShows<frmNewSingleEvent>([&](frmNewSingleEvent& shown) {
    frmNewSingleEvent* dialog = &shown;
    EXPECT_EQ(dialog->windowTitle(), "New event");
    EXPECT_TRUE(dialog->EditPanel()->isVisible());
    // The box starts unticked, so the SCORE line looked for in Options.dat below comes from the
    // tick that FillNewEvent sets.
    EXPECT_FALSE(dialog->Editor()->ScoreBox()->isChecked());
    FillNewEvent(*dialog, QStringLiteral("Spring Sprint"), QStringLiteral("2026/05/17"), true);
    SaveWindowScreenshot(*dialog, QStringLiteral("frmNewSingleEvent"));
    filled = true;
    dialog->Confirm();
  });
  chooser.NewButton()->click();
  ASSERT_TRUE(WaitFor([&] { return selected.size() == 1; }));
  // Set inside the callback: false here means the dialog steps did not run, which tells that case
  // from a wrongly named folder.
  EXPECT_TRUE(filled);
  const QString folder = selected[0];
  // The name is appended with no slash between, so DataFolder() has to end in its separator.
  EXPECT_EQ(folder, DataFolder() + QStringLiteral("20260517 - Spring Sprint"));
  EXPECT_EQ(chooser.CurrentFolder(), folder);
  const QString eventFile = folder + QStringLiteral("/Event.dat");
  const QString id = EventFileValue(eventFile, QStringLiteral("EVENT_ID"));
  // Fourteen digits: the eight of the date, then six of which the first is not zero, so the tail
  // lies between 100000 and 999999. 20260517482913 would match, 20260517048291 would not.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^20260517[1-9]\\d{5}$")).match(id).hasMatch())
      << id.toStdString();
  EXPECT_EQ(EventFileValue(eventFile, QStringLiteral("EVENT_NAME_1")), "Spring Sprint");
  // Asks for the presence of the setting alone, so another default value would not break the test.
  EXPECT_FALSE(EventFileValue(eventFile, QStringLiteral("RANK_RESTART_TEAM_AS_LOWER")).isEmpty());
  EXPECT_TRUE(EventFileLines(folder + QStringLiteral("/Options.dat"))
                  .contains(QStringLiteral("SCORE = Score.dat")));
  // A new run's configuration starts on it.
  EXPECT_EQ(clsManagerConfig().LastEventFolder(), folder);
}

TEST_F(NewSingleEventTest, WithoutTheScoreBoxNoScoreDataIsRegisteredAndTwoEventsOfADayDiffer) {
  // Both events get the same date on purpose: their ids then agree in the first eight digits, and
  // a difference has to come from the last six.
  const QString first = CreateEvent(QStringLiteral("Night A"), QStringLiteral("2026/06/01"), false);
  const QString second = CreateEvent(QStringLiteral("Night B"), QStringLiteral("2026/06/01"), false);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  // The lines are joined because contains() on a list would match whole lines; on the joined text
  // it finds SCORE at any place in the file.
  for (const QString& folder : {first, second})
    EXPECT_FALSE(EventFileLines(folder + QStringLiteral("/Options.dat")).join(u' ').contains("SCORE"));
  EXPECT_NE(EventFileValue(first + QStringLiteral("/Event.dat"), QStringLiteral("EVENT_ID")),
            EventFileValue(second + QStringLiteral("/Event.dat"), QStringLiteral("EVENT_ID")));
}

TEST_F(NewSingleEventTest, AnExistingFolderIsRefusedAndNothingIsCreated) {
  const QString existing = DataFolder() + QStringLiteral("20260517 - Spring Sprint");
  // The folder is made empty and has to stay empty: the last check shows that no event file was
  // written into it before the refusal.
  QDir().mkpath(existing);
  QStringList created;
  frmNewSingleEvent dialog;
  dialog.setRetValue(&created);
  dialog.DataSet(nullptr);
  FillNewEvent(dialog, QStringLiteral("Spring Sprint"), QStringLiteral("2026/05/17"), false);
  dialog.Confirm();
  // A refusal has no folder report to wait for. Running the pending events once gives a report
  // queued by mistake the chance to arrive before the list is found empty.
  QCoreApplication::processEvents();
  // Comparing the whole list also fails on a second message, not just on a wrong text.
  EXPECT_EQ(prompt.MessageTexts(),
            QStringList{"A folder of this name exists already. Choose another folder name."});
  EXPECT_EQ(prompt.Records()[0].message.icon, Platform::Prompt::Icon::Critical);
  EXPECT_TRUE(created.isEmpty());
  EXPECT_TRUE(QDir(existing).isEmpty());
}

// A setting the event file cannot hold is refused with a message, and the
// folder made for it goes again, so a corrected OK can make it anew.
TEST_F(NewSingleEventTest, ASettingTheEventFileCannotHoldLeavesNoFolderBehind) {
  QStringList created;
  frmNewSingleEvent dialog;
  dialog.setRetValue(&created);
  dialog.DataSet(nullptr);
  FillNewEvent(dialog, QStringLiteral("Relay"), QStringLiteral("2026/05/17"), false);
  // The sequence /ov2ld/ is what gets this value refused, although it has no line break in it:
  // without it the same name is accepted further down.
  dialog.Editor()->TerrainNameBox()->setText(QStringLiteral("North /ov2ld/ Park"));
  dialog.Confirm();
  ASSERT_TRUE(WaitFor([&] { return !prompt.MessageTexts().isEmpty(); }));
  EXPECT_TRUE(prompt.MessageTexts()[0].startsWith("A value holds a line break"));
  EXPECT_TRUE(created.isEmpty());
  const QString folder = DataFolder() + QStringLiteral("20260517 - Relay");
  // The second attempt has the same date and name and so needs the same folder. Had it stayed,
  // that attempt would meet the refusal of an existing folder tested above.
  EXPECT_FALSE(QDir(folder).exists());
  dialog.Editor()->TerrainNameBox()->setText(QStringLiteral("North Park"));
  // Confirms the same dialog object again, so the refused attempt must leave it usable and still
  // attached to `created`.
  dialog.Confirm();
  ASSERT_TRUE(WaitFor([&] { return created.size() == 1; }));
  EXPECT_EQ(created[0], folder);
}

// Enter and Escape belong to the editor: neither button is the default or
// the cancel button.
TEST_F(NewSingleEventTest, EnterAndEscapeDoNotCloseTheDialog) {
  frmNewSingleEvent dialog;
  dialog.DataSet(nullptr);
  dialog.show();
  // Asked after show(), because QDialog can turn an auto-default button into the default one when
  // it is shown.
  EXPECT_FALSE(dialog.OkButton()->isDefault());
  EXPECT_FALSE(dialog.CancelButton()->isDefault());
  // Return is the key of the main block and Enter that of the keypad. Each key goes to a text box
  // and to the dialog itself, since a QDialog by default clicks its default button on Enter and
  // rejects on Escape when no child has used the key.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    PressKeyOn(dialog.Editor()->EventNameBox(), key);
    PressKeyOn(&dialog, key);
    EXPECT_TRUE(dialog.isVisible()) << key;
  }
  // A key taken as OK could make a folder even if the window stayed open, so the data folder is
  // checked as well.
  EXPECT_TRUE(QDir(DataFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// The parameter is a language code. Parameterising a subclass keeps the plain tests of
// NewSingleEventTest from running once per language.
class NewSingleEventInLanguageTest : public NewSingleEventTest,
                                     public ::testing::WithParamInterface<const char*> {};

// A home folder of `length` characters below `parent`, in folders of 100 at
// the most.
QString LongHome(const QString& parent, qsizetype length) {
  // With a parent of 35 characters the path starts at 60. For a length of 300 it grows by a slash
  // and 100 letters to 161, by another such step to 262, and by a slash and the remaining 37
  // letters to 300. A start that is already long enough comes back unchanged, so the caller checks
  // the size.
  QString home = parent + QStringLiteral("/Orienteering club events");
  while (home.size() < length) {
    home += QLatin1Char('/');
    // The slash is already counted in home.size(), so the last folder ends exactly at `length`.
    // Folders of 100 stay below the 255 bytes that common file systems allow for one name.
    home += QString(std::min<qsizetype>(100, length - home.size()), QLatin1Char('w'));
  }
  return home;
}

// A home folder of 120 characters, and one of 300 (its data folder longer
// than a line of text): the new event's data folder is cut in its middle to
// the panel, its beginning and its end in sight and the whole folder in its
// tooltip, in either language; the event is made in the whole folder.
TEST_P(NewSingleEventInLanguageTest, TheDataFolderOfALongHomeShowsItsBeginningAndItsEnd) {
  const QString language = QString::fromLatin1(GetParam());
  // Installed before any dialog is built, so each one takes its texts in this language.
  TestSupport::InstalledLanguage installed(texts, language);
  for (const qsizetype length : {120, 300}) {
    SCOPED_TRACE(length);
    const QString longHome = LongHome(home.Path(), length);
    ASSERT_EQ(longHome.size(), length);
    ASSERT_TRUE(QDir().mkpath(longHome));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(longHome));
    // HOME belongs to the whole process. The guard puts it back at the end of each pass, also when
    // an ASSERT returns early, or later tests would work below this long folder. It is declared
    // before the dialog and therefore runs after the dialog is destroyed.
    const auto restoreHome = qScopeGuard([&savedHome] { qputenv("HOME", savedHome); });
    QStringList created;
    frmNewSingleEvent dialog;
    dialog.setRetValue(&created);
    dialog.DataSet(nullptr);
    dialog.show();
    // Where the text is cut depends on the width of the label, so the pending show and layout
    // events run before it is read.
    QApplication::processEvents();
    const QLabel* label = dialog.Editor()->StandardDataFolderLabel();
    const QString folder = label->toolTip();
    ASSERT_TRUE(folder.startsWith(longHome)) << folder.toStdString();
    const std::string shown = label->text().toStdString();
    const std::string whole = folder.toStdString();
    // Twelve bytes at either end are compared, in UTF-8. A text that fits uncut passes too, so the
    // test does not depend on the width of the font.
    EXPECT_EQ(shown.substr(0, 12), whole.substr(0, 12)) << shown;
    EXPECT_EQ(shown.substr(shown.size() - 12), whole.substr(whole.size() - 12)) << shown;
    SaveWindowScreenshot(dialog,
                         QStringLiteral("frmNewSingleEvent_home_%1_%2").arg(length).arg(language));
    FillNewEvent(dialog, QStringLiteral("Spring Sprint"), QStringLiteral("2026/05/17"), false);
    dialog.Confirm();
    ASSERT_TRUE(WaitFor([&] { return !created.isEmpty(); }));
    // cleanPath folds doubled separators, so it does not matter whether the folder in the tooltip
    // ends in one.
    EXPECT_EQ(QDir::cleanPath(created[0]).toStdString(),
              QDir::cleanPath(folder + QStringLiteral("/20260517 - Spring Sprint")).toStdString());
  }
}

// An event name longer than a line of text: its folder name is shown cut,
// and the folder chosen is named by the whole name, not by what is shown.
TEST_F(NewSingleEventTest, AFolderNameShownCutNamesTheFolderWhole) {
  frmNewSingleEvent dialog;
  dialog.DataSet(nullptr);
  dialog.show();
  // With the 11 characters of "20260517 - " the folder name has 261, more than common file systems
  // accept. The dialog is never confirmed here, so no such folder is made.
  const QString name(250, QLatin1Char('N'));
  FillNewEvent(dialog, name, QStringLiteral("2026/05/17"), false);
  QApplication::processEvents();
  // Without a cut text the next check would prove nothing about cutting, so the test stops here if
  // the label shows the whole name.
  ASSERT_NE(dialog.Editor()->StandardFolderNameLabel()->text(), QStringLiteral("20260517 - ") + name);
  EXPECT_EQ(dialog.Editor()->SelectedFolder(), DataFolder() + QStringLiteral("20260517 - ") + name);
}

// The last argument makes the language code the suffix of the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, NewSingleEventInLanguageTest,
                         ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

// One row: the date and id found in Event.dat, the date typed into the dialog, and what becomes of
// the id. `name` is used as suffix of the test name, where GoogleTest takes letters, digits and
// underscores.
struct IdCase {
  const char* name;
  QString storedDate;
  QString storedId;
  QString typedDate;
  // "kept", or the date the renewed id begins with
  QString expected;
};

class EventIdRenewalTest : public NewSingleEventTest,
                           public ::testing::WithParamInterface<IdCase> {};

// Edit mode, on the folder a document works on: the event id is renewed only
// for an event of 2015 or later whose id does not begin with its date.
TEST_P(EventIdRenewalTest, KeepsOrRenewsTheIdByTheEventDate) {
  const IdCase& row = GetParam();
  const QString folder = CopySampleEvent(QStringLiteral("Edited"));
  // Written before the document loads, which must find the row's date and id in the folder.
  ASSERT_TRUE(EventManagerTest::WriteDataFile(
      folder + QStringLiteral("/Event.dat"),
      {QStringLiteral("EVENT_NAME_1 = Edited"), QStringLiteral("EVENT_DATE = ") + row.storedDate,
       QStringLiteral("EVENT_ID = ") + row.storedId}));
  clsManagerConfig config;
  QWidget owner;
  // Declared after `config` and `owner`, whose addresses it is given, so it is destroyed before
  // them; the dialog below in turn goes before the document.
  clsSingleEventManager document;
  document.DataSet(folder, &owner, &config);
  ASSERT_TRUE(document.LoadData());
  frmNewSingleEvent dialog;
  dialog.DataSet(&document);
  EXPECT_EQ(dialog.windowTitle(), "Edit event data");
  // isHidden() and not isVisible(): the dialog has not been shown yet, and a child of an unshown
  // window is never visible, though it need not be hidden.
  ASSERT_TRUE(WaitFor([&] { return !dialog.EditPanel()->isHidden(); }));
  if (row.storedDate == u"2026/04/19") {
    SaveWindowScreenshot(dialog, QStringLiteral("frmNewSingleEvent_edit"));
  }
  dialog.Editor()->EventDateBox()->setText(row.typedDate);
  dialog.Editor()->FileNameBox()->setText(QStringLiteral("edited_results"));
  dialog.Editor()->ScoreBox()->setChecked(true);
  // Shown before confirming, so that the invisible state awaited below comes from the dialog
  // closing and is not there from the start.
  dialog.show();
  dialog.Confirm();
  ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible() && dialog.result() == QDialog::Accepted; }));
  const QString id = EventFileValue(folder + QStringLiteral("/Event.dat"), QStringLiteral("EVENT_ID"));
  if (row.expected == u"kept") {
    EXPECT_EQ(id, row.storedId);
  } else {
    // %1 takes the expected date: for 20260420 the pattern becomes ^20260420[1-9]\d{5}$, a new id
    // with a six-digit tail.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1[1-9]\\d{5}$").arg(row.expected))
                    .match(id)
                    .hasMatch())
        << id.toStdString();
  }
  EXPECT_TRUE(document.ScoreOption()) << "the document's score option follows the box";
  EXPECT_TRUE(document.ModifiedFlag()) << "the edited settings are saved with the document";
}

// The typed date counts, not the stored one: 20260419482913 is kept for 2026/04/19 and renewed for
// 2026/04/20. "2026041" agrees with the date as far as it goes but lacks a digit, so it does not
// begin with the date and is renewed. 2015/01/01 is the first day with renewal; OLDID stays even
// though the date typed differs from the one stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventIdRenewalTest,
    ::testing::Values(
        IdCase{"KeptForItsDate", "2026/04/19", "20260419482913", "2026/04/19", "kept"},
        IdCase{"RenewedOnANewDate", "2026/04/19", "20260419482913", "2026/04/20", "20260420"},
        IdCase{"ShortIdRenewed", "2026/04/19", "2026041", "2026/04/19", "20260419"},
        IdCase{"EmptyIdRenewed", "2026/04/19", "", "2026/04/19", "20260419"},
        IdCase{"FirstDayOf2015Renewed", "2015/01/01", "X", "2015/01/01", "20150101"},
        IdCase{"Before2015NeverChanged", "2014/12/31", "OLDID", "2014/12/30", "kept"}),
    [](const ::testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace OrvikEventManager2
