#pragma once

#include "Vtl15CegcR35GroupBase.h"
#include "Vtl15CmsR35GroupBase.h"

#include <QtCore/QList>

#include <map>
#include <memory>

class QDebug;

namespace Vtl15 {

// The measurement groups of one R35-family measurement point: one group per group identifier
// (Vtl15CmsR35Consts::GroupId), each of the class its kind needs, and one comparator per group
// kind. A new list is complete (53 groups, 18 comparators); readers fill its groups in place. The
// list owns its groups and comparators; copies are deep (every group and comparator of a copy is
// an object of its own). A list moved from holds nothing. Not thread-safe; used as a value.
//
// Records are built and copied for every image read, so the groups and the kinds' own comparators
// live in one block that a list allocates once and a copy copies member by member.
class Vtl15CmsR35Groups
{
public:
    Vtl15CmsR35Groups();
    Vtl15CmsR35Groups(const Vtl15CmsR35Groups& other);
    Vtl15CmsR35Groups(Vtl15CmsR35Groups&& other) noexcept;
    // Replaces every group and comparator by copies of the other list's, under the same
    // identifiers and kinds. A group is copied as its clone() would copy it: every group class a
    // list can hold overrides clone(), which the list's table of groups checks when it is compiled.
    Vtl15CmsR35Groups& operator=(const Vtl15CmsR35Groups& other);
    Vtl15CmsR35Groups& operator=(Vtl15CmsR35Groups&& other) noexcept;
    virtual ~Vtl15CmsR35Groups();

    // The group of an identifier, owned by the list; null for an identifier the list does not hold.
    virtual Vtl15CmsR35GroupBase* group(int id);
    const Vtl15CmsR35GroupBase* group(int id) const;
    // The group of an identifier when it is of class T (or derived from it), else null.
    template <typename T>
    T* groupAs(int id)
    {
        return dynamic_cast<T*>(group(id));
    }
    template <typename T>
    const T* groupAs(int id) const
    {
        return dynamic_cast<const T*>(group(id));
    }

    // The identifiers held, ascending.
    QList<int> groupIds() const;
    int groupCount() const;

    // Replaces (and destroys) the comparator of a group kind; a null comparator removes it.
    void setComparator(int type, std::unique_ptr<Vtl15CegcR35GroupBase> comparator);
    const Vtl15CegcR35GroupBase* comparator(int type) const;
    int comparatorCount() const;

    void swap(Vtl15CmsR35Groups& other) noexcept;

    // The same identifiers, and each pair of groups equal by the comparator of the left group's
    // kind. The first difference is written to the debug log.
    friend bool operator==(const Vtl15CmsR35Groups& a, const Vtl15CmsR35Groups& b);
    friend bool operator!=(const Vtl15CmsR35Groups& a, const Vtl15CmsR35Groups& b)
    {
        return !(a == b);
    }

private:
    // Every group and the comparator of every kind (defined with the list's table of groups).
    struct Storage;

    std::unique_ptr<Storage> m_storage;
    // Comparators set in place of a kind's own, by kind; a null one removes the kind's comparator.
    // Kinds outside the list's own are only found here.
    std::map<int, std::unique_ptr<Vtl15CegcR35GroupBase>> m_replacedComparators;
};

// "[Vtl15::Vtl15CmsR35Groups]", then for each group its identifier's name and its own output.
QDebug operator<<(QDebug debug, const Vtl15CmsR35Groups& groups);

} // namespace Vtl15
