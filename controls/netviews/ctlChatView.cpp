/*
 * Shows the chat messages in a grid above a panel for sending new ones. setClientSystemObject
 * binds the chat data and the connection state, restores the author name and colour from the
 * personal data and fills the grid; after that, signals add messages and show or hide the panel.
 * OnSend passes a message to the chat data and writes no row itself, as rows come from FillGrid
 * and OnNewMessage. Clicks, typing and sending all report the chat as read through MarkRead.
 */
#include "controls/netviews/ctlChatView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

#include "client/data/clsDataSystem.h"
#include "client/entities/clsChatData.h"
#include "client/entities/clsPersonalData.h"
#include "client/network/SignalConnections.h"
#include "client/network/SyncChannels.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ChatComponent.h"
#include "client/system/clsClientSystem.h"
#include "common/CharacterLimit.h"
#include "common/ContentWidth.h"
#include "common/EventHandlerGuard.h"
#include "common/FlowDown.h"
#include "common/ShownText.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionFonts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/TwipsPlace.h"
#include "controls/shell/ViewGrid.h"
#include "controls/shell/WidgetColors.h"
#include "platform/DateSerial.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::frmTwips::ToPixels;
using OrvikClient2::clsChatData;
using OrvikClient2::clsChatItem;

// Under these two items the personal data keeps the author name and the index of the colour, not
// the colour itself.
const QString kChatName = QStringLiteral("CHAT_NAME");
const QString kChatColor = QStringLiteral("CHAT_COLOR");
const QColor kPanelColor(224, 224, 224);
// Left edges of the colour buttons in twips; the first gap is 540 and the later ones 480, so they
// are listed instead of computed.
constexpr std::array<int, ctlChatView::kColorCount> kColorLefts{2280, 2820, 3300, 3780, 4260, 4740};

using Common::basCommonFunction::GetResourceText;

void SetBoxTextColor(QLineEdit* box, const QColor& color) {
  SetWidgetColor(box, QPalette::Text, color);
}

}  // namespace

// The order matters: the personal data stores a position in this list, so moving a colour would
// change what a stored index selects.
const std::array<QColor, ctlChatView::kColorCount>& ctlChatView::Palette() {
  static const std::array<QColor, kColorCount> palette{QColor(0, 0, 0),    QColor(0, 0, 192),
                                                       QColor(0, 128, 0),  QColor(128, 128, 0),
                                                       QColor(128, 64, 0), QColor(192, 0, 0)};
  return palette;
}

// Packs a colour with red in the lowest byte, then green, then blue: (128, 64, 0) becomes 128 +
// 256 * 64 = 16512. This is the form in which a message carries its colour.
qint32 ctlChatView::ColorValue(const QColor& color) {
  return color.red() + 256 * color.green() + 65536 * color.blue();
}

