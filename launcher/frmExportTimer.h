#pragma once

#include <QStringList>
#include <array>

#include "launcher/ToolModeWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace OrvikClientCtrl2 {
class ctlExport;
class ctlFloatButton;
class ctlNetworkLabel;
}  // namespace OrvikClientCtrl2

namespace Platform {
class Timer;
}

namespace OrvikMenu2 {

// Prints or exports the event's lists again and again at a fixed interval:
// the result list on the notice board every ten minutes, an upload file for
// the web. Two tabs, print and file export, each with its own export panel
// and timer; a run falls due the interval's minutes after the timer was
// armed, the interval edited or the tab's last export completed, counting
// only the time while connected.
class frmExportTimer : public ToolModeWindow {
  Q_OBJECT

 public:
  static constexpr int kTickMs = 10000;
  // Ticks in one minute.
  static constexpr int kTicksPerMinute = 6;
  static constexpr int kTabCount = 2;
  enum Tab { kPrintTab = 0, kFileTab = 1 };

  explicit frmExportTimer(const QStringList& launcherArguments, QWidget* parent = nullptr);
  ~frmExportTimer() override;

  // Makes the client system and binds the network label and both panels.
  void Init() override;

  // The controls of one tab, for the tests and screenshots.
  OrvikClientCtrl2::ctlFloatButton* TabButton(int tab) const { return pages_[tab].button; }
  QWidget* Page(int tab) const { return pages_[tab].page; }
  QCheckBox* TimerBox(int tab) const { return pages_[tab].timer; }
  QLineEdit* IntervalText(int tab) const { return pages_[tab].interval; }
  QCheckBox* SilentBox(int tab) const { return pages_[tab].silent; }
  QLabel* CountdownLabel(int tab) const { return pages_[tab].countdown; }
  OrvikClientCtrl2::ctlExport* ExportPanel(int tab) const { return pages_[tab].panel; }
  int TickCount(int tab) const { return pages_[tab].ticks; }
  Platform::Timer* TickTimer() const { return timTimer_; }

  // Whole minutes of an interval text: its leading number rounded half to even.
  static int IntervalMinutes(const QString& text);

 private:
  struct TabPage {
    OrvikClientCtrl2::ctlFloatButton* button = nullptr;
    QWidget* page = nullptr;
    QCheckBox* timer = nullptr;
    QLabel* intervalCaption = nullptr;
    QLineEdit* interval = nullptr;
    QLabel* minute = nullptr;
    QLabel* countdown = nullptr;
    QCheckBox* silent = nullptr;
    OrvikClientCtrl2::ctlExport* panel = nullptr;
    QWidget* cover = nullptr;
    int ticks = 0;
    QString lastExportedStyle;
  };

  void CreatePage(int tab);
  void SetTexts();
  void SelectPanel(int chosen);
  bool Armed(int tab) const;
  void ShowCountdown(int tab);
  void ResetTab(int tab);
  void OnExportDone(int tab);
  void OnTick();

  std::array<TabPage, kTabCount> pages_;
  OrvikClientCtrl2::ctlNetworkLabel* lblNetwork_;
  Platform::Timer* timTimer_;
};

}  // namespace OrvikMenu2
