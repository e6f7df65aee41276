#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace Platform {
class XmlNode;
}

namespace OrvikClient2 {

class PrintStyleLookup;
class clsPrintBook;
class clsPrintItem;

// Turns print documents into print books. A print document is an XML file
// (root "orvik", one "print" element a book) of paper settings, static and
// flow area sets with their areas, lists with heads, feet and lines, texts,
// formed texts, images, borders, separators and notices. Lengths are
// millimetres on the paper, font sizes points.
class clsPrintManager : public QObject {
  Q_OBJECT

 public:
  explicit clsPrintManager(QObject* parent = nullptr);

  // Every book read gets the same debug flag.
  void setDebugMode(bool debugMode) { debugMode_ = debugMode; }
  // The style table, which tells the folder of a style's pictures.
  void SetStyleDataObject(const PrintStyleLookup* styleData) { styleData_ = styleData; }

  // Reads one print document into the book of its last "print" element;
  // nullptr when it has none, or after a failure (whose message is shown).
  // `StyleObjectId` names the style the document belongs to: its pictures
  // lie in the folder of the style's definition, or of the document when the
  // style is unknown.
  std::unique_ptr<clsPrintBook> ParseXmlFile(const QString& FileName, const QString& StyleObjectId);
  // Reads the children of `AreaNode` as area contents into `AreaItem`: items
  // into its item list, areas into its position table. False after a
  // failure, whose message is shown.
  bool ParseArea(const Platform::XmlNode& AreaNode, clsPrintItem& AreaItem, const QString& FileName,
                 const QString& StyleObjectId);

 private:
  bool ParseList(const Platform::XmlNode& ListNode, clsPrintItem& ListItem, const QString& FileName,
                 const QString& StyleObjectId);
  QString ImageFolder(const QString& fileName, const QString& styleObjectId) const;

  bool debugMode_ = false;
  const PrintStyleLookup* styleData_ = nullptr;
};

}  // namespace OrvikClient2