// Undoes ColorValue: 16512 gives 128 from the low byte, 64 from the next and 0 for blue. Bits
// above the lowest 24 are ignored.
QColor ctlChatView::ColorOf(qint32 value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

ctlChatView::ctlChatView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_CLIENT_CONTROL_CHAT_DATA_VIEW"), 0, parent),
      grid_(new ViewGrid(this)) {
  grid_->SetColumns({720, 900, 6000});
  grid_->SetColumnAlignment(0, Qt::AlignRight);
  // One header row and one blank row, the same shape an empty chat has in FillGrid.
  grid_->SetRows(2);
  grid_->SetHeaderTexts({"RES_CHAT_TIME", "RES_CHAT_FROM", "RES_CHAT_MESSAGE"});
  // Mouse events on the cells arrive at the viewport, not at the grid, so the filter has to sit
  // there.
  grid_->viewport()->installEventFilter(this);
  CreateSendPanel();
  Common::basCommonFunction::ApplyFontToControls(this);
  installEventFilter(this);
}

ctlChatView::~ctlChatView() {
  OrvikClient2::DisconnectAll(connections_);
}

void ctlChatView::CreateSendPanel() {
  pnlSend_ = new QWidget(this);
  pnlSend_->setAutoFillBackground(true);
  SetWidgetColor(pnlSend_, QPalette::Window, kPanelColor);
  lblAuthor_ = new QLabel(GetResourceText("RES_CHAT_FROM"), pnlSend_);
  PlaceFitted(lblAuthor_, 0, 60, 870, 195);
  txtAuthor_ = new QLineEdit(pnlSend_);
  PlaceFitted(txtAuthor_, 900, 30, 1155, 270);
  lblMessage_ = new QLabel(GetResourceText("RES_CHAT_MESSAGE"), pnlSend_);
  PlaceFitted(lblMessage_, 0, 360, 870, 195);
  txtMessage_ = new QLineEdit(pnlSend_);
  // No more than a chat line holds, nor an author name longer than a line.
  Common::LimitToCharacters(*txtMessage_, OrvikClient2::SyncChannels::MaxChatMessageLength());
  Common::LimitToCharacters(*txtAuthor_, Common::ShownText::kMaxLength);
  cmdSend_ = new QPushButton(GetResourceText("RES_CHAT_SEND"), pnlSend_);
  cmdSend_->resize(ToPixels(615), ToPixels(315));
  for (int index = 0; index < kColorCount; ++index) {
    optColor_[index] = new QRadioButton(pnlSend_);
    PlaceFitted(optColor_[index], kColorLefts[index], 60, 435, 180);
    shpColor_[index] = new QLabel(pnlSend_);
    PlaceFitted(shpColor_[index], kColorLefts[index] + 240, 60, 135, 165);
    shpColor_[index]->setAutoFillBackground(true);
    SetWidgetColor(shpColor_[index], QPalette::Window, Palette()[index]);
    // A label has no clicked signal; the event filter makes the colour patch act like its radio
    // button.
    shpColor_[index]->installEventFilter(this);
    connect(optColor_[index], &QRadioButton::clicked, this, &ctlChatView::OnColorChosen);
  }
  // The view keeps the panel at its bottom, whatever height its texts need.
  Common::FlowDown::PlaceApart(pnlSend_);
  pnlSend_->installEventFilter(this);
  connect(cmdSend_, &QPushButton::clicked, this, &ctlChatView::OnSend);
  connect(txtMessage_, &QLineEdit::returnPressed, this, &ctlChatView::OnSend);
  for (QLineEdit* box : {txtAuthor_, txtMessage_}) {
    box->installEventFilter(this);
    // textEdited comes from typing only, so a name set by the program does not count as reading
    // the chat.
    connect(box, &QLineEdit::textEdited, this, &ctlChatView::MarkRead);
  }
}

void ctlChatView::HideTitle() {
  titleHidden_ = true;
  HideTitleBand();
  PlaceControls();
}

void ctlChatView::resizeEvent(QResizeEvent* event) {
  ctlPaneView::resizeEvent(event);
  PlaceControls();
}

void ctlChatView::PlaceControls() {
  const int w = width() * Common::frmTwips::kTwipsPerPixel;
  const int h = height() * Common::frmTwips::kTwipsPerPixel;
  // In a smaller view the controls keep their last places, as the sums below would give sizes too
  // small or negative. At the least width of 1800 the message box already comes to 1800 - 1815 =
  // -15, which is held at 0.
  if (h < 1500 || w < 1800) return;
  // The panel's planned bottom is h - 735 + 675, which leaves 60 twips below it.
  PlaceFitted(pnlSend_, 120, h - 735, w - 240, 675);
  PlaceFitted(cmdSend_, w - 615 - 240, 300, 615, 315);
  PlaceFitted(txtMessage_, 900, 330, std::max(0, w - 900 - 615 - 300), 270);
  // The panel grows for its texts and keeps its bottom: the grid gives up
  // what it grew.
  Common::FlowDown::Reflow(pnlSend_);
  // Growth is counted in pixels against the planned 675 twips; the panel moves up by it, and the
  // grid's height, given in twips, is reduced by the same amount converted back.
  const int growth = std::max(0, pnlSend_->height() - ToPixels(675));
  pnlSend_->move(pnlSend_->x(), pnlSend_->y() - growth);
  const int gridLess = growth * Common::frmTwips::kTwipsPerPixel;
  const int band = BandHeight() * Common::frmTwips::kTwipsPerPixel;
  if (titleHidden_)
    PlaceFitted(grid_, 120, 120, w - 240, h - 975 - gridLess);
  else
    PlaceFitted(grid_, 120, 360, w - 240, h - band - 975 - gridLess);
}

// ---- Binding and the connection ----

void ctlChatView::setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem) {
  // The old connections go first, so binding again does not handle a message twice. With no client
  // system or no chat data the view then stays without any.
  OrvikClient2::DisconnectAll(connections_);
  clientSystem_ = clientSystem;
  const auto* chat =
      clientSystem ? clientSystem->Component<OrvikClient2::ChatComponent>() : nullptr;
  chatData_ = chat ? chat->ChatData() : nullptr;
  if (!clientSystem_ || !chatData_) return;
  connections_ = {
      connect(chatData_, &clsChatData::GotNewMessage, this, &ctlChatView::OnNewMessage),
      connect(chatData_, &clsChatData::Sennding, this, &ctlChatView::OnSending),
      connect(chatData_, &clsChatData::CheckWatching, this,
              [](bool& watching) { watching = true; }),
      connect(clientSystem_, &OrvikClient2::clsClientSystem::Connected, this,
              &ctlChatView::OnConnected),
      connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this,
              &ctlChatView::OnDisconnected),
  };
  const auto* network = clientSystem_->NetworkSystemObject();
  // A connection made before the binding sends no signal to this view, so the present state is
  // applied once by hand.
  if (network &&
      network->NetworkDataObject()->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect)
    OnConnected();
  else
    OnDisconnected();
  const QString name = Personal(kChatName, QString());
  txtAuthor_->setText(name.isEmpty() ? ThisComputerName() : name);
  // The default -1 means that no colour is stored. A random one is then drawn, from 0 up to but
  // not including kColorCount, and OnColorChosen below stores it for the next time.
  int index = Personal(kChatColor, QStringLiteral("-1")).toInt();
  if (index == -1) index = static_cast<int>(QRandomGenerator::global()->bounded(kColorCount));
  // A stored index the view never writes falls back to the first colour.
  if (index < 0 || index >= kColorCount) index = 0;
  SelectColor(index);
  OnColorChosen();
  FillGrid();
}

