#pragma once

#include "BirchKeys.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// One key of a key-ordered index: an unsigned 64-bit time stamp (100 us units); all bits set is
// the invalid key that stands for "no key" in every answer of the index.
class CebBirchKey final
{
public:
    constexpr CebBirchKey() = default;
    constexpr explicit CebBirchKey(quint64 value)
        : m_value(value)
    {
    }

    static constexpr CebBirchKey invalid() { return CebBirchKey(); }

    constexpr quint64 value() const { return m_value; }
    constexpr bool isValid() const { return m_value != kBirchInvalidKey; }
    // The upper 32 bits: keys with the same upper half share one group of the index.
    constexpr quint32 upperHalf() const { return quint32(m_value >> 32); }
    constexpr quint32 lowerHalf() const { return quint32(m_value); }

    // Log form: "@" and the 64 binary digits, or "@invalid".
    QString text() const;

    friend constexpr bool operator<(CebBirchKey a, CebBirchKey b) { return a.m_value < b.m_value; }
    friend constexpr bool operator==(CebBirchKey a, CebBirchKey b)
    {
        return a.m_value == b.m_value;
    }
    friend constexpr bool operator!=(CebBirchKey a, CebBirchKey b) { return !(a == b); }

private:
    quint64 m_value = kBirchInvalidKey;
};

// The key's log text; one blank follows when the stream adds spaces.
QDebug operator<<(QDebug stream, CebBirchKey key);

} // namespace Vtl15
