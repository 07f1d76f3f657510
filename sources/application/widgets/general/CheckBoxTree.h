#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QTreeWidget>

class QLayout;
class QTreeWidgetItem;

namespace Vtl15 {

// A two-level tree of check boxes, groups with their items, on a dark background; an item can
// carry an extra row that holds any widget. Groups and items are addressed by index (group g,
// item i); an index out of range makes an operation do nothing and give false or null. The tree
// widget is shown where addToLayout puts it. GUI thread.
class CheckBoxTree : public QWidget
{
public:
    explicit CheckBoxTree(QWidget* parent = nullptr);
    ~CheckBoxTree() override;

    // Appends a group with its items, all checked.
    void addGroup(const QString& text, const QStringList& items);
    void setItemWidget(int group, int item, QWidget* widget);
    void removeItemWidget(int group, int item);
    QTreeWidgetItem* child(int group, int item) const;
    // Checked or partially checked.
    bool isChecked(int group, int item) const;
    // No group is unchecked; true for an empty tree.
    bool areAllGroupsChecked() const;
    void setChildText(int group, int item, const QString& text);
    void setGroupText(int group, const QString& text);
    void setAllChecked(bool checked);
    void expandAll();
    void collapseAll();
    void addToLayout(QLayout* layout);
    QTreeWidget* treeWidget() const { return m_tree.data(); }

private:
    QTreeWidgetItem* group(int index) const;

    QPointer<QTreeWidget> m_tree;
};

} // namespace Vtl15
