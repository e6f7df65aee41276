#pragma once

#include <memory>

#include "client/journal/LocalSystemParts.h"

namespace OrvikClient2 {

class clsLocalSystem;

// The local system's parts as the client system makes them with it: the
// style table of the process, which keeps its folders in the local settings,
// the print manager, which finds the pictures of its print documents through
// that table, and the loading window that stands for the start logo.
class ClientLocalSystemParts : public LocalSystemParts {
 public:
  explicit ClientLocalSystemParts(clsLocalSystem& localSystem);
  ~ClientLocalSystemParts() override;

  clsStyleData* StyleDataObject() const override { return styleData_.get(); }
  clsPrintManager* PrintManagerObject() const override { return printManager_.get(); }
  void setPrintManagerDebugMode(bool debugMode) override;
  void SearchStyles() override;
  // Through the windows of the program (ClientSystemWindows).
  void ShowStartLogo(QWidget* owner) override;
  void CloseStartLogo() override;
  void ShowLoadNameDataWindow(QWidget* owner, clsLocalSystem& localSystem) override;

 private:
  clsLocalSystem& localSystem_;
  std::unique_ptr<clsStyleData> styleData_;
  // Points at the style table: made after it, gone before it.
  std::unique_ptr<clsPrintManager> printManager_;
};

}  // namespace OrvikClient2
