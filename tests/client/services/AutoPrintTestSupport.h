#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include "client/base/clsStyleItem.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/StyleDocumentSource.h"
#include "common/CbasGeneralFiles.h"
#include "common/TextFileWriter.h"
#include "platform/TestClock.h"
#include "platform/XmlDocument.h"
#include "support/DemoEventCopy.h"

namespace OrvikClient2::AutoPrintTest {

// The test clock for a fixture whose client system lives in a base class:
// listed as the first base, it is there before the client system's timers
// and outlives them.
struct OnTestClock {
  Platform::TestClock clock;
  Platform::ScopedClock clockScope{clock};
};

// Replaces the event files of the folder with those of a fixture event
// ("score/event", "relay/event"); false when a file could not be copied.
inline bool UseFixtureEvent(const QString& folderPath, const QString& fixtureName) {
  QDir folder(folderPath);
  for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
  const QDir fixture(QString::fromLocal8Bit(qgetenv("ORVIK_FIXTURES")) + u'/' + fixtureName);
  const QStringList names = fixture.entryList(QDir::Files);
  for (const QString& name : names)
    if (!QFile::copy(fixture.filePath(name), folder.filePath(name))) return false;
  return !names.isEmpty();
}

// Copies the sample event into `folder` as another event, whose identity is
// out of shape, so that the root renews it while opening it; false when it
// could not be copied.
inline bool CopyDemoEventAsAnother(const QString& folder) {
  if (TestSupport::CopyDemoEvent(folder).isEmpty()) return false;
  const QString eventFile = folder + QStringLiteral("/Event.dat");
  QStringList lines = Common::CbasGeneral::ReadTextLines(eventFile).value_or(QStringList());
  for (QString& line : lines)
    if (line.startsWith(QLatin1String("EVENT_ID"))) line = QStringLiteral("EVENT_ID = 1");
  Common::TextFileWriter writer(eventFile);
  for (const QString& line : lines)
    if (!line.isEmpty()) writer.WriteUnicodeLine(line);
  writer.Commit();
  return true;
}

// Stands for the event documents of the automatic printers' styles and
// records each application as "style runner" and, for a copy aimed at a
// point, " @point".
class AppliedStyles : public StyleDocumentSource {
 public:
  std::shared_ptr<Platform::XmlDocument> CreateDocument(const QString& kind, clsStyleItem& style,
                                                        clsRunnerData* runner,
                                                        clsXmlGeneratedData&) override {
    QString line = style.StyleName + u' ' + (runner ? runner->ObjectId() : QStringLiteral("-"));
    if (style.InterPointSelectFlag) line += QStringLiteral(" @") + style.InterPointObjectId;
    lines << line;
    return Platform::XmlDocument::LoadText("<orvik><export type=\"" + kind.toUtf8() +
                                           "\"/></orvik>");
  }
  std::shared_ptr<Platform::XmlDocument> CreateCompetitorsDocument(clsStyleItem&,
                                                                   const QStringList&) override {
    return nullptr;
  }

  QStringList lines;
};

}  // namespace OrvikClient2::AutoPrintTest
