#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlView.h"

namespace OrvikClientCtrl2::ShellTest {

// The root on the sample event, the desk "desk2" (A) that records what
// happens at the finish and in the office, and "desk3" (B) that shows views
// in view hosts of one window. B's host program takes every object window
// offered to it, noting the identities.
class ViewerNodes : public SampleEventNodes {
 protected:
  void SetUp() override {
    SampleEventNodes::SetUp();
    JoinDesk();
    ASSERT_TRUE(viewer.Join(port));
    ASSERT_TRUE(NetViewsTest::WaitFor([this] { return Main(viewer).NotFinishCount() == 84; }));
    QObject::connect(&viewer.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                     [this](const QVariant& value, QObject*& useAnotherForm) {
                       opened << value.toString();
                       useAnotherForm = &objectWindow;
                     });
  }

  // Makes `host` (a child of the window) a host of the view type, places it
  // and hands it B's client system; nullptr when that is no View.
  template <class View>
  View* HostView(ctlView& host, qint32 viewType, const QRect& geometry) {
    if (!host.SetView(viewType)) return nullptr;
    host.setGeometry(geometry);
    const QRect all = window.rect().united(geometry);
    window.resize(all.right() + 1, all.bottom() + 1);
    window.show();
    host.setClientSystemObject(&viewer.clientSystem);
    return qobject_cast<View*>(host.View());
  }

  // Records on A as a desk does and waits until B shows the batch.
  void RecordOnDesk(const std::function<void(OrvikClient2::clsChangesData&)>& record,
                    const std::function<bool()>& shown) {
    record(Journal(*desk));
    SendAndWait(*desk, shown);
  }

  // The nodes' loading, init-data and disconnect windows are only noted.
  OrvikClient2::ClientSystemTest::RecordingClientWindows windows;
  Program viewer{QStringLiteral("desk3"), false};
  // Declared after the client systems: the views go first.
  QWidget objectWindow;
  QWidget window;
  QStringList opened;
};

}  // namespace OrvikClientCtrl2::ShellTest
