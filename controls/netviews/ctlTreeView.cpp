/*
 * Shows the network's nodes as a tree and reports a click on one of them. The tree data object
 * owns the truth: each of its Refresh signals makes Rebuild throw all rows away and draw them
 * again from its item set. A row keeps just the node's address, with which a click looks the item
 * up anew. Without tree data the tree is empty and hidden.
 */
#include "controls/netviews/ctlTreeView.h"

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionFonts.h"
#include "controls/shell/ControlFactory.h"

namespace OrvikClientCtrl2 {

namespace {

using OrvikClient2::clsNetworkTreeItem;

const QColor kOtherNode(64, 64, 64);

// Image 1 for a node that listens, image 2 for one that does not.
QIcon NodeIcon(bool listens) {
  // The dot is painted last so that it lies over the lower right corner of the screen shape, which
  // ends at x 14 and y 11 while the dot starts at 9 and 7.
  QPixmap icon(16, 16);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setPen(QColor(48, 48, 64));
  painter.setBrush(QColor(200, 208, 224));
  painter.drawRect(1, 2, 13, 9);
  painter.drawRect(5, 12, 5, 2);
  if (listens) {
    painter.setBrush(QColor(32, 208, 64));
    painter.drawEllipse(9, 7, 6, 6);
  }
  return QIcon(icon);
}

}  // namespace

ctlTreeView::ctlTreeView(QWidget* parent)
    : ctlPaneView(QStringLiteral("RES_NETWORK_CONTROL_NETWORK_TREE_VIEW"), 600, parent),
      tree_(new QTreeWidget(this)) {
  tree_->setObjectName(QStringLiteral("treeNetwork"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setRootIsDecorated(true);
  Common::basCommonFunction::ApplyControlFont(tree_, 1, false, false);
  connect(tree_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node, int) { OnItemClicked(node); });
  SetBody(tree_);
  // No system is set yet, so this first call merely leaves the tree empty and hidden.
  Rebuild();
}

ctlTreeView::~ctlTreeView() {
  disconnect(refreshConnection_);
}

void ctlTreeView::setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem) {
  // The old connection goes first, or refreshes of the former system would go on rebuilding this
  // view. Passing null is allowed and clears the tree.
  disconnect(refreshConnection_);
  networkData_ = networkSystem != nullptr ? networkSystem->NetworkDataObject() : nullptr;
  treeData_ = networkSystem != nullptr ? networkSystem->NetworkTreeDataObject() : nullptr;
  if (treeData_ != nullptr)
    refreshConnection_ =
        connect(treeData_, &OrvikClient2::clsNetworkTreeData::Refresh, this, &ctlTreeView::Rebuild);
  Rebuild();
}

// The port appears just for a listening node on another port than the default. With default 2035,
// a node PC1 on 2040 described as Office with version 1.2 reads "[PC1:2040] Office - 1.2"; on 2035
// it reads "[PC1] Office - 1.2". An empty version also drops the dash.
QString ctlTreeView::NodeText(const clsNetworkTreeItem& item, qint32 defaultPort) {
  QString text = QLatin1Char('[') + item.ComputerName;
  if (item.IsListen && item.ListenPort != defaultPort)
    text += QLatin1Char(':') + QString::number(item.ListenPort);
  text += QStringLiteral("] ") + item.Description;
  if (!item.Version.isEmpty()) text += QStringLiteral(" - ") + item.Version;
  return text;
}

// Ascending addresses put every parent before its children; a node whose
// parent is not drawn is left out, and so are its children.
void ctlTreeView::Rebuild() {
  // Hidden while it is filled, to spare repainting for each row. The early return below leaves it
  // hidden until there is data.
  tree_->hide();
  tree_->clear();
  if (treeData_ == nullptr) return;
  const auto& items = treeData_->NetworkTreeItemSet();
  Common::CclsSort order;
  for (int i = 1; i <= items.Count(); ++i)
    order.AddObjectByStringKey(items.Item(i)->NodeAddress, items.Item(i).get(), QVariant());
  const qint32 defaultPort = networkData_ != nullptr ? networkData_->DefaultPort() : 2035;
  const QString thisAddress = treeData_->ThisNodeAddress();
  // Holds the nodes drawn so far by address. A skipped node is never entered, which is how its
  // children come to be skipped as well.
  QHash<QString, QTreeWidgetItem*> nodes;
  for (int i = 1; i <= order.Count(); ++i) {
    const auto* item = order.ObjectItem<clsNetworkTreeItem>(i);
    QTreeWidgetItem* parent = nullptr;
    if (!item->ParentNodeAddress.isEmpty()) {
      parent = nodes.value(item->ParentNodeAddress);
      if (parent == nullptr) continue;
    }
    auto* node = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    node->setText(0, NodeText(*item, defaultPort));
    // The address is stored instead of a pointer, since the item set can change while the row is
    // still on screen.
    node->setData(0, Qt::UserRole, item->NodeAddress);
    node->setIcon(0, NodeIcon(item->IsListen));
    const bool isThisNode = item->NodeAddress == thisAddress;
    QFont font = tree_->font();
    font.setBold(isThisNode);
    node->setFont(0, font);
    node->setForeground(0, isThisNode ? QColor(Qt::black) : kOtherNode);
    node->setExpanded(true);
    nodes.insert(item->NodeAddress, node);
  }
  tree_->expandAll();
  tree_->show();
}

// Gives the drawn rows from top to bottom, each parent ahead of its children, with two spaces per
// level: a grandchild of a top node starts with four.
QStringList ctlTreeView::NodeTexts() const {
  QStringList texts;
  // The lambda calls itself through its own name, so it needs a std::function captured by
  // reference; auto would not compile here.
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* node, int level) {
    texts << QString(level * 2, QLatin1Char(' ')) + node->text(0);
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), level + 1);
  };
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) walk(tree_->topLevelItem(i), 0);
  return texts;
}

void ctlTreeView::OnItemClicked(QTreeWidgetItem* node) {
  if (treeData_ == nullptr || node == nullptr) return;
  const QString address = node->data(0, Qt::UserRole).toString();
  const auto& items = treeData_->NetworkTreeItemSet();
  // The node may have left the data since the row was drawn; the click is then ignored.
  if (!items.HasKey(address)) return;
  emit NodeClick(items.Item(address));
}

ORVIK_REGISTER_CONTROL(ctlTreeView)

}  // namespace OrvikClientCtrl2
