/*
 * Drives ctlView hosts through widget input and direct calls and compares what follows with
 * expected texts. The table test gives each case a new host from ControlFactory and appends the
 * signals noted by RecordHost to the text the case returns, so one comparison covers results and
 * signals alike. The parameterised suite repeats its checks for the view types registered with the
 * factory and keeps host and view signals in separate lists, which shows which of the two raised a
 * click. Calls meant to reach a view come after SetView; the table also pins down what an empty
 * host does with earlier ones.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <functional>
#include <memory>
#include <vector>

#include "client/entities/clsPersonalData.h"
#include "controls/netviews/ctlNodeView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OrvikViewType.h"
#include "controls/shell/PaneViewStandIn.h"
#include "controls/shell/RecordingPaneViewListener.h"
#include "controls/shell/SampleEventNodes.h"
#include "controls/shell/ctlEventView.h"
#include "controls/shell/ctlView.h"
#include "platform/RuntimeError.h"
#include "support/InstalledTexts.h"
#include "support/WidgetInput.h"

namespace OrvikClientCtrl2 {
namespace {

// Searches all descendants by object name and gives nullptr when none matches. Callers pass the
// result straight on, so a renamed part breaks the clicks here and not just the lookup.
QWidget* HostedPart(QWidget* view, const char* name) {
  return view->findChild<QWidget*>(QLatin1String(name));
}

// Writes down every signal of a host, in order.
void RecordHost(ctlView& host, QStringList& raised) {
  // The lambdas hold `raised` by reference and have no context object, so the connections last as
  // long as the host. The list must exist whenever the host can still raise a signal.
  QObject::connect(&host, &ctlView::TitleClicked, [&raised] { raised << QStringLiteral("title"); });
  // The host hands out flag and neighbour by reference, so a slot could change them. This one just
  // reads them; flag 2 with a neighbour named X becomes "close 2 X", and a null neighbour is
  // written as "none".
  QObject::connect(&host, &ctlView::CloseClicked, [&raised](qint32& flag, QObject*& near) {
    raised << QStringLiteral("close %1 %2").arg(flag).arg(near ? near->objectName() : "none");
  });
  QObject::connect(&host, &ctlView::ObjectClicked,
                   [&raised](const QString& id) { raised << QStringLiteral("object ") + id; });
}

// A host on the sample event's root: every case acts on a new host and
// gives what it saw as one text, host signals included.
class ViewHostTest : public ShellTest::SampleEventNodes {};

TEST_F(ViewHostTest, HostCreatesForwardsAndRelaysAsTheCasesSay) {
  OrvikClient2::clsClientSystem& clientSystem = root.clientSystem;
  OrvikClient2::clsNetworkSystem& networkSystem = *clientSystem.NetworkSystemObject();
  QObject neighbour;
  neighbour.setObjectName(QStringLiteral("X"));
  const auto standInCalls = [](ctlView& host) {
    auto* standIn = qobject_cast<PaneViewStandIn*>(host.View());
    return standIn ? standIn->calls.join(u',') : QStringLiteral("(a built view)");
  };
  // Uses the cast result unchecked, so it may be called only while the host holds the event view.
  const auto eventName = [](ctlView& host) {
    return qobject_cast<ctlEventView*>(host.View())->EventNameLabel()->text();
  };
  // `act` works on a host that is still empty; `seen` is its returned text followed by the host's
  // signals, separated by "|".
  struct Case {
    const char* name;
    std::function<QString(ctlView&)> act;
    const char* seen;
  };
  const Case cases[] = {
      {"a second SetView keeps the first view and its type",
       [](ctlView& host) {
         host.SetView(ovtOperationView);
         // Expected to return true although no second view is made: the 1 in the result is this
         // return value, while type 7 and the object name still belong to the operation view.
         const bool second = host.SetView(ovtChatView);
         return QStringLiteral("%1 %2 %3 %4")
             .arg(second)
             .arg(host.ViewType())
             .arg(host.ControlTypeName(), host.View()->objectName());
       },
       "1 7 ctlOperationView ctlOperationView1"},
      {"a type outside the enumeration makes nothing, keeps the type and says so",
       [](ctlView& host) {
         QString error;
         // The rejected number stays readable as ViewType, so 30 comes back together with a false
         // result. Both names stay empty because there is no view to ask.
         const bool made = host.SetView(30, &error);
         return QStringLiteral("%1 %2 [%3] [%4] %5")
             .arg(made)
             .arg(host.ViewType())
             .arg(host.ControlTypeName(), host.Caption())
             .arg(error.contains(QLatin1String("30")));
       },
       "0 30 [] [] 1"},
      {"every type of the enumeration makes its view",
       [](ctlView&) {
         QStringList missing;
         // Each type needs a host of its own, because a host keeps its first view. The host passed
         // in stays empty. Failing types are collected by class name, so the empty expected text
         // means that none failed and a mismatch lists all of them at once.
         for (qint32 type = 0; type < kViewTypeCount; ++type) {
           auto* made = ControlFactory::Create(QStringLiteral("OrvikControl2.ctlView"));
           std::unique_ptr<ctlView> other(qobject_cast<ctlView*>(made));
           if (!other->SetView(type) || other->ControlTypeName() != ViewClassName(type))
             missing << ViewClassName(type);
         }
         return missing.join(u' ');
       },
       ""},
      {"calls to an empty host are dropped",
       [&](ctlView& host) {
         // The index is the one value that survives here: it reads back as 4, while the type stays
         // 0 and the caption empty. The signal part of the result also has to stay empty, so none
         // of these calls may raise anything.
         qint32 flag = 2;
         QObject* near = &neighbour;
         QString runner = QStringLiteral("RUNNER_7");
         host.setClientSystemObject(&clientSystem);
         host.setNetworkSystemObject(&networkSystem);
         host.InitBySmartView();
         host.SetClosable(flag, near);
         host.DataSet(runner);
         host.setViewIndex(4);
         return QStringLiteral("%1 %2 [%3]")
             .arg(host.ViewIndex())
             .arg(host.ViewType())
             .arg(host.Caption());
       },
       "4 0 []"},
      {"the client system set before SetView reaches no view; set after, it does",
       [&](ctlView& host) {
         // The host does not replay this call once a view exists. The event name is therefore
         // empty after SetView and appears after the same call is made again, so owners must set
         // the client system after SetView.
         host.setClientSystemObject(&clientSystem);
         host.SetView(ovtEventView);
         const QString before = eventName(host);
         host.setClientSystemObject(&clientSystem);
         return QStringLiteral("[%1] %2").arg(before).arg(!eventName(host).isEmpty());
       },
       "[] 1"},
      {"a network view takes the network system and drops the client system",
       [&](ctlView& host) {
         // The address stays empty after the client system and fills after the network system,
         // which shows which of the two calls the host forwards to this kind of view.
         host.SetView(ovtNodeView);
         auto* view = qobject_cast<ctlNodeView*>(host.View());
         host.setClientSystemObject(&clientSystem);
         const QString before = view->NodeAddressText();
         host.setNetworkSystemObject(&networkSystem);
         return QStringLiteral("[%1] %2").arg(before).arg(!view->NodeAddressText().isEmpty());
       },
       "[] 1"},
      {"the split graph's host names it and passes DataSet on to it",
       [&](ctlView& host) {
         host.SetView(ovtRunnerLapView);
         QString runner = QStringLiteral("RUNNER_7");
         host.DataSet(runner);
         return host.ControlTypeName() + u' ' + standInCalls(host);
       },
       "ctlRunnerLapView (a built view)"},
      {"ViewIndex reaches the report view once it is hosted, and is kept",
       [&](ctlView& host) {
         // The report view shows the filter this computer saved for index 4.
         dynamic_cast<OrvikClient2::clsPersonalData*>(
             clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal))
             ->setItemValue(QStringLiteral("REPORT_VIEW_4"), QString(),
                            QStringLiteral("False/ov2rf1/True/ov2rf1/False/ov2rf1/True/ov2rf1/"
                                           "False/ov2rf1/False/ov2rf1/False/ov2rf1/False/ov2rf1/"
                                           "True/ov2rf1/False/ov2rf1/CLASS_M21E/ov2rf2//ov2rf2/"
                                           "FINISH_POINT/ov2rf2/0"));
         // Index 2 is set while the host is empty and index 4 after the view has its client
         // system. The label must follow the later one: CLASS_M21E and FINISH_POINT in the record
         // saved for index 4 appear as "(M21E Finish)".
         host.setViewIndex(2);
         host.SetView(ovtReportView);
         host.setClientSystemObject(&clientSystem);
         host.setViewIndex(4);
         const auto* info = host.View()->findChild<QLabel*>(QStringLiteral("lblInfo"));
         return QStringLiteral("%1 %2").arg(host.ViewIndex()).arg(info ? info->text() : QString());
       },
       "4 Report only the selected conditions  (M21E Finish)"},
      {"ViewIndex of a view other than the report view is only kept",
       [](ctlView& host) {
         // The operation view makes no use of an index, so the call must pass without an error and
         // the host must still answer 4.
         host.SetView(ovtOperationView);
         host.setViewIndex(4);
         return QString::number(host.ViewIndex());
       },
       "4"},
      {"DataSet on a view without one fails back to the caller",
       [](ctlView& host) {
         // The host must not swallow the view's error. The code is part of the expected text, so a
         // different failure does not pass, and "passed" would mean that the call was silently
         // dropped.
         host.SetView(ovtOperationView);
         QString runner = QStringLiteral("RUNNER_7");
         try {
           host.DataSet(runner);
         } catch (const Platform::RuntimeError& error) {
           return QStringLiteral("failed %1").arg(static_cast<int>(error.code()));
         }
         return QStringLiteral("passed");
       },
       "failed 438"},
      {"a close click without SetClosable carries 0 and no control",
       [](ctlView& host) {
         // Returns an empty text, so the result is the signal alone, without a leading separator.
         // It shows the values a close click carries before anyone has set them.
         host.SetView(ovtLockView);
         MoveAndClickWidgetAt(HostedPart(host.View(), "imgClose"));
         return QString();
       },
       "close 0 none"},
      {"SetClosable and InitBySmartView reach the view; its reports reach the host's signals",
       [&](ctlView& host) {
         host.SetView(ovtOperationView);
         qint32 flag = 2;
         QObject* near = &neighbour;
         host.SetClosable(flag, near);
         auto* view = qobject_cast<ctlPaneView*>(host.View());
         // Read before InitBySmartView, which hides the button again. The result "1 0 0" thus
         // means shown first, hidden afterwards, and a title hint that is not empty.
         const bool shown = view->IsCloseButtonShown();
         MoveAndClickWidgetAt(HostedPart(view, "imgClose"));
         PressWidgetAt(HostedPart(view, "imgTitle"), Qt::LeftButton);
         host.InitBySmartView();
         // Raised directly on the host in place of a click inside the view, so this line checks
         // the recorder's third connection and the order of signals.
         host.ObjectClicked(QStringLiteral("RUNNER_7"));
         return QStringLiteral("%1 %2 %3")
             .arg(shown)
             .arg(view->IsCloseButtonShown())
             .arg(view->TitleToolTip().isEmpty());
       },
       "1 0 0|close 2 X|title|object RUNNER_7"},
      {"Caption and ControlTypeName are the view's",
       [](ctlView& host) {
         // The caption is compared with the view's own instead of a fixed wording, and the second
         // condition keeps two empty captions from passing as equal.
         host.SetView(ovtChatView);
         return QStringLiteral("%1 %2")
             .arg(host.ControlTypeName())
             .arg(host.Caption() == qobject_cast<ctlPaneView*>(host.View())->Caption() &&
                  !host.Caption().isEmpty());
       },
       "ctlChatView 1"},
  };
  for (const Case& c : cases) {
    auto* made = ControlFactory::Create(QStringLiteral("OrvikControl2.ctlView"));
    // A product of another class casts to nullptr, and the assertion then ends the whole table,
    // not just this case.
    std::unique_ptr<ctlView> host(qobject_cast<ctlView*>(made));
    ASSERT_NE(host, nullptr);
    // Sized before the case runs, so a view has to take up a size that its host already has.
    host->resize(400, 300);
    QStringList raised;
    RecordHost(*host, raised);
    QString seen = c.act(*host);
    // The separator is left out while the text is empty: "1 0 0" and "title" give "1 0 0|title",
    // but an empty text and "close 0 none" give just "close 0 none".
    for (const QString& signal : raised) seen += (seen.isEmpty() ? "" : "|") + signal;
    EXPECT_EQ(seen, QString::fromLatin1(c.seen)) << c.name;
    // Cases that leave their host empty have no geometry to compare.
    if (host->View() != nullptr) {
      EXPECT_EQ(host->View()->geometry(), host->rect()) << c.name << ": the view fills its host";
    }
  }
}

// Every view type whose view is built, as the control factory knows them.
std::vector<int> BuiltViewTypes() {
  // Asks the factory about each type from 0 to kViewTypeCount - 1, so registering a view class is
  // enough to bring it under the delivery rules below.
  std::vector<int> types;
  for (int type = 0; type < kViewTypeCount; ++type)
    if (ControlFactory::IsRegistered(ControlFactory::ProgramName(ViewClassName(type))))
      types.push_back(type);
  return types;
}

// The delivery rule of the pane-view frame, the same for every view type.
class ViewDeliveryRuleTest : public ::testing::TestWithParam<int> {
 protected:
  // A failed assertion here keeps the test body from running, so the tests use `view` without
  // checking that SetView worked. Recorders are attached to host and view alike before any input.
  void SetUp() override {
    host.resize(500, 400);
    ASSERT_TRUE(host.SetView(GetParam()));
    view = qobject_cast<ctlPaneView*>(host.View());
    RecordHost(host, hostRaised);
    QObject::connect(view, &ctlPaneView::TitleClicked,
                     [this] { viewRaised << QStringLiteral("title"); });
    QObject::connect(view, &ctlPaneView::CloseClicked, [this](qint32 flag, QObject* near) {
      viewRaised << QStringLiteral("close %1 %2").arg(flag).arg(near ? near->objectName() : "none");
    });
    host.show();
  }
  // A click on the caption and on the title area, a right press on the list
  // (where the view has one) and a click on the close button.
  void Gestures() {
    PressWidgetAt(HostedPart(view, "lblTitle"), Qt::LeftButton);
    PressWidgetAt(HostedPart(view, "imgTitle"), Qt::LeftButton);
    if (QWidget* body = view->Body()) {
      // A scroll area gets its mouse input through its viewport, so the press goes there; any
      // other body is pressed itself.
      auto* scrolled = qobject_cast<QAbstractScrollArea*>(body);
      PressWidgetAt(scrolled ? scrolled->viewport() : body, Qt::RightButton);
    }
    MoveAndClickWidgetAt(HostedPart(view, "imgClose"));
  }
  // Has to mirror the order in Gestures. A view with a body gives title, title, title, "close 0
  // none"; one without gives a single title fewer.
  QStringList Expected(qint32 flag, const char* near) const {
    QStringList expected{"title", "title"};
    if (view->Body() != nullptr) expected << "title";
    expected << QStringLiteral("close %1 %2").arg(flag).arg(QLatin1String(near));
    return expected;
  }

  // Declared first, so the texts exist before the host is built and outlive it.
  InstalledTexts texts;
  ctlView host;
  ctlPaneView* view = nullptr;
  QStringList hostRaised;
  QStringList viewRaised;
};

// Exactly one side may raise each gesture: the view itself without a listener, the listening host
// otherwise. The view's list is cleared in between because it must end up empty, while the host's
// list was just found empty.
TEST_P(ViewDeliveryRuleTest, WithoutAListenerTheViewRaisesAndWithTheHostTheHostDoes) {
  view->setEventListenerObject(nullptr);
  Gestures();
  EXPECT_EQ(viewRaised, Expected(0, "none"));
  EXPECT_TRUE(hostRaised.isEmpty());

  viewRaised.clear();
  view->setEventListenerObject(&host);
  Gestures();
  EXPECT_EQ(hostRaised, Expected(0, "none"));
  EXPECT_TRUE(viewRaised.isEmpty());
}

// The host is already the listener after SetView, so the clicks land in its list. The three closes
// show what is kept: flag 2 with X, then 2 with no neighbour after InitBySmartView, then 3 with Y,
// which also shows the button again.
TEST_P(ViewDeliveryRuleTest, CloseCarriesTheLastSetClosableAndInitBySmartViewForgetsTheNeighbour) {
  QObject x;
  x.setObjectName(QStringLiteral("X"));
  QObject y;
  y.setObjectName(QStringLiteral("Y"));
  qint32 flag = 2;
  QObject* near = &x;
  host.SetClosable(flag, near);
  MoveAndClickWidgetAt(HostedPart(view, "imgClose"));
  // Must be set before InitBySmartView, which fills in a hint only where the title has none.
  HostedPart(view, "imgTitle")->setToolTip(QStringLiteral("the host's own hint"));
  host.InitBySmartView();
  EXPECT_FALSE(view->IsCloseButtonShown());
  EXPECT_EQ(view->TitleToolTip(), QStringLiteral("the host's own hint"));
  // The button is hidden by now, yet the click still has to be reported, with the old flag and
  // without the old neighbour.
  MoveAndClickWidgetAt(HostedPart(view, "imgClose"));
  flag = 3;
  near = &y;
  host.SetClosable(flag, near);
  EXPECT_TRUE(view->IsCloseButtonShown());
  MoveAndClickWidgetAt(HostedPart(view, "imgClose"));
  EXPECT_EQ(hostRaised, (QStringList{"close 2 X", "close 2 none", "close 3 Y"}));
}

// The expected hint is looked up by its resource key, so a change of wording does not break the
// test.
TEST_P(ViewDeliveryRuleTest, InitBySmartViewGivesAnUntippedTitleTheMenuHint) {
  host.InitBySmartView();
  EXPECT_EQ(view->TitleToolTip(), Common::basCommonFunction::GetResourceText(
                                      QStringLiteral("RES_CLIENT_CONTROL_SHOW_MENU")));
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltView, ViewDeliveryRuleTest,
                         ::testing::ValuesIn(BuiltViewTypes()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // The class name becomes the suffix of the test name, so a failure
                           // names its view. Google Test needs these suffixes to be unique and
                           // made of letters, digits and underscores.
                           return ViewClassName(info.param).toStdString();
                         });

}  // namespace
}  // namespace OrvikClientCtrl2
