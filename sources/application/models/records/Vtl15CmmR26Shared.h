#pragma once

#include "Vtl15Wire.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Nine live values (kinds 0-8) for each of the wires L1, L2, L3 and N of an R26 analyzer, 36 in
// all at wire base (0, 9, 18, 27) + kind; the time plot draws kind 1 as the voltage and kind 5 as
// the current. Every value is invalidFloat() until delivered.
class Vtl15CmmR26Shared
{
public:
    static constexpr int kKindCount = 9;
    static constexpr int kValueCount = 36;
    static constexpr int kVoltageKind = 1;
    static constexpr int kCurrentKind = 5;

    Vtl15CmmR26Shared();
    Vtl15CmmR26Shared(const Vtl15CmmR26Shared&) = default;
    Vtl15CmmR26Shared& operator=(const Vtl15CmmR26Shared&) = default;
    virtual ~Vtl15CmmR26Shared();

    // Another wire or a kind above 8 logs "Value not handled in switch:" with it, then "Invalid
    // argument"; the read gives invalidFloat(), the write stores nothing.
    float value(Wire wire, int kind) const;
    void setValue(Wire wire, int kind, float value);

    const QVector<float>& values() const { return m_values; }
    // Exactly 36 values, else "Invalid argument" and no change.
    void setValues(const QVector<float>& values);

    // Element by element; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26Shared& a, const Vtl15CmmR26Shared& b);
    friend bool operator!=(const Vtl15CmmR26Shared& a, const Vtl15CmmR26Shared& b)
    {
        return !(a == b);
    }

private:
    // The index of (wire, kind), or -1 after the warnings.
    static int indexOf(Wire wire, int kind);

    QVector<float> m_values;
};

} // namespace Vtl15
