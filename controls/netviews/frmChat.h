#pragma once

#include <QPointer>
#include <QWidget>

namespace OrvikClient2 {
class clsClientSystem;
}

namespace OrvikClientCtrl2 {

class ctlChatView;

// The chat window: one chat view without its title band, open until the
// user closes it or the client system disconnects or ends.
class frmChat : public QWidget {
  Q_OBJECT

 public:
  explicit frmChat(QWidget* parent = nullptr);

  // Opened by basClientControl::ShowChatWindow, at most once per process.
  Q_INVOKABLE void setClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);
  ctlChatView* View() const { return view_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ctlChatView* view_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
};

}  // namespace OrvikClientCtrl2
