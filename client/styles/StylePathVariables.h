#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace Platform {
class XmlNode;
}

namespace OrvikClient2 {

class clsEventData;
class clsStyleItem;
class clsXmlGeneratedData;

// The path variables of style command scripts: words beginning with "$"
// that stand for a folder of the computer, a value of the event or of the
// style, the date and time, or the class, course, category, relay class,
// relay team or competitor the script is at. Each variable is replaced at
// every occurrence, case-sensitive, in a fixed order; one an operation does
// not know stays as written.
//
// A value from the event, the style's options or a generated-data writer
// (series, stage and control names) becomes one safe path component, so no
// name can lead a file name or folder elsewhere.
class StylePathVariables {
 public:
  // The host's answer for a current object of a kind of its own: it may
  // rewrite the expression.
  using MetaExpressionHook =
      std::function<void(const QVariant& currentObject, QString& expression)>;

  void setEventData(const clsEventData* eventData) { eventData_ = eventData; }
  // The folder of the local orienteer and club name database; "$orienteer"
  // stays unreplaced without it.
  void setOrienteerFolder(std::function<QString()> folder) { orienteerFolder_ = std::move(folder); }
  void setMetaExpressionHook(MetaExpressionHook hook) { metaHook_ = std::move(hook); }
  // The XML data object itself, handed to the hook when there is no current object.
  void setOwner(const QVariant& owner) { owner_ = owner; }

  // For the free texts of the action and store commands.
  QString ReplacePathVariables(const clsStyleItem& style, const QString& text,
                               const QVariant& currentObject,
                               const clsXmlGeneratedData* holder) const;
  // For a "file-name" element; without one the style's DefaultFileName.
  QString GetCommandFileName(const clsStyleItem& style, const Platform::XmlNode& fileNameElement,
                             const QVariant& currentObject,
                             const clsXmlGeneratedData* holder) const;
  // For a "folder" element; without one the style's DefaultFolder, or the
  // desktop when that is empty. A text naming none of the computer's folders
  // is taken relative to that folder.
  QString GetCommandFolder(const clsStyleItem& style, const Platform::XmlNode& folderElement,
                           const QVariant& currentObject) const;

 private:
  void ReplaceEventNames(QString& text) const;
  // False when the current object is of no kind known here.
  bool ReplaceObjectVariables(QString& text, const QVariant& currentObject,
                              bool withCompetitor) const;
  void AskHost(const QVariant& currentObject, QString& text) const;

  const clsEventData* eventData_ = nullptr;
  std::function<QString()> orienteerFolder_;
  MetaExpressionHook metaHook_;
  QVariant owner_;
};

}  // namespace OrvikClient2
