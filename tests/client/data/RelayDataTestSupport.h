#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "MainDataTestSupport.h"
#include "client/data/clsRelayData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsSyncData.h"

namespace OrvikClient2::Testing {

// A main data and a relay data bound as the data system binds them, with the
// relay channels' lines set by the test.
class RelayDataHarness {
 public:
  RelayDataHarness();

  void SetRelayLines(const QStringList& classLines, const QStringList& teamLines);
  // The relay files of a folder as the channels' lines.
  void SetRelayFolder(const QString& folder);
  // The initial data as the data system runs it: main tables of the folder,
  // relay tables, the initial replay of the given "RELAY" records, every
  // team's check, then the refresh with the initial flag and its end.
  void Load(const QString& mainFolder, const QStringList& initialRecords = {});
  // One later batch of "RELAY" record bodies (command and fields, joined by
  // commas), each stamped and keyed, then the refresh and its end. The data
  // events and the relay data's flags, as seen while Refreshed is raised.
  QStringList Batch(const QStringList& recordBodies);

  // A fixture folder of tests/fixtures/relay.
  static QString Fixture(const QString& name);

  MainDataHarness main;
  clsRelayData relay;
  // What the last batch showed while Refreshed was raised.
  QStringList refreshedFlags;

 private:
  void Apply(const QStringList& recordBodies, bool initFlag);

  clsFileData classFile_, teamFile_;
  clsSyncData classChannel_, teamChannel_;
  int key_ = 0;
};

}  // namespace OrvikClient2::Testing