void ctlChatView::OnConnected() {
  const int index = Personal(kChatColor, QStringLiteral("-1")).toInt();
  // A missing or unknown index leaves the present colour, and an empty stored name leaves the name
  // in the box.
  if (index >= 0 && index < kColorCount) {
    SelectColor(index);
    OnColorChosen();
  }
  const QString name = Personal(kChatName, QString());
  if (!name.isEmpty()) txtAuthor_->setText(name);
  pnlSend_->show();
}

void ctlChatView::OnDisconnected() {
  // Only the send panel goes; the messages stay readable while disconnected.
  pnlSend_->hide();
}

// ---- Colours ----

int ctlChatView::ChosenColorIndex() const {
  for (int index = 0; index < kColorCount; ++index)
    if (optColor_[index]->isChecked()) return index;
  return 0;
}

void ctlChatView::SelectColor(int index) {
  updating_ = true;
  // setChecked does not raise clicked, so callers that want the colour applied and stored call
  // OnColorChosen themselves.
  optColor_[index]->setChecked(true);
  updating_ = false;
}

void ctlChatView::OnColorChosen() {
  if (updating_) return;
  const int index = ChosenColorIndex();
  SetBoxTextColor(txtAuthor_, Palette()[index]);
  SetBoxTextColor(txtMessage_, Palette()[index]);
  // The index is written only if it differs from the stored one, so choosing the same colour again
  // changes no personal data.
  if (Personal(kChatColor, QString()) != QString::number(index))
    SetPersonal(kChatColor, QString::number(index));
  txtMessage_->setFocus();
}

// ---- Sending ----

void ctlChatView::OnSend() {
  MarkRead();
  if (!chatData_) return;
  const QString message = txtMessage_->text().trimmed();
  QString author = txtAuthor_->text().trimmed();
  if (message.isEmpty()) return;
  // Stored before an empty name is replaced: an emptied box is kept as empty, and the next binding
  // falls back to the computer name again instead of holding on to this one.
  if (author != Personal(kChatName, QString())) SetPersonal(kChatName, author);
  if (author.isEmpty()) {
    author = ThisComputerName();
    txtAuthor_->setText(author);
  }
  // A text the chat log refuses (one that could split its line, a control
  // character) stays in the box, and the operator is told why.
  if (!Common::RunEventHandler(QStringLiteral("ctlChatView.Send"), [&] {
        chatData_->SendMessage(QString(), author, message,
                               ColorValue(Palette()[ChosenColorIndex()]));
      }))
    return;
  txtMessage_->clear();
  txtMessage_->setFocus();
}

// Brings the name and colour of a message being sent into the panel. Nothing is stored here, and a
// colour that is not in the palette leaves the selected button and the text colours as they were.
void ctlChatView::OnSending(const clsChatItem& message) {
  updating_ = true;
  txtAuthor_->setText(message.AuthorName);
  const QColor color = ColorOf(message.FontColor);
  for (int index = 0; index < kColorCount; ++index) {
    if (Palette()[index] != color) continue;
    optColor_[index]->setChecked(true);
    SetBoxTextColor(txtAuthor_, color);
    SetBoxTextColor(txtMessage_, color);
    break;
  }
  updating_ = false;
}

void ctlChatView::MarkRead() {
  // Reported only while something is unread, so the many gestures that lead here do not raise it
  // again and again.
  if (chatData_ && chatData_->IsNotChecked()) chatData_->RaiseChecked();
}

// ---- The grid ----

