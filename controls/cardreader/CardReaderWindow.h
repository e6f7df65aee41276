#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QMenuBar;

namespace OrvikClient2 {
class clsClientSystem;
class clsPersonalData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

class ctlCardReader;

// A card-reading desk in a window of its own: a thin host around one card
// reader panel, sized to the panel, with the competitor card list, the
// reading sounds, (Emit) the other reading options and the switch that
// hides the panel's lists. The Emit and SPORTident windows differ only in
// their card system, caption, show-list item and menu order. Closing the
// window leaves the reading service connected: it belongs to the process.
class CardReaderWindow : public QWidget {
  Q_OBJECT

 public:
  // Reading mode.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* ClientSystemObject);
  // The panel offers the check mode alone.
  Q_INVOKABLE void DataSetForCheckOnly(OrvikClient2::clsClientSystem* ClientSystemObject);

  ctlCardReader* pnlReader() const { return pnlReader_; }
  QAction* mnuViewCardList() const { return mnuViewCardList_; }
  QAction* mnuOptionSound() const { return mnuOptionSound_; }
  // Nullptr in the SPORTident window.
  QAction* mnuOptionOther() const { return mnuOptionOther_; }
  QAction* mnuViewInfo() const { return mnuViewInfo_; }

 protected:
  struct Kind {
    const char* className;
    const char* captionKey;
    int readingUnitType;
    const char* showListItem;
    bool emitMenus;
  };
  CardReaderWindow(QWidget* parent, const Kind& kind);

 private:
  void Bind(OrvikClient2::clsClientSystem* clientSystem);
  void FitToPanel();
  void ToggleShowList();
  template <class Dialog>
  void OpenSettingsDialog();
  QString RoutineName(const char* routine) const;

  const Kind kind_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QPointer<OrvikClient2::clsPersonalData> personalData_;
  // Set while the window marks the show-list item or fits itself.
  bool busy_ = false;
  QMenuBar* menuBar_;
  QWidget* picClient_;
  ctlCardReader* pnlReader_;
  QAction* mnuViewCardList_ = nullptr;
  QAction* mnuOptionSound_ = nullptr;
  QAction* mnuOptionOther_ = nullptr;
  QAction* mnuViewInfo_ = nullptr;
};

}  // namespace OrvikClientCtrl2
