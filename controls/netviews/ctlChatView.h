#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <array>

#include "controls/shell/ctlPaneView.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace OrvikClient2 {
class clsChatData;
class clsClientSystem;
class clsPersonalData;
struct clsChatItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ViewGrid;

// The conversation of the event's operators as a pane view: every message,
// oldest at the top, in its author's colour, with a send panel under it
// (author, message, six colours) while this node is connected. A sent
// message is listed when it comes back through the root, as on every node.
class ctlChatView : public ctlPaneView {
  Q_OBJECT

 public:
  static constexpr int kColorCount = 6;
  static const std::array<QColor, kColorCount>& Palette();
  // A colour as the chat log carries it: red + 256 * green + 65536 * blue.
  static qint32 ColorValue(const QColor& color);
  static QColor ColorOf(qint32 value);

  explicit ctlChatView(QWidget* parent = nullptr);
  ~ctlChatView() override;

  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  void HideTitle();

  ViewGrid* Grid() const { return grid_; }
  QLineEdit* AuthorBox() const { return txtAuthor_; }
  QLineEdit* MessageBox() const { return txtMessage_; }
  QPushButton* SendButton() const { return cmdSend_; }
  QWidget* SendPanel() const { return pnlSend_; }
  QRadioButton* ColorButton(int index) const { return optColor_[index]; }
  int ChosenColorIndex() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateSendPanel();
  void PlaceControls();
  void OnConnected();
  void OnDisconnected();
  void OnColorChosen();
  void OnSend();
  void OnNewMessage(const OrvikClient2::clsChatItem& message);
  void OnSending(const OrvikClient2::clsChatItem& message);
  void FillGrid();
  void WriteRow(int row, const OrvikClient2::clsChatItem& message);
  void SelectColor(int index);
  void MarkRead();
  OrvikClient2::clsPersonalData* PersonalData() const;
  QString Personal(const QString& item, const QString& defaultValue) const;
  void SetPersonal(const QString& item, const QString& value);
  QString ThisComputerName() const;

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsChatData> chatData_;
  QList<QMetaObject::Connection> connections_;
  bool updating_ = false;
  bool titleHidden_ = false;

  ViewGrid* grid_;
  QWidget* pnlSend_ = nullptr;
  QLabel* lblAuthor_ = nullptr;
  QLineEdit* txtAuthor_ = nullptr;
  QLabel* lblMessage_ = nullptr;
  QLineEdit* txtMessage_ = nullptr;
  QPushButton* cmdSend_ = nullptr;
  std::array<QRadioButton*, kColorCount> optColor_{};
  std::array<QLabel*, kColorCount> shpColor_{};
};

}  // namespace OrvikClientCtrl2
