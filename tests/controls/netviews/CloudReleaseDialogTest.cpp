/*
 * Opens the release dialog on a root and checks how a stored release selects its options and how
 * the picked options are stored again. The release is a result value, a course value and a key: -2
 * stands for released, -1 for not released, and a key with a released result makes it limited.
 * Changes show up in the cloud data only after a round trip, so stored values are awaited, while
 * the dialog's own buttons and address are read at once.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "client/network/clsCloudData.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/frmCloudConfig.h"
#include "support/InstalledTexts.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using NetViewsTest::WaitFor;
using OrvikClient2::clsCloudData;

// Two forms of the live address: this one has no query, so a key is added with "?", while the next
// already has one and takes "&".
const QString kLiveUrl = QStringLiteral("https://cloud.example/cloud/live");
const QString kJapaneseLiveUrl =
    QStringLiteral("https://cloud.example/cloud/live/index.jsp?lang=ja");

// The dialog on a root of the demo event; its choices reach the cloud data
// as records that the root relays back.
class CloudReleaseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(network.OpenRoot()); }

  clsCloudData& Cloud() { return *network.root->CloudDataObject(); }
  // Stores a release and waits until the cloud data shows it.
  void Store(double result, double course, const QString& key) {
    Cloud().ChangeCloudResultRelease(result, course, key);
    // The three values are compared together, so a dialog opened afterwards does not find half of
    // an older release. The exact comparison of doubles holds because the tests use small whole
    // numbers.
    ASSERT_TRUE(WaitFor([&] {
      return Cloud().ReleaseResultToPublicDate() == result &&
             Cloud().ReleaseCourseToPublicDate() == course && Cloud().ReleaseLimitKey() == key;
    }));
  }
  // The dialog gets its data before it is shown. It has no parent and the fixture keeps no
  // pointer, so a test has to end it by OK, Cancel, close() or a disconnection.
  frmCloudConfig* Open(const QString& liveUrl = kLiveUrl) {
    auto* dialog = new frmCloudConfig;
    dialog->DataSet(network.root.get(), liveUrl);
    dialog->show();
    return dialog;
  }
  // Returns the index of the checked option, or -1 when none is. The index is cast to the enum, so
  // `count` must not exceed the options there are: 3 for the result, 2 for the course.
  static int Selected(const frmCloudConfig& dialog, int count, bool result) {
    for (int i = 0; i < count; ++i) {
      const QRadioButton* button =
          result ? dialog.ResultButton(static_cast<frmCloudConfig::ResultOption>(i))
                 : dialog.CourseButton(static_cast<frmCloudConfig::CourseOption>(i));
      if (button->isChecked()) return i;
    }
    return -1;
  }

  InstalledTexts texts;
  NetViewsTest::RecordedBeeps beeps;
  NetViewsTest::RootAndClient network;
};

TEST_F(CloudReleaseDialogTest, TheStoredReleaseSelectsItsOptions) {
  // The first two rows have the same result value, -2; the key alone makes the second one limited.
  const struct {
    double result;
    double course;
    const char* key;
    int resultOption;
    int courseOption;
  } cases[] = {
      {-2, -2, "", frmCloudConfig::kResultGeneral, frmCloudConfig::kCourseYes},
      {-2, -1, "k3yk3yk3y0", frmCloudConfig::kResultLimited, frmCloudConfig::kCourseNo},
      {-1, -1, "", frmCloudConfig::kResultNo, frmCloudConfig::kCourseNo},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.key);
    Store(entry.result, entry.course, QString::fromLatin1(entry.key));
    frmCloudConfig* dialog = Open();
    EXPECT_EQ(Selected(*dialog, 3, true), entry.resultOption);
    EXPECT_EQ(Selected(*dialog, 2, false), entry.courseOption);
    EXPECT_FALSE(dialog->MainArea()->isHidden());
    if (entry.resultOption == frmCloudConfig::kResultLimited) {
      EXPECT_EQ(dialog->LiveUrlBox()->text(), kLiveUrl + QStringLiteral("?key=k3yk3yk3y0"));
      SaveWindowScreenshot(*dialog, QStringLiteral("frmCloudConfig"));
    }
    dialog->close();
  }
}

TEST_F(CloudReleaseDialogTest, NothingStoredSelectsNothingAndOkBeepsUntilAResultIsPicked) {
  frmCloudConfig* dialog = Open();
  EXPECT_EQ(Selected(*dialog, 3, true), -1);
  EXPECT_EQ(Selected(*dialog, 2, false), -1);
  EXPECT_EQ(dialog->LiveUrlBox()->text(), kLiveUrl);
  // The course can be chosen only once a result that allows it has been picked.
  EXPECT_FALSE(dialog->CourseButton(frmCloudConfig::kCourseYes)->isEnabled());
  // Counts the Done signals, to show that a refused OK does not report the dialog as finished.
  int done = 0;
  QObject::connect(dialog, &frmCloudConfig::Done, [&] { ++done; });
  dialog->OkButton()->click();
  EXPECT_EQ(beeps.count, 1);
  dialog->ResultButton(frmCloudConfig::kResultGeneral)->click();
  dialog->OkButton()->click();
  EXPECT_EQ(beeps.count, 2) << "the general release needs a course choice";
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(dialog->isVisible());

  // The limited release without a course choice is stored with the course unreleased.
  dialog->ResultButton(frmCloudConfig::kResultLimited)->click();
  const QString url = dialog->LiveUrlBox()->text();
  ASSERT_TRUE(url.startsWith(kLiveUrl + QStringLiteral("?key=")));
  // The 5 is the length of "?key=", so what remains is the new key: ten letters or digits.
  const QString key = url.mid(kLiveUrl.size() + 5);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-zA-Z]{10}$")).match(key).hasMatch());
  dialog->OkButton()->click();
  EXPECT_EQ(done, 1);
  // Done came during the click, but the record still has to return from the root, so the stored
  // values are awaited.
  ASSERT_TRUE(WaitFor([&] { return Cloud().ReleaseLimitKey() == key; }));
  EXPECT_EQ(Cloud().ReleaseResultToPublicDate(), -2);
  EXPECT_EQ(Cloud().ReleaseCourseToPublicDate(), -1);
}

TEST_F(CloudReleaseDialogTest, ALimitedReleaseReusesTheLastKeyAndJoinsAQueryWithAmpersand) {
  // The key is stored first and then replaced by an empty one, so the current release has none.
  // The dialog can find "oldkey1234" only among what the cloud data remembers.
  Store(-2, -2, QStringLiteral("oldkey1234"));
  Store(-1, -1, QString());
  frmCloudConfig* dialog = Open(kJapaneseLiveUrl);
  dialog->ResultButton(frmCloudConfig::kResultLimited)->click();
  EXPECT_EQ(dialog->LiveUrlBox()->text(), kJapaneseLiveUrl + QStringLiteral("&key=oldkey1234"));
  // The key stays for the dialog's life, whatever is picked next.
  dialog->ResultButton(frmCloudConfig::kResultGeneral)->click();
  EXPECT_EQ(dialog->LiveUrlBox()->text(), kJapaneseLiveUrl);
  dialog->ResultButton(frmCloudConfig::kResultLimited)->click();
  EXPECT_TRUE(dialog->LiveUrlBox()->text().endsWith(QStringLiteral("=oldkey1234")));
  dialog->close();
}

TEST_F(CloudReleaseDialogTest, NoReleaseHidesTheUrlAndIsStoredWithTheCourseUnreleased) {
  Store(-2, -2, QString());
  frmCloudConfig* dialog = Open();
  dialog->ResultButton(frmCloudConfig::kResultNo)->click();
  EXPECT_TRUE(dialog->LiveUrlBox()->isHidden());
  EXPECT_TRUE(dialog->UrlMessage()->isHidden());
  EXPECT_FALSE(dialog->CourseButton(frmCloudConfig::kCourseYes)->isEnabled());
  // The course button is disabled but keeps its check. The stored course is still -1, so picking
  // no result release overrides what the button shows.
  EXPECT_TRUE(dialog->CourseButton(frmCloudConfig::kCourseYes)->isChecked());
  dialog->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return Cloud().ReleaseResultToPublicDate() == -1; }));
  EXPECT_EQ(Cloud().ReleaseCourseToPublicDate(), -1);
  // An accepted OK closes the dialog itself, unlike the refused ones, which leave it open.
  EXPECT_TRUE(TestSupport::OpenWindows<frmCloudConfig>().isEmpty());
}

TEST_F(CloudReleaseDialogTest, CancelAndADisconnectionCloseWithoutStoring) {
  Store(-2, -2, QString());
  frmCloudConfig* cancelled = Open();
  cancelled->ResultButton(frmCloudConfig::kResultNo)->click();
  cancelled->CancelButton()->click();
  // The wait is expected to run out: it gives a record sent by mistake time to arrive before the
  // test says that nothing was stored.
  EXPECT_FALSE(WaitFor([&] { return Cloud().ReleaseResultToPublicDate() == -1; }, 300));
  frmCloudConfig* dropped = Open();
  // A choice is pending when the network goes, so the dialog must close without waiting for OK or
  // Cancel.
  dropped->ResultButton(frmCloudConfig::kResultNo)->click();
  network.root->Disconnect();
  ASSERT_TRUE(WaitFor([&] { return TestSupport::OpenWindows<frmCloudConfig>().isEmpty(); }));

  // Set up while the network is down, only the window's own close is left.
  frmCloudConfig* offline = Open();
  // With the main area hidden there is no OK or Cancel to press, so the test ends the dialog
  // through close().
  EXPECT_TRUE(offline->MainArea()->isHidden());
  offline->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
