#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/Timer.h"
#include "screen/clsScreenReply.h"

namespace OrvikClient2 {
class HtmlPageView;
class clsClientSystem;
}  // namespace OrvikClient2

namespace OrvikScreen2 {

class ScreenPicture;
class clsScreenController;

// The windowed result screen: it asks the screen node for a page at every
// tick of its contents timer, keeps the page and has the drawer draw it.
// Any character key closes it.
class frmScreen : public QWidget {
  Q_OBJECT

 public:
  explicit frmScreen(QWidget* parent = nullptr);
  ~frmScreen() override;

  void DataSet(OrvikClient2::clsClientSystem* clientSystem, clsScreenReply* screenNode);
  // Once; a second call does nothing.
  void StartScreen();

  bool IsFullScreenWindow() const { return fullScreen_; }
  qint64 TimerInterval() const { return timContents_.interval(); }
  bool TimerActive() const { return timContents_.isActive(); }
  const SharedScreenPage& LastPage() const { return lastPage_; }
  // Pages the drawer was asked to draw since the start.
  int DrawCount() const { return drawCount_; }
  ScreenPicture* Picture() const { return picMain_; }
  OrvikClient2::HtmlPageView* Browser() const { return pnlBrowser_; }
  clsScreenController* Drawer() const { return drawer_; }

 protected:
  // The full-screen twin says so.
  virtual bool FullScreenTwin() const { return false; }
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Tick();
  void OnContents(const SharedScreenPage& page);
  void RestartWithTick(bool forgetPage);
  void ApplyNodeInterval();
  void Draw();
  void FitPictureToWindow();
  void Release();

  ScreenPicture* picMain_;
  OrvikClient2::HtmlPageView* pnlBrowser_;
  Platform::Timer timContents_;
  clsScreenController* drawer_ = nullptr;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<clsScreenReply> node_;
  QList<QMetaObject::Connection> nodeConnections_;
  SharedScreenPage lastPage_;
  QString lastClockText_;
  bool fullScreen_ = false;
  bool started_ = false;
  bool cursorHidden_ = false;
  bool released_ = false;
  int drawCount_ = 0;
};

}  // namespace OrvikScreen2
