/*
 * Translates between item codes and rows of a check-box tree. The item list stored by setItems is
 * the reference: group and child indexes are recomputed from it on each call, so they match the
 * rows only while the order and group codes of the list stay unchanged. Lookups by id and group
 * reach the first match, while loops over the list use the item's own index and so reach
 * duplicates too. Text changes are written to both the list and the tree.
 */
#include "MeasureTree.h"

#include <QtCore/QStringList>
#include <QtWidgets/QTreeWidgetItem>

#include <algorithm>
#include <utility>

namespace Vtl15 {

namespace {

// Equals what QVector::indexOf returns when nothing is found, so its results are passed on and
// compared directly.
constexpr int kAbsent = -1;

} // namespace

MeasureTree::MeasureTree(QWidget* parent, GroupTitle groupTitle)
    : CheckBoxTree(parent)
    , m_groupTitle(std::move(groupTitle))
{
}

void MeasureTree::setItems(const std::vector<MeasureTreeData>& items)
{
    // The tree is built once: a rebuild would drop the user's check marks and attached widgets.
    if (m_populated)
        return;
    m_items = items;
    // An empty list also counts as the first call, after which no items can be added.
    m_populated = true;
    // Adding the groups in the order of groups() is what makes an index into that list valid as
    // the tree's group index later; m_items must be filled before this loop.
    for (const quint8 group : groups()) {
        const QString title = m_groupTitle ? m_groupTitle(group) : QString::number(group);
        addGroup(title, textsOfGroup(group));
    }
}

QVector<quint8> MeasureTree::groups() const
{
    QVector<quint8> codes;
    for (const MeasureTreeData& item : m_items) {
        if (!codes.contains(item.group))
            codes.append(item.group);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

QStringList MeasureTree::textsOfGroup(quint8 group) const
{
    QStringList texts;
    for (const MeasureTreeData& item : m_items) {
        if (item.group == group)
            texts.append(item.text);
    }
    return texts;
}

QVector<quint8> MeasureTree::idsOfGroup(quint8 group) const
{
    QVector<quint8> ids;
    for (const MeasureTreeData& item : m_items) {
        if (item.group == group)
            ids.append(item.id);
    }
    return ids;
}

QPair<int, int> MeasureTree::position(quint8 id, quint8 group) const
{
    const int groupIndex = groups().indexOf(group);
    if (groupIndex == kAbsent)
        return {kAbsent, kAbsent};
    // A known group with an unknown id gives a valid first index and -1 as the second, so callers
    // have to check both.
    return {groupIndex, idsOfGroup(group).indexOf(id)};
}

// For items in groups 3, 1, 3, index 2 has one earlier item of group 3 and groups() is {1, 3}, so
// the result is (1, 1). The index must be below the size of the list.
QPair<int, int> MeasureTree::positionOfItem(std::size_t index) const
{
    // Counted from the item itself, so that a second item with the same id in a group still
    // reaches its own tree row.
    const quint8 group = m_items[index].group;
    int child = 0;
    for (std::size_t i = 0; i < index; ++i) {
        if (m_items[i].group == group)
            ++child;
    }
    return {groups().indexOf(group), child};
}

bool MeasureTree::isItemChecked(std::size_t index) const
{
    const QPair<int, int> at = positionOfItem(index);
    // The base method takes tree indexes. Without the qualifier the call would find this class's
    // isChecked, which would read them as id and group codes.
    return CheckBoxTree::isChecked(at.first, at.second);
}

void MeasureTree::setItemText(quint8 id, const QString& text)
{
    // The loop runs on after a match, because the same id can occur in several groups.
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id != id)
            continue;
        m_items[i].text = text;
        const QPair<int, int> at = positionOfItem(i);
        setChildText(at.first, at.second, text);
    }
}

void MeasureTree::setGroupText(quint8 group, const QString& text)
{
    const int groupIndex = groups().indexOf(group);
    if (groupIndex != kAbsent)
        CheckBoxTree::setGroupText(groupIndex, text);
}

void MeasureTree::setTexts(const QVector<QPair<quint8, QString>>& itemTexts,
                           const QVector<QPair<quint8, QString>>& groupTexts)
{
    for (const auto& itemText : itemTexts)
        setItemText(itemText.first, itemText.second);
    for (const auto& groupText : groupTexts)
        setGroupText(groupText.first, groupText.second);
}

void MeasureTree::retitle(const std::function<QString(quint8 id)>& itemText)
{
    // Without a title function the groups keep their present captions, including those set through
    // setGroupText.
    if (m_groupTitle) {
        for (const quint8 group : groups())
            setGroupText(group, m_groupTitle(group));
    }
    if (!itemText)
        return;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QString text = itemText(m_items[i].id);
        // The list is updated along with the row so that textsOfGroup and items() return the new
        // language too.
        m_items[i].text = text;
        const QPair<int, int> at = positionOfItem(i);
        setChildText(at.first, at.second, text);
    }
}

bool MeasureTree::isChecked(quint8 id, quint8 group) const
{
    const QPair<int, int> at = position(id, group);
    if (at.first == kAbsent || at.second == kAbsent)
        return false;
    return CheckBoxTree::isChecked(at.first, at.second);
}

QVector<QPair<quint8, quint8>> MeasureTree::checkedItems() const
{
    QVector<QPair<quint8, quint8>> checked;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Asked by list index, so two items sharing id and group are each reported by their own
        // check mark; isChecked(id, group) sees just the first of them.
        if (isItemChecked(i))
            checked.append({m_items[i].id, m_items[i].group});
    }
    return checked;
}

QVector<quint8> MeasureTree::checkedIds(quint8 group) const
{
    QVector<quint8> ids;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].group == group && isItemChecked(i))
            ids.append(m_items[i].id);
    }
    return ids;
}

bool MeasureTree::isAnyChecked(quint8 group) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].group == group && isItemChecked(i))
            return true;
    }
    return false;
}

QVector<quint8> MeasureTree::checkedGroups() const
{
    QVector<quint8> checked;
    // Walking groups() gives the result in ascending order without duplicates.
    for (const quint8 group : groups()) {
        if (isAnyChecked(group))
            checked.append(group);
    }
    return checked;
}

void MeasureTree::attachWidget(quint8 id, quint8 group, QWidget* widget)
{
    const QPair<int, int> at = position(id, group);
    if (at.first != kAbsent && at.second != kAbsent)
        setItemWidget(at.first, at.second, widget);
}

void MeasureTree::removeWidget(quint8 id, quint8 group)
{
    const QPair<int, int> at = position(id, group);
    if (at.first != kAbsent && at.second != kAbsent)
        removeItemWidget(at.first, at.second);
}

bool MeasureTree::hasWidget(quint8 id, quint8 group) const
{
    const QPair<int, int> at = position(id, group);
    if (at.first == kAbsent || at.second == kAbsent)
        return false;
    const QTreeWidgetItem* entry = child(at.first, at.second);
    // Whether a widget is attached is not stored here: it is read from the item's row, which then
    // has an entry below it.
    return entry && entry->childCount() > 0;
}

} // namespace Vtl15
