#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace OrvikScreen2 {

// The settings of one screen as screens and controllers exchange them: the
// settings text (eight fields) and its older comma form (mode, controller
// address and classes). Neither text escapes its separators.
class clsScreenStatus {
 public:
  int ScreenMode = 0;
  QString ControlAddress;
  // None means every class (every point).
  std::optional<QStringList> SelectedClassIdList;
  std::optional<QStringList> SelectedInterPointIdList;
  float ContentsInterval = 0;
  int ContentsLineSize = 0;
  QString HtmlFileName;
  bool LimitOnePageByClass = false;

  QString Encode() const;
  // Fills this record; no range checks (the screen node makes them).
  void Decode(const QString& text);

  // The comma form of a mode, a controller address and the classes.
  static QString EncodeCommaForm(int mode, const QString& controlAddress,
                                 const std::optional<QStringList>& classIds);
  struct CommaForm {
    int ScreenMode = -1;
    QString ControlAddress;
    std::optional<QStringList> SelectedClassIdList;
  };
  // With `emptyFieldMeansAll` (a screen node) an empty class field is every
  // class; otherwise (a controller) an empty list.
  static CommaForm DecodeCommaForm(const QString& text, bool emptyFieldMeansAll);
};

}  // namespace OrvikScreen2
