/*
 * Checks the cloud page and the release dialog on a document loaded from a work copy. Server and
 * accounts come from the settings at each activation, while the organiser address follows the text
 * in the boxes and the live address follows the release values in the document. The dialog writes
 * those values on OK: -2 means released, -1 not released, and a key limits the results to those
 * who have the address. The last test carries a choice from the dialog through the saved event
 * file to a second client system.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "client/data/clsManagerEvent.h"
#include "client/network/CloudEventPassword.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "controls/netviews/ctlCloudManager.h"
#include "eventmanager/EventManagerTestSupport.h"
#include "eventmanager/SingleEventTestSupport.h"
#include "eventmanager/cloud/CloudServiceFake.h"
#include "eventmanager/cloud/ctlSingleEventCloud.h"
#include "eventmanager/cloud/frmManagerCloudConfig.h"
#include "platform/CodePage.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::ctlCloudManager;
using Option = frmManagerCloudConfig::ResultOption;

// Green stands for released and dark red for not released; results limited by a key are shown in
// plain black.
const QColor kGreen(0, 128, 0);
const QColor kDarkRed(128, 0, 0);

// Reads the palette, so a label coloured through a style sheet would not be judged rightly here.
QColor TextColor(const QLabel* label) {
  return label->palette().color(QPalette::WindowText);
}

// The cloud page and the release dialog on the document of a sample event
// loaded from its work copy.
class CloudPageTest : public Testing::SingleEventTest {
 protected:
  // The document has to be loaded before the page gets it, because the page reads its settings and
  // release values from it.
  void SetUp() override {
    SingleEventTest::SetUp();
    OpenOnWorkCopy();
    page.DataSet(&document);
  }
  // The resource texts are shared by the whole process, so a test that ended in Japanese would
  // pass that language on to the next one.
  void TearDown() override {
    UseLanguage("en");
    SingleEventTest::TearDown();
  }
  OrvikClient2::clsConfigData& Settings() {
    return *document.ClientSystemObject()->NetworkSystemObject()->ConfigDataObject();
  }
  void SetSetting(const QString& item, const QString& value) {
    Settings().setValue(QStringLiteral("CLOUD"), item, value);
  }
  // The ini file is closed before the texts are reset, so that the next lookup reads the new
  // language from disk. Resetting without changing the program folder would look for the ini
  // elsewhere.
  void UseLanguage(const char* language) {
    QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray("LANGUAGE=") + language + "\r\n");
    ini.close();
    Common::basCommonFunction::SetProgramFolder(texts.Folder());
    Common::basCommonFunction::ResetResourceTexts();
    Platform::CodePage::SetSystemCodePage("CP1252");
  }
  // The release dialog on the document, with the base address given.
  std::unique_ptr<frmManagerCloudConfig> Dialog(
      const QString& liveUrl = QStringLiteral("https://h/cloud/live")) {
    auto dialog = std::make_unique<frmManagerCloudConfig>();
    dialog->DataSet(&document, liveUrl);
    return dialog;
  }

  CloudTest::RecordedBeeps beeps;
  ctlSingleEventCloud page;
};

TEST_F(CloudPageTest, EveryActivationFillsTheServerAndAccountListsAfresh) {
  page.setActive(true);
  const QStringList hosts{ctlCloudManager::kProductionHost, ctlCloudManager::kTestHost};
  EXPECT_EQ(EventManagerTest::ListTexts(*page.ServerBox()), hosts);
  // With no stored server the first entry, the production host, is shown.
  EXPECT_EQ(page.ServerBox()->currentText(), ctlCloudManager::kProductionHost) << "no setting";
  SetSetting(QStringLiteral("SERVER"), QStringLiteral("cloud.example.org"));
  page.setActive(false);
  page.setActive(true);
  // The second activation leaves the same two hosts, so the list is rebuilt and not added to. A
  // stored server of another name becomes the box's text without joining the list.
  EXPECT_EQ(EventManagerTest::ListTexts(*page.ServerBox()), hosts);
  EXPECT_EQ(page.CloudServerDomain(), QStringLiteral("cloud.example.org"));

  // In the setting, "org1=North OC" shows the name and keeps org1 as the id, while a bare "org1"
  // serves as both. A remembered id that is not in the list gives way to the first account, but
  // with no accounts at all it becomes the single entry. Pieces that are blank or have no id
  // before the equals sign are dropped.
  const struct {
    const char* accounts;
    const char* remembered;
    QStringList shown;
    const char* chosenId;
  } cases[] = {
      {"org1=North OC, org2=South OC", "org2", {"North OC", "South OC"}, "org2"},
      {"org1,org2", "gone", {"org1", "org2"}, "org1"},
      {"", "org7", {"org7"}, "org7"},
      {"", "", {}, ""},
      {" , =x", "", {}, ""},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.accounts);
    SetSetting(QStringLiteral("ACCOUNTS"), QString::fromLatin1(entry.accounts));
    SetSetting(QStringLiteral("USER_ID"), QString::fromLatin1(entry.remembered));
    // The page is already active here, so setting it active once more has to refill the lists as
    // well.
    page.setActive(true);
    EXPECT_EQ(EventManagerTest::ListTexts(*page.AccountList()), entry.shown);
    EXPECT_EQ(page.CloudUserId(), QString::fromLatin1(entry.chosenId));
    // Without an account there is nobody to address, so the box is empty even though a server is
    // set.
    EXPECT_EQ(
        page.CloudUrlBox()->text(),
        entry.shown.isEmpty()
            ? QString()
            : QStringLiteral("https://cloud.example.org/cloud/index.jsp?id=") + entry.chosenId);
  }
}

TEST_F(CloudPageTest, TheOrganiserAddressFollowsTheServerTextWithoutWritingASetting) {
  SetSetting(QStringLiteral("ACCOUNTS"), QStringLiteral("org1,org2"));
  page.setActive(true);
  // Read after the activation, so that a setting written by the typing below would show as a
  // difference at the end.
  const QString stored = Settings().Value(QStringLiteral("CLOUD"), QStringLiteral("SERVER"));
  // A host outside the list, one from the list and a bare IP address are all put into the address
  // just as typed.
  for (const QString& host : {QStringLiteral("my.own-host.net"), ctlCloudManager::kTestHost,
                              QStringLiteral("192.168.1.5")}) {
    page.ServerBox()->setEditText(host);
    EXPECT_EQ(page.CloudUrlBox()->text(),
              QStringLiteral("https://") + host + QStringLiteral("/cloud/index.jsp?id=org1"));
  }
  page.AccountList()->setCurrentIndex(1);
  EXPECT_TRUE(page.CloudUrlBox()->text().endsWith(QStringLiteral("?id=org2")));
  // An account is still chosen at this point; the missing server alone is enough to clear the
  // address.
  page.ServerBox()->setEditText(QString());
  EXPECT_EQ(page.CloudUrlBox()->text(), QString());
  EXPECT_EQ(page.CloudServerDomain(), QString());
  EXPECT_EQ(Settings().Value(QStringLiteral("CLOUD"), QStringLiteral("SERVER")), stored);

  // The box hands its whole text over, ready to copy.
  page.ServerBox()->setEditText(QStringLiteral("h"));
  page.show();
  page.CloudUrlBox()->setFocus();
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  // The focus event is sent by hand because a test window may not be given the real focus by the
  // platform. Processing events afterwards runs a selection that was put off until after the
  // event.
  QApplication::sendEvent(page.CloudUrlBox(), &focus);
  QApplication::processEvents();
  EXPECT_EQ(page.CloudUrlBox()->selectedText(), page.CloudUrlBox()->text());
}

TEST_F(CloudPageTest, TheLiveAddressAndTheReleaseStateFollowTheDocument) {
  SetSetting(QStringLiteral("SERVER"), QStringLiteral("h"));
  page.setActive(true);
  // A result of 3.5 stands for a value that is neither -1 nor -2 and is shown as not released. The
  // Japanese address already has a query, so its key is joined with an ampersand
  // (?lang=ja&key=k3y), while the English one begins its query with the key (?key=k3y).
  const struct {
    const char* name;
    double result;
    double course;
    const char* key;
    const char* language;
    const char* liveUrl;
    const char* resultKey;
    QColor resultColor;
    const char* courseKey;  // nullptr: the course state is hidden
    QColor courseColor;
  } cases[] = {
      {"not_released", -1, -2, "", "en", "", "RES_NO", kDarkRed, nullptr, {}},
      {"unknown_value", 3.5, -2, "", "en", "", "RES_NO", kDarkRed, nullptr, {}},
      {"general", -2, -2, "", "en", "https://h/cloud/live", "RES_LABEL_LIVE_RESULT_GENERAL", kGreen,
       "RES_YES", kGreen},
      {"limited", -2, -1, "k3y", "en", "https://h/cloud/live?key=k3y",
       "RES_LABEL_LIVE_RESULT_LIMITED", QColor(Qt::black), "RES_NO", kDarkRed},
      {"limited_japanese",
       -2,
       -1,
       "k3y",
       "ja",
       "https://h/cloud/live/index.jsp?lang=ja&key=k3y",
       nullptr,
       {},
       nullptr,
       {}},
      {"general_japanese",
       -2,
       -2,
       "",
       "ja",
       "https://h/cloud/live/index.jsp?lang=ja",
       nullptr,
       {},
       nullptr,
       {}},
  };
  // A fixed size keeps the pictures comparable from one run to the next.
  page.resize(640, 260);
  page.show();
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    UseLanguage(entry.language);
    document.ChangeCloudResultRelease(entry.result, entry.course, QString::fromLatin1(entry.key));
    // The address is worked out from the document on request, so it is right before the page is
    // activated again; the labels are checked after an activation.
    EXPECT_EQ(page.GetCloudLiveUrlFull(), QString::fromLatin1(entry.liveUrl))
        << page.GetCloudLiveUrlFull().toStdString();
    // The Japanese rows have no label values and check the address alone.
    if (entry.resultKey == nullptr) continue;
    page.setActive(true);
    EXPECT_FALSE(page.ReleaseResultLabel()->isHidden());
    EXPECT_EQ(page.ReleaseResultLabel()->text(), GetResourceText(entry.resultKey));
    EXPECT_EQ(TextColor(page.ReleaseResultLabel()), entry.resultColor);
    // Caption and state of the courses are hidden together while the results are not released,
    // whatever the course value is.
    EXPECT_EQ(page.ReleaseCourseLabel()->isHidden(), entry.courseKey == nullptr);
    EXPECT_EQ(page.ReleaseCourseCaption()->isHidden(), entry.courseKey == nullptr);
    if (entry.courseKey != nullptr) {
      EXPECT_EQ(page.ReleaseCourseLabel()->text(), GetResourceText(entry.courseKey));
      EXPECT_EQ(TextColor(page.ReleaseCourseLabel()), entry.courseColor);
    }
    // The row with the unknown value looks the same as not_released, so it gets no picture. 3.5
    // has an exact binary form, which makes the direct comparison reliable.
    if (entry.result != 3.5)
      SaveWindowScreenshot(page, QStringLiteral("ctlSingleEventCloud_") + entry.name);
  }
}

TEST_F(CloudPageTest, ThePasswordComesFromTheEventId) {
  page.setActive(true);
  const QString expected =
      OrvikClient2::CloudEventPassword::FromEventId(document.ManagerEventData()->EventId());
  // Makes sure that the sample event has an id, so that the password compared below is derived
  // from a real one.
  ASSERT_FALSE(document.ManagerEventData()->EventId().isEmpty());
  EXPECT_EQ(page.CloudPassword(), expected);
  page.ShowPasswordButton()->click();
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_EQ(prompt.MessageTexts(), QStringList{expected});
  EXPECT_EQ(prompt.Records()[0].message.title, GetResourceText("RES_LABEL_CLOUD_PASSWORD"));
}

TEST_F(CloudPageTest, TheReleaseDialogOpensOnTheStoredValues) {
  // The key decides between two options that share the result -2: with k3y the dialog opens on
  // limited, without it on general. A course of -2 selects option 0 and -1 selects option 1. A
  // result such as 20260509.5 selects no option, yet the address is still shown.
  const struct {
    double result;
    double course;
    const char* key;
    int resultChosen;  // -1: none
    int courseChosen;
    bool courseEnabled;
    bool urlShown;
    const char* url;
  } cases[] = {
      {-2, -2, "k3y", Option::kResultLimited, 0, true, true, "https://h/cloud/live?key=k3y"},
      {-2, -1, "", Option::kResultGeneral, 1, true, true, "https://h/cloud/live"},
      {-1, -1, "", Option::kResultNo, 1, false, false, nullptr},
      {20260509.5, 4.0, "", -1, -1, false, true, "https://h/cloud/live"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.result);
    document.ChangeCloudResultRelease(entry.result, entry.course, QString::fromLatin1(entry.key));
    const auto dialog = Dialog();
    // The loop casts numbers to the enumeration, so the table and the checks rely on its options
    // being numbered from 0. An expected -1 matches none of them.
    for (int option = 0; option < 3; ++option)
      EXPECT_EQ(dialog->ResultButton(Option(option))->isChecked(), option == entry.resultChosen)
          << option;
    for (int option = 0; option < 2; ++option) {
      const auto course = frmManagerCloudConfig::CourseOption(option);
      EXPECT_EQ(dialog->CourseButton(course)->isChecked(), option == entry.courseChosen);
      EXPECT_EQ(dialog->CourseButton(course)->isEnabled(), entry.courseEnabled);
    }
    // The dialog is not shown in this test, so isVisible() would be false throughout; isHidden()
    // tells whether the box itself was hidden.
    EXPECT_EQ(!dialog->LiveUrlBox()->isHidden(), entry.urlShown);
    EXPECT_EQ(!dialog->UrlMessage()->isHidden(), entry.urlShown);
    if (entry.url) {
      EXPECT_EQ(dialog->LiveUrlBox()->text(), QString::fromLatin1(entry.url));
    }
    // One row of the table gets here, which is why the beep count is exactly 1. OK must leave the
    // stored value untouched when no option is chosen.
    if (entry.resultChosen < 0) {
      dialog->OkButton()->click();
      EXPECT_EQ(beeps.count, 1) << "no result option chosen";
      EXPECT_EQ(document.CloudReleaseResultToPublicDate(), entry.result);
    }
  }
}

TEST_F(CloudPageTest, TheLimitedOptionDrawsAKeyOnceAndOkStoresTheChoice) {
  document.ChangeCloudResultRelease(-1, -1, QString());
  auto dialog = Dialog(QStringLiteral("https://h/cloud/live/index.jsp?lang=ja"));
  // Choosing the limited option is what draws the key; the document had none before.
  dialog->ResultButton(Option::kResultLimited)->click();
  const QString key = dialog->WorkingLimitKey();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Za-z]{10}$")).match(key).hasMatch())
      << key.toStdString();
  EXPECT_EQ(dialog->LiveUrlBox()->text(),
            QStringLiteral("https://h/cloud/live/index.jsp?lang=ja&key=") + key);
  // Leaving the limited option takes the key out of the address, but the dialog remembers it for a
  // return.
  dialog->ResultButton(Option::kResultGeneral)->click();
  EXPECT_EQ(dialog->LiveUrlBox()->text(), QStringLiteral("https://h/cloud/live/index.jsp?lang=ja"));
  dialog->ResultButton(Option::kResultLimited)->click();
  EXPECT_EQ(dialog->WorkingLimitKey(), key) << "limited, open, limited keeps the key";
  dialog->show();
  SaveWindowScreenshot(*dialog, QStringLiteral("frmManagerCloudConfig_limited"));
  dialog->LiveUrlBox()->setFocus();
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(dialog->LiveUrlBox(), &focus);
  QApplication::processEvents();
  EXPECT_EQ(dialog->LiveUrlBox()->selectedText(), dialog->LiveUrlBox()->text());

  // Limited without a course choice stores the course as not released.
  dialog->OkButton()->click();
  EXPECT_EQ(document.CloudReleaseResultToPublicDate(), -2);
  EXPECT_EQ(document.CloudReleaseCourseToPublicDate(), -1);
  EXPECT_EQ(document.CloudReleaseLimitKey(), key);
  // The values were changed by OK alone, so this shows that storing a choice marks the document
  // for saving.
  EXPECT_TRUE(document.ModifiedFlag());

  // Open without a course choice beeps; open with one clears the key.
  document.ChangeCloudResultRelease(-1, 0, QString());
  // The course value 0 set above matches neither course option, so the new dialog opens with no
  // course chosen.
  dialog = Dialog();
  dialog->ResultButton(Option::kResultGeneral)->click();
  dialog->show();
  SaveWindowScreenshot(*dialog, QStringLiteral("frmManagerCloudConfig_general"));
  dialog->OkButton()->click();
  EXPECT_EQ(beeps.count, 1);
  // The refused OK has stored nothing. The same dialog stays usable and accepts OK once a course
  // is chosen.
  EXPECT_EQ(document.CloudReleaseResultToPublicDate(), -1);
  dialog->CourseButton(frmManagerCloudConfig::kCourseYes)->click();
  dialog->OkButton()->click();
  EXPECT_EQ(document.CloudReleaseResultToPublicDate(), -2);
  EXPECT_EQ(document.CloudReleaseCourseToPublicDate(), -2);
  EXPECT_EQ(document.CloudReleaseLimitKey(), QString());

  // The last key comes back; not released stores -1, -1 and no key even with one drawn.
  dialog = Dialog();
  dialog->ResultButton(Option::kResultLimited)->click();
  // The document's limit key was cleared by the general release just before, so this one comes
  // from a separate memory of the last key. An address already given out therefore works again
  // when the results are limited once more.
  EXPECT_EQ(dialog->WorkingLimitKey(), key) << "the event's last key";
  dialog->ResultButton(Option::kResultNo)->click();
  EXPECT_TRUE(dialog->LiveUrlBox()->isHidden());
  EXPECT_FALSE(dialog->CourseButton(frmManagerCloudConfig::kCourseYes)->isEnabled());
  dialog->show();
  SaveWindowScreenshot(*dialog, QStringLiteral("frmManagerCloudConfig_not_released"));
  dialog->OkButton()->click();
  EXPECT_EQ(document.CloudReleaseResultToPublicDate(), -1);
  EXPECT_EQ(document.CloudReleaseCourseToPublicDate(), -1);
  EXPECT_EQ(document.CloudReleaseLimitKey(), QString());

  // Cancel changes nothing.
  dialog = Dialog();
  // A key is in the dialog by now, so Cancel has a real choice to throw away.
  dialog->ResultButton(Option::kResultLimited)->click();
  dialog->CancelButton()->click();
  EXPECT_EQ(document.CloudReleaseResultToPublicDate(), -1);
}

TEST_F(CloudPageTest, AReleaseSavedReachesTheCloudDataOfTheNextNode) {
  page.ServerBox()->setEditText(QStringLiteral("h"));
  page.setActive(true);
  // The activation has just refilled the server box from the settings, so the text has to be typed
  // again.
  page.ServerBox()->setEditText(QStringLiteral("h"));
  page.show();
  // The dialog is modal and the click below does not return while it is open, so the steps to
  // carry out in it are registered first.
  EventManagerTest::WhenModalShows<frmManagerCloudConfig>([](frmManagerCloudConfig& dialog) {
    dialog.ResultButton(Option::kResultLimited)->click();
    dialog.CourseButton(frmManagerCloudConfig::kCourseYes)->click();
    dialog.OkButton()->click();
  });
  page.LiveSettingButton()->click();
  const QString key = document.CloudReleaseLimitKey();
  ASSERT_EQ(key.size(), 10);
  // The labels show the new state right after the dialog closes, with no activation in between.
  EXPECT_EQ(page.ReleaseResultLabel()->text(), GetResourceText("RES_LABEL_LIVE_RESULT_LIMITED"));
  EXPECT_EQ(page.ReleaseCourseLabel()->text(), GetResourceText("RES_YES"));
  ASSERT_TRUE(document.SaveData());

  const QStringList lines =
      EventManagerTest::EventFileLines(EventFile(QStringLiteral("Cloud.dat")));
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("RELEASE_RESULT,")));
  // The key is expected on the last line of the file, so a line written after it would fail the
  // check.
  EXPECT_TRUE(lines.last().contains(QStringLiteral("RELEASE_RESULT_LIMIT_KEY,") + key))
      << lines.last().toStdString();
  // The document gives up its work copy before the reader opens the event folder as a client
  // system of its own.
  document.setUseTempFolder(false);
  Testing::FolderReader reader(eventFolder);
  ASSERT_TRUE(reader.IsOpen());
  const OrvikClient2::clsCloudData* cloud =
      reader.clientSystem.NetworkSystemObject()->CloudDataObject();
  // These values were read from the saved files by the other client system, not taken from the
  // document in memory.
  EXPECT_EQ(cloud->ReleaseResultToPublicDate(), -2);
  EXPECT_EQ(cloud->ReleaseCourseToPublicDate(), -2);
  EXPECT_EQ(cloud->ReleaseLimitKey(), key);
}

}  // namespace
}  // namespace OrvikEventManager2
