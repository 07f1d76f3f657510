#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// A slot of a key-ordered index: the level of its block, the block within the level and the slot
// within the block. A new position has all three at -1.
struct CebBirchPosition
{
    int level = -1;
    qint64 block = -1;
    int index = -1;

    constexpr CebBirchPosition() = default;
    constexpr CebBirchPosition(int levelNumber, qint64 blockNumber, int slot)
        : level(levelNumber)
        , block(blockNumber)
        , index(slot)
    {
    }

    friend constexpr bool operator==(const CebBirchPosition& a, const CebBirchPosition& b)
    {
        return a.level == b.level && a.block == b.block && a.index == b.index;
    }
    friend constexpr bool operator!=(const CebBirchPosition& a, const CebBirchPosition& b)
    {
        return !(a == b);
    }
};

} // namespace Vtl15
