#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/styles/StyleDocumentSource.h"
#include "client/styles/clsStyleData.h"
#include "client/styles/clsXmlData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "platform/ScriptedPrompt.h"
#include "platform/XmlDocument.h"
#include "support/DemoEventCopy.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2::StyleTest {

// Event documents for the styles of a test: a small document of every kind,
// and a record of each request.
class RecordingDocuments : public StyleDocumentSource {
 public:
  // The kind goes into the XML unescaped, so it must be free of markup characters. A runner
  // changes only the record, which then reads like "all runner".
  XmlDocumentPtr CreateDocument(const QString& kind, clsStyleItem&, clsRunnerData* runner,
                                clsXmlGeneratedData&) override {
    requests << kind + (runner ? QStringLiteral(" runner") : QString());
    return Platform::XmlDocument::LoadText("<orvik><export type=\"" + kind.toUtf8() +
                                           "\"/></orvik>");
  }
  // The ids are recorded in the order given, joined by commas, while the document stays the same
  // whatever they are.
  XmlDocumentPtr CreateCompetitorsDocument(clsStyleItem&, const QStringList& ids) override {
    requests << QStringLiteral("competitors ") + ids.join(QLatin1Char(','));
    return Platform::XmlDocument::LoadText("<orvik><export type=\"all\"/></orvik>");
  }
  // Grows in the order of the calls over the whole test and is not cleared between two styles.
  QStringList requests;
};

// A root node on a copy of the demo event, its event named with a separator
// ("Spring/Autumn Cup"), with the client system's real components and the
// English texts. Styles written into the user style folder before Start
// are in its style table.
class StyleEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(eventFolder.path()).isEmpty());
    RenameEvent(QStringLiteral("Spring/Autumn Cup"));
    userStyles = home.Documents() + QStringLiteral("/Orvik2/Style/");
  }

  void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // A definition in the user style folder (or in `folder` below it, as a
  // style package installs one) holding one style of target "all".
  void WriteStyle(const QString& name, const QByteArray& inside, const QByteArray& target = "all",
                  const QString& folder = QString()) {
    // The name goes into the file name and, unescaped, into the XML, so it has to suit both.
    // Method "file" and type "test" are fixed because Style() builds its key from the same two
    // words.
    WriteFile(userStyles + (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + name +
                  QStringLiteral(".xml"),
              "<orvik version=\"2.29\"><style><name>" + name.toUtf8() + "</name><target>" + target +
                  "</target><method>file</method><type>test</type>" + inside + "</style></orvik>");
  }

  void Start() {
    clientSystem.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, false,
                      false, false);
    xmlData = clientSystem.Component<XmlDataComponent>()->XmlData();
    styleData = clientSystem.Component<StyleDataComponent>()->StyleData();
    // Put in place before the event is opened, so that styles get the recorded documents from the
    // start.
    xmlData->SetDocumentSource(&documents);
    clientSystem.Connect(eventFolder.path());
    // The connection completes through the event loop, which no one else runs here. It is pumped
    // for at most 20 ms at a time until the status changes, and the test fails after ten seconds
    // instead of hanging.
    const QDeadlineTimer deadline(10000);
    while (clientSystem.NetworkStatus() != OrvikNetworkStatus::onsConnect) {
      ASSERT_FALSE(deadline.hasExpired()) << "the event did not open";
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    main = clientSystem.DataSystemObject()->MainDataObject();
  }

  // Style("Page") looks up STYLE_all_file_test_Page. Both parts go into one arg call, so a percent
  // sign in the target is not taken for a place marker.
  clsStyleItem* Style(const QString& name, const QString& target = QStringLiteral("all")) {
    return styleData->StyleItem(QStringLiteral("STYLE_%1_file_test_%2").arg(target, name));
  }
  bool Apply(const QString& name, const QString& targetId = QString(), bool noDialog = false) {
    return xmlData->ApplyStyle(Style(name), targetId, false, noDialog);
  }
  clsClassData* ClassNamed(const QString& name) const {
    for (const auto& classData : *main->ClassDataTable())
      if (classData->ClassName() == name) return classData.get();
    return nullptr;
  }

  // Members are destroyed in reverse order, so clientSystem goes before the documents, windows,
  // prompt, texts and folders it works with. Keep it below them.
  TemporaryHome home;
  InstalledTexts texts;
  QTemporaryDir eventFolder;
  QString userStyles;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
  ClientSystemTest::RecordingClientWindows windows;
  RecordingDocuments documents;
  clsClientSystem clientSystem;
  clsXmlData* xmlData = nullptr;
  clsStyleData* styleData = nullptr;
  clsMainData* main = nullptr;

 private:
  // Has to run before Start, which reads the event. Empty lines are dropped on writing, other
  // lines are kept, and a file that cannot be read counts as having no lines.
  void RenameEvent(const QString& name) {
    const QString path = eventFolder.filePath(QStringLiteral("Event.dat"));
    QStringList lines = Common::CbasGeneral::ReadTextLines(path).value_or(QStringList());
    for (QString& line : lines)
      if (line.startsWith(QLatin1String("EVENT_NAME_1")))
        line = QStringLiteral("EVENT_NAME_1 = ") + name;
    Common::TextFileWriter writer(path);
    for (const QString& line : lines)
      if (!line.isEmpty()) writer.WriteUnicodeLine(line);
    writer.Commit();
  }
};

}  // namespace OrvikClient2::StyleTest
