#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "client/base/clsStyleItem.h"

namespace Platform {
class XmlDocument;
class XmlElement;
}  // namespace Platform

namespace OrvikClient2 {
class clsClientSystem;
class clsXmlData;
}  // namespace OrvikClient2

namespace OrvikForkRelay2 {

class clsForkRelayClassData;
class clsForkRelayData;
class clsForkRelayTeamData;

// The forked relays in the event XML: the style engine knows nothing of
// them and asks through the request signals of the client system's XML data;
// this object answers them with the export document, the enumerations of
// classes and teams, a team by its identity, the style sheet parameter of a
// class or team and the path variables "$fork-relay-class" and
// "$fork-relay-team".
class clsForkRelayXmlData : public QObject {
  Q_OBJECT

 public:
  explicit clsForkRelayXmlData(QObject* parent = nullptr);
  ~clsForkRelayXmlData() override;

  void SetForkRelayDataObject(clsForkRelayData* data) { data_ = data; }
  // Binds the answers to the client system's XML data.
  void SetClientSystemObject(OrvikClient2::clsClientSystem* clientSystem);

  // The whole export document; none when building it failed.
  std::shared_ptr<Platform::XmlDocument> CreateExportDocument(OrvikClient2::clsStyleItem& style);
  // A selection not given stands for every class or team.
  void AddForkRelayClassesNode(const Platform::XmlElement& parent,
                               const OrvikClient2::StyleSelection& selection);
  void AddForkRelayTeamsNode(const Platform::XmlElement& parent,
                             const OrvikClient2::StyleSelection& selection);
  void AddForkRelayClassNode(const Platform::XmlElement& classes,
                             const clsForkRelayClassData& classData, bool selected);
  void AddForkRelayTeamNode(const Platform::XmlElement& teams, const clsForkRelayTeamData& team);

  // The one file name "$fork-relay-class" stands for: the stored name with
  // no folder, drive or colon, the name made from the class name when the
  // stored one is "." or "..", always one path component.
  static QString ClassPathComponent(const clsForkRelayClassData& classData);

  // The answers, public for the tests that drive the engine's requests.
  void OnRequestExtraTargetTypeData(OrvikClient2::clsStyleItem* style,
                                    std::shared_ptr<Platform::XmlDocument>& targetData);
  void OnRequestEnumElementSize(const QString& enumCommand, const QVariant& currentObject,
                                int& size) const;
  void OnRequestEnumElement(const QString& enumCommand, const QVariant& currentObject, int index,
                            QVariant& element) const;
  void OnRequestTargetObject(const QString& objectId, QVariant& targetObject) const;
  void OnRequestTargetObjectParamNode(const QVariant& currentObject, QString& paramName,
                                      QString& paramText) const;
  void OnRequestReplaceMetaExpression(const QVariant& currentObject, QString& expression) const;

 signals:
  void XmlDocCreating();
  void XmlDocCreated();

 private:
  clsForkRelayData* data_ = nullptr;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  QPointer<OrvikClient2::clsXmlData> mXmlData;
};

}  // namespace OrvikForkRelay2
