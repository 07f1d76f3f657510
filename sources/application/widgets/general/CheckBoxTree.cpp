/*
 * Builds a tree widget whose top level holds groups and whose second level holds their items, all
 * with check boxes. Index lookups go through group and child, which give null out of range, so the
 * methods built on them skip a wrong index. The check states live in the tree items alone; a group
 * with items derives its state from them through the tristate flag. The tree is created without a
 * parent and is not a child of this widget, so the destructor deletes it unless it is already
 * gone.
 */
#include "CheckBoxTree.h"

#include "LabelCheckboxTreeItemDelegate.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

// The white texts stand on the grey under the tree; a chosen row is darker still, so that they
// keep reading on it.
const QString kTreeStyle =
    QStringLiteral("QTreeWidget {\tbackground-color:transparent;\tcolor:white;}"
                   "QTreeWidget::item:selected {\tbackground-color: #45474d;\tcolor:white;}"
                   "QTreeWidget::branch:closed:has-children:!has-siblings,"
                   "QTreeWidget::branch:closed:has-children:has-siblings {\tborder-image: none;"
                   "\tbackground-color: transparent;"
                   "\timage: url(:/pixmaps/qssimages/treeview/tree_view_arrow_closed.png);}"
                   "QTreeWidget::branch:open:has-children:!has-siblings,"
                   "QTreeWidget::branch:open:has-children:has-siblings  {\tborder-image: none;"
                   "\tbackground-color: transparent;"
                   "\timage: url(:/pixmaps/qssimages/treeview/tree_view_arrow_open.png);}");

} // namespace

CheckBoxTree::CheckBoxTree(QWidget* parent)
    : QWidget(parent)
    , m_tree(new QTreeWidget())
{
    m_tree->setStyleSheet(kTreeStyle);
    m_tree->setHeaderHidden(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The view does not take ownership of a delegate; having the tree as its parent is what gets
    // it deleted.
    m_tree->setItemDelegateForColumn(0, new LabelCheckboxTreeItemDelegate(m_tree));
}

CheckBoxTree::~CheckBoxTree()
{
    // The tree may sit in another widget's layout, which may have taken it along already.
    if (!m_tree)
        return;
    for (int g = m_tree->topLevelItemCount() - 1; g >= 0; --g)
        delete m_tree->takeTopLevelItem(g);
    delete m_tree;
}

QTreeWidgetItem* CheckBoxTree::group(int index) const
{
    return index >= 0 && index < m_tree->topLevelItemCount() ? m_tree->topLevelItem(index)
                                                             : nullptr;
}

void CheckBoxTree::addGroup(const QString& text, const QStringList& items)
{
    auto* top = new QTreeWidgetItem(m_tree, QStringList{text});
    top->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                  | Qt::ItemIsAutoTristate);
    // Counts for a group without items; once there are items, the state is worked out from theirs.
    top->setCheckState(0, Qt::Checked);
    for (const QString& item : items) {
        auto* child = new QTreeWidgetItem(top, QStringList{item});
        child->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        child->setCheckState(0, Qt::Checked);
    }
}

QTreeWidgetItem* CheckBoxTree::child(int groupIndex, int item) const
{
    QTreeWidgetItem* top = group(groupIndex);
    return top && item >= 0 && item < top->childCount() ? top->child(item) : nullptr;
}

void CheckBoxTree::setItemWidget(int groupIndex, int item, QWidget* widget)
{
    QTreeWidgetItem* entry = child(groupIndex, item);
    if (!entry)
        return;
    entry->setExpanded(true);
    // The row has to belong to the tree before a widget can be set on it, and the tree then owns
    // the widget. A further call for the same item appends another row.
    auto* row = new QTreeWidgetItem(entry);
    row->setFlags(Qt::ItemIsEnabled);
    m_tree->setItemWidget(row, 0, widget);
}

void CheckBoxTree::removeItemWidget(int groupIndex, int item)
{
    QTreeWidgetItem* entry = child(groupIndex, item);
    // takeChild hands the row over to the caller, hence the delete. One call removes one row, the
    // first.
    if (entry && entry->childCount() > 0)
        delete entry->takeChild(0);
}

bool CheckBoxTree::isChecked(int groupIndex, int item) const
{
    const QTreeWidgetItem* entry = child(groupIndex, item);
    return entry && entry->checkState(0) != Qt::Unchecked;
}

bool CheckBoxTree::areAllGroupsChecked() const
{
    // A group with one of its three items checked is partially checked and passes; with all three
    // off it is unchecked and the answer is false.
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
        if (m_tree->topLevelItem(g)->checkState(0) == Qt::Unchecked)
            return false;
    }
    return true;
}

void CheckBoxTree::setChildText(int groupIndex, int item, const QString& text)
{
    if (QTreeWidgetItem* entry = child(groupIndex, item))
        entry->setText(0, text);
}

void CheckBoxTree::setGroupText(int groupIndex, const QString& text)
{
    if (QTreeWidgetItem* top = group(groupIndex))
        top->setText(0, text);
}

void CheckBoxTree::setAllChecked(bool checked)
{
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (int g = m_tree->topLevelItemCount() - 1; g >= 0; --g) {
        QTreeWidgetItem* top = m_tree->topLevelItem(g);
        for (int i = top->childCount() - 1; i >= 0; --i)
            top->child(i)->setCheckState(0, state);
        // Needed for a group that has no items; for the others it repeats the state their items
        // have just been given.
        top->setCheckState(0, state);
    }
}

void CheckBoxTree::expandAll()
{
    m_tree->expandAll();
}

void CheckBoxTree::collapseAll()
{
    m_tree->collapseAll();
}

// A layout installed on a widget makes that widget the tree's parent, which may then delete the
// tree before this object goes. The QPointer turns null in that case, and the destructor relies on
// it.
void CheckBoxTree::addToLayout(QLayout* layout)
{
    if (layout)
        layout->addWidget(m_tree);
}

} // namespace Vtl15
