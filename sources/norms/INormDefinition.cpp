/*
 * Maintains the entry tree, in which a parent owns its children and hands out plain pointers to
 * them.
 */
#include "INormDefinition.h"

namespace Norms {

INormDefinition* INormDefinition::child(int row) const
{
    if (row < 0 || row >= childCount())
        return nullptr;
    return m_children[std::size_t(row)].get();
}

INormDefinition* INormDefinition::appendChild(std::unique_ptr<INormDefinition> child)
{
    if (!child)
        return nullptr;
    child->m_parent = this;
    // Counted before the push, so the first child gets row 0.
    child->m_row = childCount();
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

} // namespace Norms
