#pragma once

#include <QTemporaryDir>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "support/InstalledTexts.h"
#include "support/TemporaryHome.h"

namespace OrvikClientCtrl2::ShellTest {

// A root on the relay fixture event: the relay classes H21 and D21 (in that
// order); Forest A (team 1, H21) runs Anders (101), Bertil (102) and Carl
// (103), and H21 times the points Radio1 and Radio2.
class RelayEventRoot {
 public:
  RelayEventRoot() {
    ready_ = OrvikClient2::ClientSystemTest::CopyFixtureEvent(QStringLiteral("relay/event"),
                                                              folder_.path()) &&
             OrvikClient2::ClientSystemTest::StartRoot(clientSystem_, folder_.path());
  }

  bool Ready() const { return ready_; }
  OrvikClient2::clsDataSystem* DataSystem() const { return clientSystem_.DataSystemObject(); }
  OrvikClient2::clsChangesData& Journal() const { return *DataSystem()->ChangesDataObject(); }
  // A control made by its class name and bound to this root; nullptr when
  // it is no View.
  template <class View>
  std::unique_ptr<View> MakeBound(const char* className) {
    std::unique_ptr<View> view(qobject_cast<View*>(
        ControlFactory::Create(ControlFactory::ProgramName(QLatin1String(className)), nullptr)));
    if (view) view->setClientSystemObject(&clientSystem_);
    return view;
  }

 private:
  TemporaryHome home_;
  InstalledTexts texts_;
  QTemporaryDir folder_;
  OrvikClient2::clsClientSystem clientSystem_;
  bool ready_ = false;
};

}  // namespace OrvikClientCtrl2::ShellTest
