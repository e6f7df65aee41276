#pragma once

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "controls/shell/ctlPaneView.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace OrvikClient2 {
class clsNetworkData;
class clsNetworkSystem;
class clsNetworkTreeData;
class clsNetworkTreeItem;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The event network drawn as a tree: every node the node tree knows, with
// its computer name, its listener port when not the default, its role and
// its version, under the node it is connected through. This process's node
// is bold. Rebuilt whole on every change of the node tree.
class ctlTreeView : public ctlPaneView {
  Q_OBJECT

 public:
  explicit ctlTreeView(QWidget* parent = nullptr);
  ~ctlTreeView() override;

  Q_INVOKABLE void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);

  // "[PC1:2045] Main - 2.29": the port only for a listener off the default port.
  static QString NodeText(const OrvikClient2::clsNetworkTreeItem& item, qint32 defaultPort);
  QTreeWidget* Tree() const { return tree_; }
  // The texts of the drawn nodes, parents before children, each indented by
  // two blanks per level.
  QStringList NodeTexts() const;

 signals:
  // Always the view's own signal, also while a listener is set.
  void NodeClick(const std::shared_ptr<OrvikClient2::clsNetworkTreeItem>& networkTreeItem);

 private:
  void Rebuild();
  void OnItemClicked(QTreeWidgetItem* node);

  QPointer<OrvikClient2::clsNetworkData> networkData_;
  QPointer<OrvikClient2::clsNetworkTreeData> treeData_;
  QMetaObject::Connection refreshConnection_;
  QTreeWidget* tree_;
};

}  // namespace OrvikClientCtrl2
