/*
 * Maps a wire and a kind to a position in one flat row of 36 values. Single reads and writes share
 * indexOf, which does all the checking and logging, while setValues replaces the whole row at
 * once.
 */
#include "Vtl15CmmR26Shared.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

const Vtl15CmgMap<Wire, int>& wireBases()
{
    // The bases are kKindCount apart, so the ranges of the wires neither overlap nor leave gaps.
    static const Vtl15CmgMap<Wire, int> s_wireBases = Vtl15CmgMap<Wire, int>()
        << qMakePair(Wire_L1, 0) << qMakePair(Wire_L2, 9) << qMakePair(Wire_L3, 18)
        << qMakePair(Wire_N, 27);
    return s_wireBases;
}

} // namespace

Vtl15CmmR26Shared::Vtl15CmmR26Shared()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26Shared::~Vtl15CmmR26Shared() = default;

int Vtl15CmmR26Shared::indexOf(Wire wire, int kind)
{
    // The wire is checked first; if both arguments are bad, only the wire is reported.
    const auto base = wireBases().constFind(wire);
    if (base == wireBases().constEnd()) {
        qWarning() << "Value not handled in switch:" << int(wire);
        qWarning() << "Invalid argument";
        return -1;
    }
    // Without this check a bad kind could land on a neighbouring wire: L1 with kind 9 would give
    // index 9, which is L2 with kind 0.
    if (kind < 0 || kind >= kKindCount) {
        qWarning() << "Value not handled in switch:" << kind;
        qWarning() << "Invalid argument";
        return -1;
    }
    // L3 with kind 5 gives 18 + 5 = 23; the highest result is N with kind 8, 27 + 8 = 35.
    return base.value() + kind;
}

float Vtl15CmmR26Shared::value(Wire wire, int kind) const
{
    const int index = indexOf(wire, kind);
    return index < 0 ? invalidFloat() : m_values.at(index);
}

void Vtl15CmmR26Shared::setValue(Wire wire, int kind, float value)
{
    const int index = indexOf(wire, kind);
    if (index >= 0)
        m_values[index] = value;
}

void Vtl15CmmR26Shared::setValues(const QVector<float>& values)
{
    if (values.size() != kValueCount) {
        qWarning() << "Invalid argument";
        return;
    }
    m_values = values;
}

bool operator==(const Vtl15CmmR26Shared& a, const Vtl15CmmR26Shared& b)
{
    return Vtl15CegcR35Float::isEqual(a.m_values, b.m_values);
}

} // namespace Vtl15
