/*
 * Lets a test build a Vtl15Imo from a removable flag and a key, where equality looks at the key
 * but not at the flag, so (true, 5) equals (false, 5).
 */
#pragma once

#include "Vtl15Imo.h"

namespace VtlTest {

// An operation whose equality is its key; removable when asked to be.
class KeyedOperation final : public Vtl15::Vtl15Imo
{
public:
    KeyedOperation(bool removable, int key)
        : m_removable(removable)
        , m_key(key)
    {
    }
    Vtl15::Vtl15Imo* clone() const override { return new KeyedOperation(*this); }
    Operation type() const override { return Operation_Measurements; }
    bool isRemovable() const override { return m_removable; }
    bool isEqual(const Vtl15::Vtl15Imo& other) const override
    {
        // The cast gives null for an operand of another class, which then compares unequal.
        const auto* keyed = dynamic_cast<const KeyedOperation*>(&other);
        return keyed && isSameType(other) && keyed->m_key == m_key;
    }

private:
    bool m_removable;
    int m_key;
};

} // namespace VtlTest
