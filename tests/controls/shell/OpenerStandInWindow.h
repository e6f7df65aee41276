#pragma once

#include <QStringList>
#include <QWidget>
#include <initializer_list>

#include "client/system/clsClientSystem.h"
#include "controls/shell/ControlFactory.h"
#include "platform/RuntimeError.h"

namespace OrvikClientCtrl2 {

// A TEST window that stands in for a window of the library not built yet: it
// offers the members the openers call and writes each call down as the
// member and its texts ("DataSet RUNNER_1"), with " (shown)" when the window
// was already visible then.
class OpenerStandInWindow : public QWidget {
  Q_OBJECT

 public:
  explicit OpenerStandInWindow(QWidget* parent = nullptr) : QWidget(parent) { resize(200, 100); }

  // Registers the stand-in under each class name the library has no window
  // of yet; a real window keeps its name.
  static void RegisterFor(std::initializer_list<const char*> classNames) {
    for (const char* className : classNames)
      if (!ControlFactory::IsRegistered(ControlFactory::ProgramName(QLatin1String(className))))
        ControlFactory::Register(QLatin1String(className),
                                 [](QWidget* parent) { return new OpenerStandInWindow(parent); });
  }

  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem) {
    Record(clientSystem, "DataSet", {});
  }
  // Refuses an identity ending in "_REFUSED", as a window refuses an object it cannot show.
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
    if (objectId.endsWith(QLatin1String("_REFUSED")))
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("No object ") + objectId);
    Record(clientSystem, "DataSet", {objectId});
  }
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId,
                           const QString& pointObjectId) {
    Record(clientSystem, "DataSet", {objectId, pointObjectId});
  }
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QString& TargetObjectId, const QString& StyleType,
                           int WindowSize) {
    targetObjectId_ = TargetObjectId;
    styleType_ = StyleType;
    Record(clientSystem, "DataSet", {TargetObjectId, StyleType, QString::number(WindowSize)});
  }
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem, bool aIsScore) {
    Record(clientSystem, "DataSet", {aIsScore ? QStringLiteral("score") : QStringLiteral("desk")});
  }
  Q_INVOKABLE void DataSet(OrvikClient2::clsClientSystem* clientSystem,
                           const QStringList& identities) {
    Record(clientSystem, "DataSet", identities);
  }
  Q_INVOKABLE void DataSetWithTargetType(OrvikClient2::clsClientSystem* clientSystem,
                                         const QString& TargetType, const QString& TargetObjectId,
                                         const QString& StyleType, int WindowSize) {
    targetObjectId_ = TargetObjectId;
    styleType_ = StyleType;
    Record(clientSystem, "DataSetWithTargetType",
           {TargetType, TargetObjectId, StyleType, QString::number(WindowSize)});
  }
  Q_INVOKABLE void DataSetByCard(OrvikClient2::clsClientSystem* clientSystem,
                                 const QString& cardObjectId) {
    Record(clientSystem, "DataSetByCard", {cardObjectId});
  }
  Q_INVOKABLE void DataSetForCheckOnly(OrvikClient2::clsClientSystem* clientSystem) {
    Record(clientSystem, "DataSetForCheckOnly", {});
  }
  Q_INVOKABLE void PrepareData() { Record(clientSystem_, "PrepareData", {}); }
  Q_INVOKABLE void setParentWindowObject(QWidget* parentWindow) {
    Record(clientSystem_, "setParentWindowObject",
           {parentWindow ? parentWindow->objectName() : QString()});
  }
  Q_INVOKABLE QString TargetObjectId() const { return targetObjectId_; }
  Q_INVOKABLE QString StyleType() const { return styleType_; }

  QStringList Calls() const { return calls_; }
  OrvikClient2::clsClientSystem* ClientSystem() const { return clientSystem_; }

 private:
  void Record(OrvikClient2::clsClientSystem* clientSystem, const char* member,
              const QStringList& texts) {
    clientSystem_ = clientSystem;
    QString call = QLatin1String(member);
    if (!texts.isEmpty()) call += u' ' + texts.join(u' ');
    calls_.append(isVisible() ? call + QStringLiteral(" (shown)") : call);
  }

  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  QString targetObjectId_;
  QString styleType_;
  QStringList calls_;
};

}  // namespace OrvikClientCtrl2
