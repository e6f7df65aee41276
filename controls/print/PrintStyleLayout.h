#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "client/services/clsPrintItem.h"

namespace OrvikClient2 {
class clsPrintManager;
class clsStyleItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The words of the item settings, in the order of their values.
inline const QStringList kPrintAlignWords{QStringLiteral("left"), QStringLiteral("center"),
                                          QStringLiteral("right"), QStringLiteral("equal")};
inline const QStringList kPrintValignWords{QStringLiteral("top"), QStringLiteral("middle"),
                                           QStringLiteral("bottom"), QStringLiteral("equal")};
inline const QStringList kPrintScaleWords{QStringLiteral("none"), QStringLiteral("fixed"),
                                          QStringLiteral("justfit")};
inline const QStringList kPrintOverflowWords{QStringLiteral("none"), QStringLiteral("hidden"),
                                             QStringLiteral("new-line")};
// By TextOrientation: opotPortrate 0, opotLandscape 1.
inline const QStringList kPrintOrientationWords{QStringLiteral("portrait"),
                                                QStringLiteral("landscape")};

// The print layout of a style whose command builds its pages from the event's
// data ("create-print-data"): the items of its print-style area and, for a
// list print, the line height and the two page flags. Saving writes the
// definition back as it was loaded with only these replaced (and the select
// entries a print layout asks for), so the style's options, additional data,
// other selections and commands, the items of other kinds and the item
// settings no field shows stay as they were.
class PrintStyleLayout {
 public:
  // nullptr when the definition does not load or holds no print-data
  // command; `error` then says which. The print manager reads the items
  // (and shows its own message for a faulty area).
  static std::unique_ptr<PrintStyleLayout> Load(const OrvikClient2::clsStyleItem& style,
                                                OrvikClient2::clsPrintManager& printManager,
                                                QString* error);

  // Any data type but "competitor" and "competitor-group-member".
  bool IsListPrint() const;
  const QString& DataType() const { return dataType_; }
  const QString& Orientation() const { return orientation_; }
  double LineHeight() const { return lineHeight_; }
  bool PageBreak() const { return pageBreak_; }
  bool FirstPage() const { return firstPage_; }
  // False after the print manager stopped at a faulty item: the items after
  // it are missing, so the layout must not be saved.
  bool AreaReadWhole() const { return areaReadWhole_; }
  OrvikClient2::PrintItemList& Items() { return *rootItem_.AreaItemList; }

  // A value of 0 or less stands for the default of 7 mm.
  void SetListSettings(double lineHeight, bool pageBreak, bool firstPage);
  // A new text item in the font given, as the editor's New makes it.
  static std::shared_ptr<OrvikClient2::clsPrintItem> NewTextItem(const QString& fontName,
                                                                 float fontSize);
  // Each text item becomes a formed text when it uses a feature only formed
  // texts have, else a plain text; items of other kinds keep their kind.
  void SettleItemKinds();

  // The style's own copy in the user's style folder for a delivered style
  // (the delivered file is never written), else its definition file.
  static QString TargetFile(const OrvikClient2::clsStyleItem& style);
  // Settles the item kinds and writes the definition into its target file
  // through a temporary file, so a failed save leaves the old one whole.
  // Raises Platform::RuntimeError saying why when it cannot.
  void Save(const OrvikClient2::clsStyleItem& style);
  // The definition text Save writes.
  QByteArray DefinitionText(const OrvikClient2::clsStyleItem& style) const;

 private:
  PrintStyleLayout() = default;

  QByteArray loadedText_;
  QString dataType_;
  QString orientation_;
  double lineHeight_ = 0;
  bool pageBreak_ = false;
  bool firstPage_ = false;
  bool hasFramingAreas_ = false;
  bool areaReadWhole_ = true;
  OrvikClient2::clsPrintItem rootItem_;
  // The position among the item elements of the loaded area that each loaded
  // item was read from; new items are not here.
  QHash<const OrvikClient2::clsPrintItem*, int> loadedPositions_;
};

}  // namespace OrvikClientCtrl2