void ctlChatView::FillGrid() {
  const QList<clsChatItem>& messages = chatData_->MessageList();
  const int count = static_cast<int>(messages.size());
  // Shrinking to two rows and clearing the one left removes the old messages, so an empty chat
  // ends with a blank row.
  grid_->SetRows(2);
  grid_->ClearRow(1);
  // Row 0 is the header: five messages need six rows, and none still needs two. Message n of the
  // list, counted from zero, goes to row n + 1.
  grid_->SetRows(std::max(count, 1) + 1);
  for (int row = 1; row <= count; ++row) WriteRow(row, messages[row - 1]);
  const int last = grid_->rowCount() - 1;
  grid_->scrollToItem(grid_->item(last, 0));
  grid_->SelectRow(last);
}

void ctlChatView::OnNewMessage(const clsChatItem& message) {
  if (!chatData_) return;
  // The list already holds the new message, so its size is also the row number: the third message
  // goes to row 3 of a grid with four rows.
  const int row = static_cast<int>(chatData_->MessageList().size());
  // A chat log loaded anew starts again from its first message.
  if (row == 1) grid_->SetRows(2);
  grid_->SetRows(row + 1);
  WriteRow(row, message);
  grid_->scrollToItem(grid_->item(row, 0), QAbstractItemView::PositionAtTop);
  grid_->SelectRow(row);
}

void ctlChatView::WriteRow(int row, const clsChatItem& message) {
  // Only the time of day is shown, with no leading zero for the hour, such as 9:05:07.
  grid_->SetText(
      row, 0,
      Platform::DateSerial::ToQDateTime(message.SendDate).toString(QStringLiteral("H:mm:ss")));
  grid_->SetText(row, 1, message.AuthorName);
  grid_->SetText(row, 2, message.Message);
  // The colour comes after the texts, as item() is used unchecked and the cell must have its item
  // by then.
  for (int column = 0; column < 3; ++column)
    grid_->item(row, column)->setForeground(ColorOf(message.FontColor));
}

// ---- Gestures ----

bool ctlChatView::eventFilter(QObject* watched, QEvent* event) {
  // The send panel hears this when its texts grew or shrank: it keeps to the
  // bottom again.
  if (watched == pnlSend_ && event->type() == QEvent::LayoutRequest) PlaceControls();
  if (event->type() == QEvent::MouseButtonPress) {
    const auto button = static_cast<QMouseEvent*>(event)->button();
    // A press on a colour patch selects its radio button and applies the colour; the event ends
    // here, so no other handling sees it.
    for (int index = 0; index < kColorCount; ++index) {
      if (watched != shpColor_[index]) continue;
      MarkRead();
      optColor_[index]->setChecked(true);
      OnColorChosen();
      return true;
    }
    // These presses only mark the chat as read and then go on, so the boxes still place their
    // cursor and the grid its selection.
    if (watched == grid_->viewport() || watched == this || watched == txtAuthor_ ||
        watched == txtMessage_)
      MarkRead();
    // A right click on the messages is passed on as a click on the title and goes no further.
    if (watched == grid_->viewport() && button == Qt::RightButton) {
      RaiseTitleClicked();
      return true;
    }
  } else if (event->type() == QEvent::FocusIn &&
             (watched == txtAuthor_ || watched == txtMessage_)) {
    auto* box = static_cast<QLineEdit*>(watched);
    // The selection waits for the next turn of the event loop: the mouse press that brought the
    // focus is handled after this event and would otherwise undo it. With the box as context,
    // nothing runs once the box is gone.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return ctlPaneView::eventFilter(watched, event);
}

// ---- Personal items ----

OrvikClient2::clsPersonalData* ctlChatView::PersonalData() const {
  if (!clientSystem_ || !clientSystem_->DataSystemObject()) return nullptr;
  // The cast gives nullptr for an object of another type; Personal then returns its default and
  // SetPersonal does nothing.
  return dynamic_cast<OrvikClient2::clsPersonalData*>(
      clientSystem_->DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
}

QString ctlChatView::Personal(const QString& item, const QString& defaultValue) const {
  const OrvikClient2::clsPersonalData* personal = PersonalData();
  return personal ? personal->ItemValue(item, defaultValue) : defaultValue;
}

void ctlChatView::SetPersonal(const QString& item, const QString& value) {
  OrvikClient2::clsPersonalData* personal = PersonalData();
  if (!personal) return;
  // A failure to store is logged and goes no further, so choosing a colour or sending a message
  // still continues.
  try {
    personal->setItemValue(item, QString(), value);
  } catch (const std::exception& error) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlChatView personal item ") +
                                             QString::fromUtf8(error.what()));
  }
}

QString ctlChatView::ThisComputerName() const {
  const auto* network = clientSystem_ ? clientSystem_->NetworkSystemObject() : nullptr;
  // Without a network system the name is empty, and so is the author name that falls back to it.
  return network ? network->NetworkDataObject()->ThisComputerName() : QString();
}

ORVIK_REGISTER_CONTROL(ctlChatView)

}  // namespace OrvikClientCtrl2
