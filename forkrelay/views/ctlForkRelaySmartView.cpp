/*
 * Configures the library's smart view for this workspace: a design record carries the built-in
 * layout, the name lookup and the menu builder, and NewPane supplies the panes. Layout texts store
 * views by type name, which ctlForkRelayView translates to and from view type numbers. The menu
 * passes its choices on as dynamic properties holding a command or view type number. The root
 * object has to be set on the workspace before a pane is made, because NewPane hands over the one
 * stored at that moment.
 */
#include "forkrelay/views/ctlForkRelaySmartView.h"

#include <QLabel>

#include "common/FlowDown.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/WidgetColors.h"
#include "forkrelay/clsForkRelaySystem.h"
#include "forkrelay/views/ctlForkRelayView.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikForkRelay2 {

namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClientCtrl2::Placed;

const QColor kMenuHeader(0xC0, 0xC0, 0xB0);
const QColor kMenuBody(0xE0, 0xE0, 0xE0);
const QColor kMenuText(0x40, 0x40, 0x40);

// Makes a plain coloured rectangle; the background has to be filled explicitly, or the colour set
// for the window role would not be painted.
QFrame* ForkRelayMenuShape(QWidget* parent, const char* name, const QColor& color) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(QLatin1String(name));
  shape->setAutoFillBackground(true);
  OrvikClientCtrl2::SetWidgetColor(shape, QPalette::Window, color);
  return shape;
}

// The pane menu: the two splits and the close command on its header strip,
// the three views below.
void BuildForkRelayPaneMenu(QFrame* box) {
  Placed(box, 0, 0, 2640, 1095);
  // A menu shown over the panes: it grows for its entries, the view does not.
  Common::FlowDown::PlaceApart(box);
  box->setFrameShape(QFrame::Box);
  Placed(ForkRelayMenuShape(box, "Shape1", kMenuHeader), 0, 0, 2595, 315);
  // Starts 30 twips above the header's lower edge and, being the later sibling, covers it there.
  Placed(ForkRelayMenuShape(box, "shpBox", kMenuBody), 0, 285, 2595, 765);
  QFont font = box->font();
  Common::basCommonFunction::ApplyCommonFont(font, 1, false, false);
  // Adds one header command as a picture with its text directly to the right.
  const auto command = [&](const char* name, int kind, int left, const char* key) {
    auto* image = new QLabel(box);
    image->setObjectName(QStringLiteral("img") + QLatin1String(name));
    image->setPixmap(OrvikClientCtrl2::ctlSmartView::CommandPicture(kind));
    Placed(image, left, 60, 180, 180);
    auto* label = new QLabel(QLatin1Char(' ') + GetResourceText(key) + QStringLiteral("  "), box);
    label->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
    label->setFont(font);
    OrvikClientCtrl2::PlaceFitted(label, left + 180, 60, 540, 180);
    // Both parts carry the command number, so a click on either one can be told apart by its
    // property. The two splits share one caption, which leaves picture and number as their only
    // difference.
    for (QLabel* part : {image, label}) part->setProperty("smartViewCommand", kind);
  };
  command("Joge", 0, 60, "RES_BUTTON_SPLIT");
  command("Sayu", 1, 840, "RES_BUTTON_SPLIT");
  command("Close", 2, 1740, "RES_BUTTON_TORIKESHI");
  // The order has to follow the view type constants (entry 0, result 1, report 2), since the index
  // is stored as the view type.
  const char* viewKeys[] = {"RES_MENU_ENTRY_VIEW", "RES_MENU_RESULT_VIEW", "RES_MENU_REPORT_VIEW"};
  for (qint32 viewType = 0; viewType < 3; ++viewType) {
    auto* button = new OrvikClientCtrl2::ctlFloatButton(box);
    button->setObjectName(QStringLiteral("lblView%1").arg(viewType));
    button->setStyle(OrvikClientCtrl2::ctlFloatButton::fbsIconBoxLeftAlign);
    button->setBackColor(kMenuBody);
    button->setForeColor1(kMenuText);
    button->setCaption1(GetResourceText(viewKeys[viewType]));
    button->ApplyCommonCaptionFont();
    // The entries start at 300, 540 and 780, so the last ends at 1020, inside the body that ends
    // at 1050.
    button->setProperty("smartViewViewType", viewType);
    // One below the other, so that one its caption makes taller moves the next.
    Placed(button, 0, 300 + 240 * viewType, 2115, 240);
  }
}

OrvikClientCtrl2::ctlSmartView::Design ForkRelayDesign() {
  OrvikClientCtrl2::ctlSmartView::Design design;
  design.category = QStringLiteral("FORK_RELAY_SMART_VIEW");
  design.defaultText = ctlForkRelaySmartView::DefaultText();
  // A layout that does not fit gives way to the built-in one, once.
  design.fallbackText = design.defaultText;
  // The first function reads a stored name, the second writes one.
  design.naming = {&ctlForkRelayView::ViewTypeOfName, &ctlForkRelayView::TypeName};
  design.paneClassName = QStringLiteral("ctlForkRelayView");
  design.uniteKey = "RES_MESSAGE_UNITE_WINDOWS";
  design.splitViewType = ctlForkRelayView::kEntryView;
  // The host hides the workspace while it moves it: the panes follow at once.
  design.resizeDelayMs = 0;
  design.buildMenu = &BuildForkRelayPaneMenu;
  return design;
}

}  // namespace

// The first pair is the size of the whole layout; each further part is a type name with left, top,
// width and height. The panes tile that area: 10080 + 5100 = 15180 across and 7320 + 2580 = 9900
// down. A name missing from ctlForkRelayView's table would be read as the entry view.
const QString& ctlForkRelaySmartView::DefaultText() {
  static const QString text = QStringLiteral(
      "15180,9900;ctlForkRelayResultView,0,0,10080,7320;"
      "ctlForkRelayReportView,0,7320,15180,2580;ctlForkRelayEntryView,10080,0,5100,7320");
  return text;
}

ctlForkRelaySmartView::ctlForkRelaySmartView(QWidget* parent)
    : ctlSmartView(ForkRelayDesign(), parent) {
  setObjectName(QStringLiteral("ctlForkRelaySmartView"));
}

void ctlForkRelaySmartView::setForkRelaySystem(clsForkRelaySystem* system) {
  // Stored before the base class gets the client system, so a pane made during that call would
  // already receive the new root object.
  system_ = system;
  setClientSystemObject(system != nullptr ? system->ClientSystemObject() : nullptr);
}

OrvikClientCtrl2::ctlView* ctlForkRelaySmartView::NewPane(qint32 viewType) {
  auto* pane = new ctlForkRelayView(this);
  // The view has to be hosted first: the pane does not store the root object but passes it
  // straight to its view, and without one it would be lost.
  pane->SetView(viewType);
  pane->setForkRelaySystemObject(system_);
  return pane;
}

}  // namespace OrvikForkRelay2
