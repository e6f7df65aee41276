#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>

#include "client/base/clsStyleItem.h"
#include "client/entities/clsRunnerData.h"
#include "client/styles/StyleDocumentSource.h"
#include "platform/TestClock.h"
#include "platform/XmlDocument.h"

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
