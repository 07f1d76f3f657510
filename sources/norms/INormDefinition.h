#pragma once

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Norms {

// One entry of the norm catalogue tree that the norm options page shows: a main option, a
// country, the country-default entry, a norm item or a tab reference under a norm item. An
// entry owns its children; copies take the entry's own data but no tree links.
class INormDefinition
{
public:
    enum Kind : int {
        Kind_Root = 0,
        Kind_MainOption = 1,
        Kind_Country = 2,
        Kind_CountryDefault = 3,
        Kind_Item = 4,
        Kind_TabRef = 5
    };

    virtual ~INormDefinition() = default;

    virtual Kind kind() const = 0;
    // The display text in the current language.
    virtual QString text() const = 0;

    // The entry above, null for the root and for copies.
    INormDefinition* parentDefinition() const { return m_parent; }
    // Position under the entry above, 0 when there is none.
    int row() const { return m_row; }
    int childCount() const { return int(m_children.size()); }
    // Null outside 0 .. childCount() - 1.
    INormDefinition* child(int row) const;

    INormDefinition* appendChild(std::unique_ptr<INormDefinition> child);
    void clearChildren() { m_children.clear(); }

protected:
    INormDefinition() = default;
    INormDefinition(const INormDefinition&) { }
    INormDefinition& operator=(const INormDefinition&) { return *this; }

private:
    INormDefinition* m_parent = nullptr;
    int m_row = 0;
    std::vector<std::unique_ptr<INormDefinition>> m_children;
};

} // namespace Norms
