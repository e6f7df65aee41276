/*
 * Runs a search of the name database with the load window open and compares the texts on the
 * window's information line, one noted after each database event. The helper opens the window,
 * starts the search and checks that the window is gone at the end. The first search reads the
 * files and writes the cache that the next one reads, so the order of the two searches in the
 * first test matters.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include "NameDatabaseTestSupport.h"
#include "client/journal/clsLocalNameData.h"
#include "client/journal/frmLoadNameData.h"
#include "support/InstalledTexts.h"
#include "support/WindowScreenshot.h"

namespace OrvikClient2 {
namespace {

using NameDatabaseTest::NameDatabaseFixture;

// 450 persons: the reading reports its progress twice on the way.
QString LongFile() {
  QString text = QStringLiteral("Name,Club,Card\r\n");
  for (int i = 1; i <= 450; ++i)
    text += QStringLiteral("Person %1,Club %2,%3\r\n").arg(i).arg(i % 7).arg(5000 + i);
  return text;
}

// The load window over a search: the information line after every event
// of the name database, and whether the window is still there at the end.
class LoadNameDataWindowTest : public NameDatabaseFixture {
 protected:
  QStringList ShownDuringSearch(bool screenshotWhileLoading = false) {
    auto* window = new frmLoadNameData;
    window->SetLocalSystemObject(&local);
    window->show();
    // Turns null when the window is deleted, so a late event does not read a dead label.
    QPointer<frmLoadNameData> alive(window);
    clsLocalNameData* database = local.LocalNameDataObject();
    QStringList shown;
    const auto note = [&] {
      if (alive) shown << alive->InformationLabel()->text();
    };
    // Qt calls slots in the order they were connected; connecting these after the window has been
    // given the system lets them read the text it has just set.
    QList<QMetaObject::Connection> notes{
        QObject::connect(database, &clsLocalNameData::StartSearch, note),
        QObject::connect(database, &clsLocalNameData::StartLoad, note),
        QObject::connect(database, &clsLocalNameData::ProgressLoad,
                         [&] {
                           note();
                           if (screenshotWhileLoading && alive) {
                             EXPECT_TRUE(SaveWindowScreenshot(*alive, "load-name-data"));
                           }
                           screenshotWhileLoading = false;
                         }),
        QObject::connect(database, &clsLocalNameData::ProgressLoadCache, note),
        QObject::connect(database, &clsLocalNameData::FinishLoad, note)};
    local.ReloadLocalNameData();
    // The notes refer to locals of this function, while the database lives on in the fixture.
    for (const auto& connection : notes) QObject::disconnect(connection);
    // No event loop runs here, so a deletion put off with deleteLater is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the window stays after the search";
    delete alive.data();
    return shown;
  }

  InstalledTexts texts;
};

TEST_F(LoadNameDataWindowTest, TheInformationLineFollowsEachFileAndEachCachePhase) {
  WriteCsv(QStringLiteral("a.csv"), QStringLiteral("Name,Club,Card\r\nAnna Berg,North OK,1001\r\n"));
  WriteCsv(QStringLiteral("b.csv"), LongFile());
  const QStringList fromFiles = ShownDuringSearch(true);
  // 44% and 89% fit 200 and 400 of the 450 persons: 44.4 and 88.9, rounded.
  EXPECT_EQ(fromFiles, (QStringList{QString(), "a.csv 0%", "a.csv 100%", "b.csv 0%", "b.csv 44%",
                                    "b.csv 89%", "b.csv 100%"}));

  // The first search wrote the cache, which the next one reads.
  QStringList fromCache{QString()};
  // Each phase shows twice, which with the empty first text makes 15 entries.
  for (int phase = 1; phase <= 7; ++phase)
    fromCache << QStringLiteral("%1/7").arg(phase) << QStringLiteral("%1/7").arg(phase);
  EXPECT_EQ(ShownDuringSearch(), fromCache);
}

TEST_F(LoadNameDataWindowTest, TheWindowNamesWhatItLoadsAndAsksNothing) {
  frmLoadNameData window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Loading the name database"));
  EXPECT_FALSE(window.TitleLabel()->text().isEmpty());
  EXPECT_TRUE(window.InformationLabel()->text().isEmpty());
}

}  // namespace
}  // namespace OrvikClient2
