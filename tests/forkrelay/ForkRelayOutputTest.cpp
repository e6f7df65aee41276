/*
 * Runs the viewer's main window against a root program over a loopback connection and checks what
 * it prints, exports and changes. CompleteStages journals finishes on the root and then waits
 * until the viewer counts the stages, so a test works on data that crossed the connection.
 * Printing goes to a fake printer that writes a PDF, the auto print queue follows the test clock,
 * and prompts are scripted except in one block. The tests cover the print and export windows, the
 * export document against a golden file, the stage auto print service with its window, and the
 * tool that links split times.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsConfigData.h"
#include "client/services/FakePrinterDevices.h"
#include "client/services/PrintTestBooks.h"
#include "client/services/clsPrintManager.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "common/ObjectRef.h"
#include "controls/print/ctlExport.h"
#include "controls/print/ctlStyleCombo.h"
#include "controls/print/frmFileExport.h"
#include "controls/print/frmPrintExport.h"
#include "controls/shell/OpenWindowList.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/frmForkRelayMain.h"
#include "forkrelay/views/ctlForkRelayClassCheck.h"
#include "forkrelay/windows/clsForkRelayAutoPrint.h"
#include "forkrelay/windows/clsForkRelayManager.h"
#include "forkrelay/windows/frmForkRelayStageAutoPrint.h"
#include "forkrelay/xml/clsForkRelayXmlData.h"
#include "platform/ModalDialogs.h"
#include "platform/QtPrompt.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"
#include <libxml/tree.h>
#include "common/basCommonFunctionResources.h"
#include "support/DemoEventCopy.h"
#include "client/services/AutoPrintTestSupport.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/netviews/NetViewsTestSupport.h"
#include "tests/controls/print/PrintTestStyles.h"

// Qt's own way of sending a key as the window system does, without QtTest.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* object, ulong timestamp, int key,
                                  Qt::KeyboardModifiers modifiers, const QString& text,
                                  bool autorep, ushort count);

namespace OrvikForkRelay2::OutputTest {
namespace {

using OrvikClientCtrl2::NetViewsTest::Program;
using OrvikClientCtrl2::OpenWindowList;
using TestSupport::WaitFor;

// Times are fractions of a day, so one second is 1/86400; 10:00 is 36000 * kSecond, about 0.4167.
constexpr double kSecond = 1.0 / 86400.0;
// The auto print queue gives up one sheet per step of this length; the tests also check that one
// unit less prints nothing.
constexpr int kTick = 1500;

// The same text is the key for Style(), the item's ObjectId and the value kept in the settings
// store, so it has to match the delivered style exactly.
const QString kStageStyle =
    QStringLiteral("STYLE_fork-relay_print_fork-relay-result-board-stage_Forked relay stage result");

// The first runner of a sample team: FR-A teams 1 to 7 (stages of 3 and 2
// from 10:00), FR-B teams 21 to 26 (stages of 2, 2 and 1 from 10:30).
int FirstRunner(int team) {
  // Both classes need five runners a team, 3 + 2 or 2 + 2 + 1. The seven FR-A teams take 101 to
  // 135, so FR-B begins at 136: team 3 starts at 111, team 22 at 141.
  return team < 21 ? 101 + 5 * (team - 1) : 136 + 5 * (team - 21);
}

QString TeamId(int team) {
  return QStringLiteral("FORK_RELAY_TEAM_%1").arg(team);
}

// The viewer's real main window joined to a root ("hq", node A) that opened a
// copy of the sample event; the viewer (node B) has the delivered styles and
// prints to a PDF printer, on the test clock.
class ForkRelayOutputTest : public ::testing::Test {
 protected:
  // The root has to be open on its copy before the viewer connects, and the viewer is initialised
  // and given its styles before that too. The 13 teams waited for are 7 of FR-A and 6 of FR-B;
  // from then on a test may read Data().
  void SetUp() override {
    folder = events.path() + QStringLiteral("/DemoEvent");
    QDir().mkpath(folder);
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder).isEmpty());
    ASSERT_TRUE(root.OpenRoot(folder, port));
    viewer = std::make_unique<frmForkRelayMain>(QStringList{QStringLiteral("/n")});
    viewer->show();
    viewer->Init();
    ASSERT_TRUE(OrvikClientCtrl2::PrintTest::LoadTestStyles(*viewer->ClientSystem()));
    viewer->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port), false);
    ASSERT_TRUE(WaitFor([this] { return Data().ForkRelayTeamCount() == 13; }));
    printers.defaultName = QStringLiteral("PDF");
    // The viewer is the context of this connection and the next, so both end when it is destroyed.
    QObject::connect(viewer->ClientSystem()->LocalSystemObject()->PrintManagerObject(),
                     &OrvikClient2::clsPrintManager::Printed, viewer.get(),
                     [this](const auto&, const QString&) { ++printed; });
    // The team each application of a style was for.
    QObject::connect(Xml(), &OrvikClient2::clsXmlData::RequestTargetObject, viewer.get(),
                     [this](const QString& objectId, QVariant&) { applied << objectId; });
  }
  void TearDown() override {
    // Windows left open by a test that stopped early go before the viewer they work on.
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmPrintExport"))) delete window;
    for (QWidget* window : OpenWindowList::Windows(QStringLiteral("frmFileExport"))) delete window;
    viewer.reset();
  }

  // This and the other accessors that go through the viewer must not be called after
  // viewer.reset().
  clsForkRelayData& Data() { return *viewer->ForkRelaySystem()->ForkRelayDataObject(); }
  clsForkRelayAutoPrint& Service() {
    return *viewer->ForkRelaySystem()->ForkRelayAutoPrintServiceObject();
  }
  OrvikClient2::clsXmlData* Xml() { return viewer->ClientSystem()->XmlDataObject(); }
  OrvikClient2::clsStyleItem* Style(const QString& key) {
    return viewer->ClientSystem()->LocalSystemObject()->StyleDataObject()->StyleItem(key);
  }
  // The root's journal, not the viewer's: a record added here has to travel to the viewer like one
  // from any other node.
  OrvikClient2::clsChangesData& Journal() {
    return *root.clientSystem.DataSystemObject()->ChangesDataObject();
  }
  // The journal gets the time run and the time of day. Finish(104, 80) records 80 minutes and
  // 10:00 plus 80 minutes, which is 11:20, for runner 104.
  void Finish(int runner, int minutes) {
    Journal().AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(runner), QStringLiteral("OK"),
                                minutes * 60 * kSecond, 0, (10 * 3600 + minutes * 60) * kSecond, 0);
  }
  // Every member of the stages after `firstStage` up to `stages` finishes on
  // node A, the stages `minutes` apart from `from` minutes after 10:00;
  // waits until the viewer counts them.
  void CompleteStages(int team, int stages, int from, int minutes = 30, int firstStage = 0) {
    // CompleteStages(1, 2, 0, 40) gives 101 to 103 the minutes 40, 41, 42 and 104, 105 the minutes
    // 80, 81. The third size belongs to FR-B alone, so an FR-A team takes at most two stages.
    const int sizes[] = {team < 21 ? 3 : 2, 2, 1};
    int runner = FirstRunner(team);
    // The runner number also advances through stages that are skipped, which keeps the later
    // members on their own numbers.
    for (int stage = 0; stage < stages; ++stage)
      for (int member = 0; member < sizes[stage]; ++member, ++runner)
        if (stage >= firstStage) Finish(runner, from + minutes * (stage + 1) + member);
    // One flush after all records lets several stages reach the viewer together, which the case of
    // three stages at once relies on.
    Journal().FlashStock();
    // The team is looked up afresh on each try and may be missing for a while. A failed wait ends
    // this helper, not the test that called it.
    ASSERT_TRUE(WaitFor([&] {
      const clsForkRelayTeamData* data = Data().ForkRelayTeamData(TeamId(team));
      return data != nullptr && data->CompleteStageCount() == stages;
    }));
  }
  // Advances the test clock tick by tick; the teams printed meanwhile.
  QStringList PrintTicks(int ticks) {
    // Entries are appended to applied, so whatever lies beyond its former length was printed by
    // these ticks.
    QStringList before = applied;
    for (int i = 0; i < ticks; ++i) clock.Advance(kTick);
    return applied.mid(before.size());
  }
  // Empty as long as nothing has been printed, so a text check fails instead of reading a file
  // that is not there.
  QString PdfText() const {
    return QFile::exists(pdf) ? ::PrintTestBooks::PdfPageTexts(pdf).join(u'\n') : QString();
  }
  // The print or export window the menu item opened.
  OrvikClientCtrl2::ExportWindow* OpenedBy(const char* item, const char* windowClass) {
    // The result is the first open window of the class, or null. A window opened earlier has to be
    // deleted before the call, or First may hand back that one.
    viewer->MenuItem(QString::fromLatin1(item))->trigger();
    QCoreApplication::processEvents();
    return qobject_cast<OrvikClientCtrl2::ExportWindow*>(
        OpenWindowList::First(QString::fromLatin1(windowClass)));
  }

  // Member order matters: each scope object comes after the object it installs, and the viewer
  // after all of them, so clock, prompt, dialogs and printers are still in place whenever the
  // viewer is destroyed.
  Platform::TestClock clock{QDateTime(QDate(2026, 6, 7), QTime(12, 0))};
  Platform::ScopedClock clockScope{clock};
  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  Platform::ScriptedModalDialogs modal;
  Platform::ScopedModalDialogs modalScope{modal};
  QTemporaryDir events;
  QString folder;
  QTemporaryDir output;
  // Built from output, so it must be declared after it and before printers, which receives the
  // path.
  QString pdf = output.filePath(QStringLiteral("printed.pdf"));
  ::FakePrinterDevices printers{
      {{QStringLiteral("PDF"), Platform::PrinterPaper::kPaperA4, 150, {}, {}}}, pdf};
  Platform::ScopedPrinterDevices printerScope{printers};
  qint32 port = TestSupport::FreeLoopbackPort();
  Program root{QStringLiteral("hq"), true};
  // Created in SetUp once the root is open, and destroyed in TearDown or earlier by a test.
  std::unique_ptr<frmForkRelayMain> viewer;
  int printed = 0;
  // One entry per application of a style, so two sheets of a board give the same team twice.
  QStringList applied;
};

TEST_F(ForkRelayOutputTest, ThePrintMenusAndExportRunTheDeliveredStyles) {
  // Teams 1 and 3 of FR-A run both stages, team 2 only its first.
  CompleteStages(1, 2, 0, 40);
  CompleteStages(3, 2, 0, 30);
  CompleteStages(2, 1, 0, 30);
  const clsForkRelayTeamData& one = *Data().ForkRelayTeamData(TeamId(1));
  const clsForkRelayTeamData& three = *Data().ForkRelayTeamData(TeamId(3));
  // The stage count alone does not say that the ranks are set, hence a second wait.
  ASSERT_TRUE(WaitFor([&] { return one.Rank() > 0 && three.Rank() > 0; }));
  // The expected order is taken from the ranks, so the test does not depend on how the sample's
  // start times turn these finishes into results.
  const QString winner = one.Rank() < three.Rank() ? one.TeamName() : three.TeamName();
  const QString second = one.Rank() < three.Rank() ? three.TeamName() : one.TeamName();

  // Ctrl+P is the result list.
  viewer->activateWindow();
  // A window's shortcuts take effect while it is active, so the key is sent only after the
  // activation has come through.
  ASSERT_TRUE(WaitFor([this] { return viewer->isActiveWindow(); }));
  // The key goes to the focused widget as a real key press would, or to the window itself when
  // nothing has the focus.
  EXPECT_TRUE(qt_sendShortcutOverrideEvent(viewer->focusWidget() ? viewer->focusWidget() : viewer.get(),
                                           0, Qt::Key_P, Qt::ControlModifier, QString(), false, 1));
  ASSERT_TRUE(WaitFor([] { return OpenWindowList::First(QStringLiteral("frmPrintExport")) != nullptr; }));
  auto* window = qobject_cast<OrvikClientCtrl2::ExportWindow*>(
      OpenWindowList::First(QStringLiteral("frmPrintExport")));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Panel()->TargetType(), QStringLiteral("fork-relay"));
  EXPECT_EQ(window->Panel()->StyleType(), QStringLiteral("fork-relay-result-list"));
  SaveWindowScreenshot(*window, QStringLiteral("frmPrintExport-fork-relay-result-list"));
  window->Panel()->ExportButton()->click();
  ASSERT_TRUE(WaitFor([&] { return printed == 1; }));
  const QString results = PdfText();
  EXPECT_TRUE(results.contains(QStringLiteral("FR-A"))) << results.toStdString();
  EXPECT_TRUE(results.contains(QStringLiteral("FR-B"))) << results.toStdString();
  EXPECT_LT(results.indexOf(winner), results.indexOf(second)) << results.toStdString();
  EXPECT_LT(results.indexOf(second), results.indexOf(QStringLiteral("Team South"))) << results.toStdString();
  delete window;

  window = OpenedBy("mnuPrintEntryList", "frmPrintExport");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Panel()->StyleType(), QStringLiteral("fork-relay-entry-list"));
  window->Panel()->ExportButton()->click();
  ASSERT_TRUE(WaitFor([&] { return printed == 2; }));
  // The PDF now holds the second job, so the order of the team names is that of the entry list.
  const QString entries = PdfText();
  EXPECT_LT(entries.indexOf(QStringLiteral("Team North")), entries.indexOf(QStringLiteral("Team South")));
  EXPECT_LT(entries.indexOf(QStringLiteral("Team South")), entries.indexOf(QStringLiteral("Team East")));
  EXPECT_LT(entries.indexOf(QStringLiteral("Team Ridge")), entries.indexOf(QStringLiteral("Team Valley")));
  delete window;

  window = OpenedBy("mnuExport", "frmFileExport");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Panel()->TargetType(), QStringLiteral("fork-relay"));
  SaveWindowScreenshot(*window, QStringLiteral("frmFileExport-fork-relay"));
  window->Panel()->ExportButton()->click();
  // The window is left at its preset file name, which lands in the Documents folder of the
  // temporary home.
  const QString exported = home.Documents() + QStringLiteral("/ForkRelayResults.xml");
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(exported); }));
  const auto document = Platform::XmlDocument::LoadFile(exported);
  ASSERT_TRUE(document);
  // 13 is both classes together, 7 and 6 teams, so the export is not limited to one class.
  EXPECT_EQ(document->Root().FirstDescendant(QStringLiteral("fork-relay-teams"))
                .Attribute(QStringLiteral("count"), QString()),
            QStringLiteral("13"));
  EXPECT_TRUE(prompt.MessageTexts().isEmpty()) << prompt.MessageTexts().join(u'\n').toStdString();
}

// The document without the parts that change from run to run (the
// system's and application's nodes), as text.
QString Canonical(const Platform::XmlDocument& document) {
  // The result is put together as text: a fresh export element with the type and the section
  // names, then the two relay sections in full. Listing the names keeps a missing, added or
  // reordered section visible even where its content is left out.
  auto canonical = Platform::XmlDocument::Create(QStringLiteral("export"));
  const Platform::XmlElement exportElement(canonical->Root());
  const Platform::XmlNode source = document.Root().FirstDescendant(QStringLiteral("export"));
  exportElement.SetAttribute(QStringLiteral("type"), source.Attribute(QStringLiteral("type"), QString()));
  QStringList sections;
  for (const Platform::XmlNode& child : source.ChildElements()) sections << child.LocalName();
  exportElement.AppendElement(QStringLiteral("sections"), sections.join(u' '));
  QString text = QString::fromUtf8(canonical->Serialize());
  // The closing tag is cut off so that the sections can be appended inside the element; the return
  // statement puts it back.
  text.chop(QStringLiteral("</export>\n").size());
  for (const char* name : {"fork-relay-classes", "fork-relay-teams"}) {
    const Platform::XmlNode node = source.FirstDescendant(QLatin1String(name));
    auto part = Platform::XmlDocument::Create(QStringLiteral("part"));
    // The last argument 1 asks for a deep copy. The copy is made for the document of part, so it
    // can become that document's root and be serialised without touching the source.
    xmlNodePtr copy = xmlDocCopyNode(node.Handle(), part->Handle(), 1);
    xmlDocSetRootElement(part->Handle(), copy);
    QString partText = QString::fromUtf8(part->Serialize());
    // Skips the first line, the XML declaration, which would otherwise stand in the middle of the
    // joined text.
    text += partText.mid(partText.indexOf(u'\n') + 1);
  }
  return text + QStringLiteral("</export>\n");
}

TEST_F(ForkRelayOutputTest, TheExportDocumentOfTheSampleMatchesItsGoldenFile) {
  CompleteStages(1, 2, 0, 40);
  CompleteStages(3, 2, 0, 30);
  // Runners 141 and 142 finish at 50 and 51 minutes, 143 and 144 at 70 and 71, and 145 at 90, so
  // the golden file covers a three-stage team beside the two-stage ones.
  CompleteStages(22, 3, 30, 20);
  OrvikClient2::clsStyleItem style;
  OrvikClient2::XmlDocumentPtr document;
  // Emitting the engine's own request signal asks for the document without a window or a printer.
  // The handler fills document through the reference before emit returns, which the next line
  // relies on.
  emit Xml()->RequestExtraTargetTypeData(&style, QStringLiteral("fork-relay"), document, QVariant());
  ASSERT_TRUE(document);
  const QString text = Canonical(*document);
  // ORVIK_SOURCE_DIR has to point to the source tree, as the golden file is looked up below it.
  const QString golden = qEnvironmentVariable("ORVIK_SOURCE_DIR") +
                         QStringLiteral("/tests/forkrelay/ForkRelayExport.golden.xml");
  // With this variable set the golden file is written anew first, and the comparison below then
  // reads back that text. The end of the block closes the file before it is opened again.
  if (qEnvironmentVariableIsSet("ORVIK_WRITE_GOLDEN")) {
    QFile out(golden);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
  }
  QFile file(golden);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(text, QString::fromUtf8(file.readAll()));

  // A target type of any other kind the engine does not build gets the same.
  OrvikClient2::XmlDocumentPtr other;
  emit Xml()->RequestExtraTargetTypeData(&style, QStringLiteral("another-kind"), other, QVariant());
  ASSERT_TRUE(other);
  EXPECT_EQ(Canonical(*other), text);

  // A member naming no competitor: no document, and the engine says so.
  Data().ForkRelayTeamData(TeamId(5))->setMemberId(2, 1, QStringLiteral("RUNNER_99999"));
  // A fresh pointer, so a document found in it could only come from this request.
  OrvikClient2::XmlDocumentPtr broken;
  emit Xml()->RequestExtraTargetTypeData(&style, QStringLiteral("fork-relay"), broken, QVariant());
  EXPECT_FALSE(broken);
  OrvikClient2::clsStyleItem* list =
      Style(QStringLiteral("STYLE_fork-relay_print_fork-relay-result-list_Forked relay result list"));
  ASSERT_NE(list, nullptr);
  // The same failure on the normal road: ApplyStyle returns false, the message is shown and no job
  // reaches the printer.
  EXPECT_FALSE(Xml()->ApplyStyle(list, QString(), false, true));
  EXPECT_TRUE(prompt.MessageTexts().join(u'\n').contains(
      Common::basCommonFunction::GetResourceText("RES_MESSAGE_CANNOT_GET_EXPORT_DATA")))
      << prompt.MessageTexts().join(u'\n').toStdString();
  EXPECT_EQ(printed, 0);
}

// One setting of the service and the stages teams complete meanwhile.
struct StageCompletion {
  int team;
  int stages;
  // The number of stages the team has already finished. {1, 2, 1, 0} lets team 1 do its second
  // stage alone: runners 104 and 105 at 60 and 61 minutes.
  int firstStage;
  int from;
};
struct AutoPrintCase {
  const char* name;
  int sheets;
  // The worst rank that still prints; 0 sets no limit. With a limit, a team that has no rank yet
  // does not print either.
  int rankLimit;
  // No value means every class, an empty list means none.
  std::optional<QStringList> classes;
  QList<StageCompletion> completions;
  // One team id per expected sheet, in printing order.
  QStringList printed;
};

TEST_F(ForkRelayOutputTest, CompletedStagesPrintTheTeamsBoardOneSheetPerTick) {
  // The printer the operator chose in the style's panel.
  Style(kStageStyle)->PrinterDeviceName = QStringLiteral("PDF");
  Service().setStageResultBoardStyleItem(Style(kStageStyle));
  ASSERT_NE(Service().StageResultBoardStyleItem(), nullptr);
  Service().setStageResultBoardStartFlag(true);
  const QString b = QStringLiteral("FORK_RELAY_CLASS_FR-B");
  // The cases share one event and build on each other: team 1 completes stage 1 under "rank limit
  // 0" and stage 2 under "a class list", team 3 stage 1 under "rank limit 3" and stage 2 under "no
  // class list". In another order they would ask for stages already done or not yet begun.
  const AutoPrintCase cases[] = {
      {"three stages at once are one event; two sheets", 2, 0, std::nullopt,
       {{21, 3, 0, 30}}, {TeamId(21), TeamId(21)}},
      // Ranks 1 to 4 by an hour between the teams; team 3 has no rank yet.
      {"rank limit 3", 1, 3, std::nullopt,
       {{4, 2, 0, 0}, {5, 2, 0, 60}, {6, 2, 0, 120}, {7, 2, 0, 180}, {3, 1, 0, 0}},
       {TeamId(4), TeamId(5), TeamId(6)}},
      {"rank limit 0", 1, 0, std::nullopt, {{1, 1, 0, 0}, {2, 2, 0, 30}}, {TeamId(1), TeamId(2)}},
      {"a class list", 1, 0, QStringList{b}, {{1, 2, 1, 0}, {22, 1, 0, 30}}, {TeamId(22)}},
      {"an empty class list", 1, 0, QStringList{}, {{23, 1, 0, 30}}, {}},
      {"no class list", 1, 0, std::nullopt, {{3, 2, 1, 0}, {24, 1, 0, 30}}, {TeamId(3), TeamId(24)}},
      {"no sheet", 0, 0, std::nullopt, {{25, 1, 0, 30}}, {}},
  };
  // The sheets come to 2 + 3 + 2 + 1 + 0 + 2 + 0 = 10, the number of print jobs checked after the
  // loop.
  for (const AutoPrintCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // The service keeps running while its settings change; they hold for the completions that
    // follow.
    Service().setStageResultBoardPaperNumber(testCase.sheets);
    Service().setStageResultBoardTargetRank(testCase.rankLimit);
    Service().setStageResultBoardTargetClassTable(testCase.classes);
    applied.clear();
    for (const StageCompletion& completion : testCase.completions)
      CompleteStages(completion.team, completion.stages, completion.from, 30, completion.firstStage);
    // Nothing prints inside the refresh, then one sheet a tick.
    EXPECT_TRUE(applied.isEmpty());
    // Jobs are counted by sheet: one completion with two sheets counts as 2.
    EXPECT_EQ(Service().WaitingJobCount(), testCase.printed.size());
    for (int sheet = 1; sheet <= testCase.printed.size(); ++sheet) {
      // Sheet n comes exactly at n times 1500: the second is not there at 2999 and is there at
      // 3000.
      clock.Advance(kTick - 1);
      EXPECT_EQ(applied.size(), sheet - 1);
      clock.Advance(1);
      EXPECT_EQ(applied.size(), sheet);
    }
    EXPECT_EQ(PrintTicks(2), QStringList());
    EXPECT_EQ(applied, testCase.printed);
  }
  // Every board reached the PDF printer, unattended: no dialog, no message.
  EXPECT_EQ(printed, 10);
  // The last board, team 24's.
  EXPECT_TRUE(PdfText().contains(QStringLiteral("Team Hill"))) << PdfText().toStdString();
  EXPECT_TRUE(PdfText().contains(QStringLiteral("FR-B"))) << PdfText().toStdString();
  EXPECT_TRUE(prompt.Records().isEmpty()) << prompt.MessageTexts().join(u'\n').toStdString();
  EXPECT_TRUE(modal.Shown().isEmpty()) << modal.Shown().join(u'\n').toStdString();
}

TEST_F(ForkRelayOutputTest, TheServiceStopsForAnotherEventAndPrintsWhatWasQueued) {
  // Hides the fixture's temporary folder of the same name within this test.
  QStringList events;
  QObject::connect(&Service(), &clsForkRelayAutoPrint::StageResultBoardServiceStart, viewer.get(),
                   [&] { events << QStringLiteral("start"); });
  QObject::connect(&Service(), &clsForkRelayAutoPrint::StageResultBoardServiceStop, viewer.get(),
                   [&] { events << QStringLiteral("stop"); });
  // The style is remembered in the client's settings store and read back.
  Service().setStageResultBoardStyleItem(Style(kStageStyle));
  EXPECT_EQ(viewer->ClientSystem()->ConfigDataObject()->Value(
                QStringLiteral("EXPORT"), QStringLiteral("AUTO_PRINT_FORK_RELAY_STAGE")),
            kStageStyle);
  // A second service reading the same store gets the style back but not the running state, so it
  // starts out stopped.
  clsForkRelayAutoPrint reloaded;
  reloaded.SetClientSystemObject(viewer->ClientSystem());
  reloaded.LoadSettings();
  ASSERT_NE(reloaded.StageResultBoardStyleItem(), nullptr);
  EXPECT_EQ(reloaded.StageResultBoardStyleItem()->ObjectId, kStageStyle);
  EXPECT_FALSE(reloaded.StageResultBoardStartFlag());

  // The service is stopped before the first call and running before the third, so just the second
  // one changes its state and gives an event.
  Service().setStageResultBoardStartFlag(false);
  Service().setStageResultBoardStartFlag(true);
  Service().setStageResultBoardStartFlag(true);
  EXPECT_EQ(events, QStringList{QStringLiteral("start")});

  CompleteStages(21, 1, 30);
  // Stopping keeps the queue, so the board queued a moment ago still prints on the next tick.
  Service().setStageResultBoardStartFlag(false);
  EXPECT_EQ(PrintTicks(1), QStringList{TeamId(21)});

  // Two thousand million sheets are one waiting entry, not as many copies
  // of the style; they still leave one a tick.
  Service().setStageResultBoardStartFlag(true);
  // Still below the 32-bit limit of 2147483647.
  Service().setStageResultBoardPaperNumber(2'000'000'000);
  // The last argument skips stage 1, which team 21 has already run; 138 and 139 finish stage 2 at
  // 90 and 91 minutes.
  CompleteStages(21, 2, 30, 30, 1);
  EXPECT_EQ(Service().WaitingJobCount(), 2'000'000'000);
  EXPECT_EQ(PrintTicks(2), (QStringList{TeamId(21), TeamId(21)}));
  // Two ticks took two sheets. The clock does not move again in this test, so the rest stays in
  // the queue.
  EXPECT_EQ(Service().WaitingJobCount(), 1'999'999'998);
  Service().setStageResultBoardPaperNumber(1);
  Service().setStageResultBoardStartFlag(false);

  // Back to the same event: the service goes on running.
  Service().setStageResultBoardStartFlag(true);
  // Connecting and disconnecting may still be under way when the calls return; the enabled state
  // of the menu item is the sign waited for.
  viewer->ClientSystem()->Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !viewer->MenuItem(QStringLiteral("mnuNetworkDisconnect"))->isEnabled(); }));
  viewer->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port), false);
  ASSERT_TRUE(WaitFor([this] { return viewer->MenuItem(QStringLiteral("mnuNetworkDisconnect"))->isEnabled(); }));
  EXPECT_TRUE(Service().StageResultBoardStartFlag());

  // Another event on another root stops it with its stop event.
  viewer->ClientSystem()->Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !viewer->MenuItem(QStringLiteral("mnuNetworkDisconnect"))->isEnabled(); }));
  QTemporaryDir otherEvents;
  const QString other = otherEvents.path() + QStringLiteral("/Other");
  QDir().mkpath(other);
  ASSERT_TRUE(OrvikClient2::AutoPrintTest::CopyDemoEventAsAnother(other));
  // A local object, destroyed before the fixture's viewer, so the viewer is disconnected from it
  // in the last line of the test.
  Program otherRoot(QStringLiteral("hq2"), true);
  const qint32 otherPort = TestSupport::FreeLoopbackPort();
  ASSERT_TRUE(otherRoot.OpenRoot(other, otherPort));
  viewer->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(otherPort), false);
  ASSERT_TRUE(WaitFor([this] { return !Service().StageResultBoardStartFlag(); }));
  // Three pairs: the first start and stop, the run with the huge sheet count, and the start that
  // lasted until the other event ended it. The reconnection to the same event added nothing.
  EXPECT_EQ(events, (QStringList{"start", "stop", "start", "stop", "start", "stop"}));
  viewer->ClientSystem()->Disconnect();
}

TEST_F(ForkRelayOutputTest, TheSettingsWindowShowsAndEditsTheService) {
  frmForkRelayStageAutoPrint* window = nullptr;
  viewer->MenuItem(QStringLiteral("mnuToolAutoPrint"))->trigger();
  window = qobject_cast<frmForkRelayStageAutoPrint*>(
      OpenWindowList::First(QStringLiteral("frmForkRelayStageAutoPrint")));
  ASSERT_NE(window, nullptr);
  // Deletes the window when the test ends, also after a failed assertion, and so before TearDown
  // destroys its parent, the viewer.
  const std::unique_ptr<QWidget> closing(window);
  EXPECT_EQ(window->parentWidget(), viewer.get());
  // The first opening hands the first stage style to the service.
  ASSERT_NE(Service().StageResultBoardStyleItem(), nullptr);
  EXPECT_EQ(Service().StageResultBoardStyleItem()->ObjectId, kStageStyle);
  EXPECT_EQ(viewer->ClientSystem()->ConfigDataObject()->Value(
                QStringLiteral("EXPORT"), QStringLiteral("AUTO_PRINT_FORK_RELAY_STAGE")),
            kStageStyle);
  EXPECT_FALSE(window->MasterSwitch()->isChecked());
  EXPECT_FALSE(window->RankBox()->isEnabled());
  // 40 is a proposal shown while the limit is off; the service does not use it until the check box
  // is turned on.
  EXPECT_EQ(window->RankBox()->text(), QStringLiteral("40"));
  EXPECT_EQ(window->NumberBox()->text(), QStringLiteral("1"));
  EXPECT_FALSE(window->ClassList()->Enabled());
  SaveWindowScreenshot(*window, QStringLiteral("frmForkRelayStageAutoPrint-stopped"));

  // A second choice brings the one window forward, restored.
  window->showMinimized();
  viewer->MenuItem(QStringLiteral("mnuToolAutoPrint"))->trigger();
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmForkRelayStageAutoPrint")).size(), 1);
  EXPECT_FALSE(window->isMinimized());

  // The limit turned on with an empty box proposes 40.
  window->RankBox()->clear();
  window->NarrowRankCheck()->click();
  EXPECT_EQ(window->RankBox()->text(), QStringLiteral("40"));
  EXPECT_TRUE(window->RankBox()->isEnabled());
  EXPECT_EQ(Service().StageResultBoardTargetRank(), 40);
  // 0, empty, letters and numbers beyond 32 bits keep the service's value.
  for (const char* kept : {"0", "", "abc", "99999999999"}) {
    // Each text goes into both boxes, so one loop covers the rank limit and the sheet number.
    window->RankBox()->setText(QString::fromLatin1(kept));
    window->NumberBox()->setText(QString::fromLatin1(kept));
    EXPECT_EQ(Service().StageResultBoardTargetRank(), 40) << kept;
    EXPECT_EQ(Service().StageResultBoardPaperNumber(), 1) << kept;
  }
  window->RankBox()->setText(QStringLiteral("3"));
  // A full-width digit is accepted and read as 2.
  window->NumberBox()->setText(QStringLiteral("２"));
  EXPECT_EQ(Service().StageResultBoardTargetRank(), 3);
  EXPECT_EQ(Service().StageResultBoardPaperNumber(), 2);
  // Turning the limit off gives the service 0 but leaves 3 in the box, so the click further down
  // brings 3 back.
  window->NarrowRankCheck()->click();
  EXPECT_EQ(Service().StageResultBoardTargetRank(), 0);
  EXPECT_EQ(window->RankBox()->text(), QStringLiteral("3"));

  // Classes: on with none checked gives an empty list, so nothing prints.
  window->SelectClassCheck()->click();
  EXPECT_TRUE(window->ClassList()->Enabled());
  ASSERT_TRUE(Service().StageResultBoardTargetClassTable().has_value());
  EXPECT_TRUE(Service().StageResultBoardTargetClassTable()->isEmpty());
  // Rows count from 0, so this is the second class, FR-B.
  window->ClassList()->List()->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(Service().StageResultBoardTargetClassTable(),
            std::optional<QStringList>(QStringList{QStringLiteral("FORK_RELAY_CLASS_FR-B")}));

  // A start or stop from anywhere shows the service again.
  window->NarrowRankCheck()->click();
  // This start comes from the service, not from the window, whose switch, class list and rank box
  // have to follow.
  Service().setStageResultBoardStartFlag(true);
  EXPECT_TRUE(window->MasterSwitch()->isChecked());
  EXPECT_TRUE(window->SelectClassCheck()->isChecked());
  EXPECT_EQ(window->ClassList()->SelectionTable(), QStringList{QStringLiteral("FORK_RELAY_CLASS_FR-B")});
  EXPECT_EQ(window->RankBox()->text(), QStringLiteral("3"));
  SaveWindowScreenshot(*window, QStringLiteral("frmForkRelayStageAutoPrint-running"));
  // The other direction: the window's switch stops the service, and the start after it must turn
  // the switch on again.
  window->MasterSwitch()->click();
  EXPECT_FALSE(Service().StageResultBoardStartFlag());
  Service().setStageResultBoardStartFlag(true);
  EXPECT_TRUE(window->MasterSwitch()->isChecked());

  // Disconnected, every control is hidden.
  EXPECT_TRUE(window->MainPanel()->isVisible());
  viewer->ClientSystem()->Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !window->MainPanel()->isVisible(); }));
}

// The real message boxes, each saved and answered with OK.
class AnsweredMessageBoxes {
 public:
  // Takes one screenshot name per expected box. The object must exist before the action that opens
  // the first box, because that call does not return until the box is answered.
  explicit AnsweredMessageBoxes(QStringList names) : names_(std::move(names)) { Next(); }
  QStringList shown;

 private:
  // A modal box runs its own event loop, in which this zero timer fires. If no message box is up
  // yet, the call arms itself again as long as a name is left, so it polls until all expected
  // boxes are answered. The timer captures this, so the object has to live until then.
  void Next() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) {
        if (!names_.isEmpty()) Next();
        return;
      }
      // Text and picture are taken before the click, which closes the box.
      shown << box->text();
      SaveWindowScreenshot(*box, names_.takeFirst());
      box->button(QMessageBox::Ok)->click();
      if (!names_.isEmpty()) Next();
    });
  }
  // One name is used up per box; an empty list ends the polling.
  QStringList names_;
};

TEST_F(ForkRelayOutputTest, TheSplitToolLinksTheStagesThroughTheChangeRoad) {
  using Common::basCommonFunction::GetResourceText;
  OrvikClient2::clsDataSystem& viewerData = *viewer->ClientSystem()->DataSystemObject();
  OrvikClient2::clsDataSystem& rootData = *root.clientSystem.DataSystemObject();
  // Looks the runner up at each call, so a repeated check reads the record the node has at that
  // moment.
  const auto runnerOn = [](OrvikClient2::clsDataSystem& node, int number) {
    return node.MainDataObject()->RunnerData(QStringLiteral("RUNNER_%1").arg(number));
  };
  const QString logText = GetResourceText("RES_OPERATION_LOG_MODIFY_SPLITS");
  // Counts just the root's log entries with this text, so entries of other operations do not
  // disturb the number.
  const auto logLines = [&] {
    int lines = 0;
    for (const auto& item : root.clientSystem.OperationDataObject()->LogList())
      if (item.Description == logText) ++lines;
    return lines;
  };
  // Both members of stage 2 of team 1 start with the team in the start list.
  const double teamStart = Data().ForkRelayTeamData(TeamId(1))->StartTime();
  // These two edits are added without a flush of their own; the one in CompleteStages sends them
  // along with the finishes.
  for (const char* member : {"RUNNER_104", "RUNNER_105"})
    Journal().AddRunnerStartListStartTimeEdit(QLatin1String(member), teamStart, 0);
  CompleteStages(1, 2, 0, 40);
  ASSERT_TRUE(WaitFor([&] { return runnerOn(viewerData, 105)->StartTime() == teamStart; }));
  // The gap between start and finish, which must survive when the start moves. With a start at
  // 10:00 and a finish 81 minutes later it is 1:21; a hand-over at 10:42 then puts the finish at
  // 12:03.
  const double ownTime = runnerOn(viewerData, 105)->FinishTime() - teamStart;
  const OrvikClient2::clsRunnerData* latest = nullptr;
  // The hand-over is set by whoever finished last, not by the last number, so all three members of
  // stage 1 are compared.
  for (int number : {101, 102, 103})
    if (!latest || runnerOn(viewerData, number)->FinishTime() > latest->FinishTime())
      latest = runnerOn(viewerData, number);
  // Id and time are copied out here, since the checks after the edits must compare with the values
  // from before them.
  const QString latestId = latest->ObjectId();
  const double handOver = latest->FinishTime();

  // Cancel: no record, no log line, no completion message.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  viewer->MenuItem(QStringLiteral("mnuToolModifyLap"))->trigger();
  EXPECT_EQ(prompt.MessageTexts(), QStringList{GetResourceText("RES_MESSAGE_MODIFY_SPLITS_CONFIRM")});
  // False means there was nothing to send, which shows that the cancelled run added no edit on the
  // viewer.
  EXPECT_FALSE(viewerData.ChangesDataObject()->FlashStock());
  EXPECT_EQ(root.clientSystem.OperationDataObject()->WaitingCount(), 0);

  {
    // Real boxes replace the scripted prompt inside this block; the scope object puts it back at
    // the closing brace, and the second run below answers through it again.
    Platform::QtPrompt qtPrompt;
    Platform::ScopedPrompt real(qtPrompt);
    AnsweredMessageBoxes boxes({QStringLiteral("ModifySplits-confirmation"),
                                QStringLiteral("ModifySplits-completion")});
    viewer->MenuItem(QStringLiteral("mnuToolModifyLap"))->trigger();
    EXPECT_EQ(boxes.shown, (QStringList{GetResourceText("RES_MESSAGE_MODIFY_SPLITS_CONFIRM"),
                                        GetResourceText("RES_MESSAGE_MODIFY_SPLITS_DONE")}));
  }
  // On every node both members of stage 2 count from the latest finisher of
  // stage 1: 104 takes over from him, 105 starts at his finish by the start
  // list, and each finishes later by the same time of his own.
  // Times travel the journal as texts: equal within a millisecond.
  const auto same = [](double a, double b) { return std::abs(a - b) < 0.0005 * kSecond; };
  // The two members reach the same start by different routes: 104 by a link to the runner before
  // him, with no start-list time of his own, 105 by a start-list time. All parts have to hold at
  // once, so the check is polled while the edits arrive.
  const auto countsFromTheHandOver = [&](OrvikClient2::clsDataSystem& node) {
    const OrvikClient2::clsRunnerData* first = runnerOn(node, 104);
    const OrvikClient2::clsRunnerData* second = runnerOn(node, 105);
    return first->BeforeRunnerData() != nullptr &&
           first->BeforeRunnerData()->ObjectId() == latestId &&
           first->StartListStartTime() == clsForkRelayTeamData::kNoTime &&
           same(first->StartTime(), handOver) && same(second->StartListStartTime(), handOver) &&
           same(second->StartTime(), handOver);
  };
  for (OrvikClient2::clsDataSystem* node : {&viewerData, &rootData})
    EXPECT_TRUE(WaitFor([&] { return countsFromTheHandOver(*node); }));
  EXPECT_NEAR(runnerOn(viewerData, 105)->FinishTime() - handOver, ownTime, 1e-9);
  // One line for the confirmed run; the cancelled one left none.
  ASSERT_TRUE(WaitFor([&] { return logLines() == 1; }));

  // A second run finds nothing to change; it logs again.
  EXPECT_TRUE(clsForkRelayManager::SplitEdits(Data()).isEmpty());
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  viewer->MenuItem(QStringLiteral("mnuToolModifyLap"))->trigger();
  ASSERT_TRUE(WaitFor([&] { return logLines() == 2; }));
  EXPECT_EQ(prompt.MessageTexts().last(), GetResourceText("RES_MESSAGE_MODIFY_SPLITS_DONE"));
  for (OrvikClient2::clsDataSystem* node : {&viewerData, &rootData})
    EXPECT_TRUE(countsFromTheHandOver(*node));

  // The root restarted on its folder replays the journal to the same starts.
  viewer.reset();
  // The first root has to be off before another program opens the same folder, hence the wait.
  // viewerData refers into the viewer just destroyed and may not be used from here on.
  root.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !root.IsConnected(); }));
  Program restarted(QStringLiteral("hq"), true);
  // A fresh port with no other node connected, so the starts checked below can have come from the
  // folder alone.
  ASSERT_TRUE(restarted.OpenRoot(folder, TestSupport::FreeLoopbackPort()));
  EXPECT_TRUE(WaitFor([&] { return countsFromTheHandOver(*restarted.clientSystem.DataSystemObject()); }));
}

}  // namespace
}  // namespace OrvikForkRelay2::OutputTest
