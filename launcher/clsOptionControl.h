#pragma once

namespace OrvikClient2 {
class clsClientSystem;
class clsConfigData;
}  // namespace OrvikClient2

namespace OrvikMenu2 {

// Which side panels of the operator main window are shown: read once from
// the per-user settings, and stored at once whenever the operator toggles
// one, so that the next start looks the same.
class clsOptionControl {
 public:
  static constexpr const char* kCategory = "MAIN_WINDOW";

  bool LeftPanelVisible() const { return leftPanelVisible_; }
  void setLeftPanelVisible(bool visible);
  bool RightPanelVisible() const { return rightPanelVisible_; }
  void setRightPanelVisible(bool visible);

  // Keeps the client system's settings store and reads both panels: the left
  // hidden and the right shown unless stored otherwise.
  void SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

 private:
  void Store(const char* item, bool visible);

  OrvikClient2::clsConfigData* configData_ = nullptr;
  bool leftPanelVisible_ = false;
  bool rightPanelVisible_ = true;
};

}  // namespace OrvikMenu2
