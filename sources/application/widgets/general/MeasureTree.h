#pragma once

#include "CheckBoxTree.h"

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>

#include <functional>
#include <vector>

class QWidget;

namespace Vtl15 {

// The check-box tree in which the user chooses recorded quantities: one group per averaging
// period present (ascending averaging code), under it the quantities recorded at that averaging
// in the order given. Callers address an item by its (id, group) codes, never by tree position;
// an item can carry an extra widget below it. Filled once. GUI thread.
class MeasureTree : public CheckBoxTree
{
public:
    // One quantity of the tree: its measure type byte, its averaging code and its caption.
    class MeasureTreeData
    {
    public:
        MeasureTreeData() = default;
        MeasureTreeData(quint8 id, quint8 group, const QString& text)
            : id(id)
            , group(group)
            , text(text)
        {
        }
        MeasureTreeData(const MeasureTreeData&) = default;
        MeasureTreeData& operator=(const MeasureTreeData&) = default;
        virtual ~MeasureTreeData() = default;

        bool operator==(const MeasureTreeData& other) const
        {
            return id == other.id && text == other.text && group == other.group;
        }
        bool operator!=(const MeasureTreeData& other) const { return !(*this == other); }

        quint8 id = 0;
        quint8 group = 0;
        QString text;
    };

    // The title of a group from its averaging code (the analysis gives the averaging-period
    // text of the report formatters); without one the code's number is the title.
    using GroupTitle = std::function<QString(quint8 averagingCode)>;

    explicit MeasureTree(QWidget* parent = nullptr, GroupTitle groupTitle = GroupTitle());
    ~MeasureTree() override = default;

    // Builds the tree on the first call, everything checked; later calls change nothing.
    void setItems(const std::vector<MeasureTreeData>& items);
    const std::vector<MeasureTreeData>& items() const { return m_items; }

    // Distinct group codes, ascending.
    QVector<quint8> groups() const;
    QStringList textsOfGroup(quint8 group) const;
    QVector<quint8> idsOfGroup(quint8 group) const;
    // (group index, child index) of the first item with that id in that group; -1 for a group
    // code or an id the tree does not hold.
    QPair<int, int> position(quint8 id, quint8 group) const;

    // Every item with that id, in any group, gets the text.
    void setItemText(quint8 id, const QString& text);
    void setGroupText(quint8 group, const QString& text);
    void setTexts(const QVector<QPair<quint8, QString>>& itemTexts,
                  const QVector<QPair<quint8, QString>>& groupTexts);
    // After a language change: every group takes its title again (from the group title given at
    // construction) and every item the text itemText gives for its id; checks and widgets stay.
    void retitle(const std::function<QString(quint8 id)>& itemText);

    bool isChecked(quint8 id, quint8 group) const;
    // (id, group) of every checked item, in item order.
    QVector<QPair<quint8, quint8>> checkedItems() const;
    QVector<quint8> checkedIds(quint8 group) const;
    bool isAnyChecked(quint8 group) const;
    QVector<quint8> checkedGroups() const;

    // The widget is shown below the item; nothing happens for an item the tree does not hold
    // (the caller keeps the widget).
    void attachWidget(quint8 id, quint8 group, QWidget* widget);
    void removeWidget(quint8 id, quint8 group);
    bool hasWidget(quint8 id, quint8 group) const;

private:
    // Tree position of the item at this index of the item list.
    QPair<int, int> positionOfItem(std::size_t index) const;
    bool isItemChecked(std::size_t index) const;

    GroupTitle m_groupTitle;
    std::vector<MeasureTreeData> m_items;
    bool m_populated = false;
};

} // namespace Vtl15
