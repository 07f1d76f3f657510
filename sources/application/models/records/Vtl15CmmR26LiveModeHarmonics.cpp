/*
 * Stores seven series of fifty values, one for each quantity flag, and lets callers reach only
 * those in the current set. Reads and writes both go through slotOf, which checks the flag and
 * turns it into an index. The set starts empty, so setQuantities has to come before setHarmonics.
 * Changing the set hides or reveals series but does not clear them.
 */
#include "Vtl15CmmR26LiveModeHarmonics.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15CmgMap.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kQuantityCount = 7;

const Vtl15CmgMap<int, quint8>& quantityIndices()
{
    // Each key is a single bit and its slot is the bit's position: 16 is bit 4, so slot 4.
    static const Vtl15CmgMap<int, quint8> s_harmonicsQuantityIndices = Vtl15CmgMap<int, quint8>()
        << qMakePair(1, quint8(0)) << qMakePair(2, quint8(1)) << qMakePair(4, quint8(2))
        << qMakePair(8, quint8(3)) << qMakePair(16, quint8(4)) << qMakePair(32, quint8(5))
        << qMakePair(64, quint8(6));
    return s_harmonicsQuantityIndices;
}

const QList<int>& harmonicsQuantities()
{
    static const QList<int> s_harmonicsQuantities = {1, 2, 4, 8, 16, 32, 64};
    return s_harmonicsQuantities;
}

} // namespace

// All seven series exist whatever the set is, so a slot from the table is a valid index.
Vtl15CmmR26LiveModeHarmonics::Vtl15CmmR26LiveModeHarmonics()
    : m_series(kQuantityCount, QVector<float>(kSeriesLength, invalidFloat()))
{
}

Vtl15CmmR26LiveModeHarmonics::~Vtl15CmmR26LiveModeHarmonics() = default;

QList<int> Vtl15CmmR26LiveModeHarmonics::quantitiesOf(int quantities)
{
    QList<int> result;
    for (int quantity : harmonicsQuantities()) {
        // For 21 (16 + 4 + 1) the result is 1, 4, 16; bits above 64 are ignored, and 0 gives an
        // empty list.
        if ((quantities & quantity) == quantity)
            result.append(quantity);
    }
    return result;
}

// Wire_None is not accepted, so a wire once set cannot be unset here.
void Vtl15CmmR26LiveModeHarmonics::setWire(int wire)
{
    switch (wire) {
    case Wire_L1:
    case Wire_L2:
    case Wire_L3:
    case Wire_N: m_wire = Wire(wire); return;
    default: qWarning() << "Invalid wire identifier:" << wire;
    }
}

void Vtl15CmmR26LiveModeHarmonics::setQuantities(int quantities)
{
    if (quantities < 0 || quantities >= kQuantitySetLimit) {
        qWarning().nospace() << "Invalid quantities set: 0x" << Qt::hex << quantities
                             << " Permissible: 0x" << Qt::hex << (kQuantitySetLimit - 1);
        return;
    }
    m_quantities = quantities;
}

int Vtl15CmmR26LiveModeHarmonics::slotOf(int quantity) const
{
    const auto found = quantityIndices().constFind(quantity);
    // Both tests are needed. The table refuses 0, which the mask test would let through, and
    // combined flags such as 3; the mask refuses a real flag outside the set, such as 2 when the
    // set is 5.
    if (found == quantityIndices().constEnd() || (m_quantities & quantity) != quantity) {
        qWarning() << "Invalid quantity identifier:" << quantity;
        return -1;
    }
    return found.value();
}

QVector<float> Vtl15CmmR26LiveModeHarmonics::harmonics(int quantity) const
{
    const int slot = slotOf(quantity);
    // The zeros stand for a refused quantity; a series in the set that was never stored reads as
    // invalidFloat() values.
    return slot < 0 ? QVector<float>(kSeriesLength, 0.0f) : m_series.at(slot);
}

void Vtl15CmmR26LiveModeHarmonics::setHarmonics(int quantity, const QVector<float>& series)
{
    // The identifier is checked before the length, so a call wrong in both logs only the
    // identifier.
    const int slot = slotOf(quantity);
    if (slot < 0)
        return;
    if (series.size() != kSeriesLength) {
        qWarning() << "Invalid size."
                   << "A:" << series.size() << "E:" << kSeriesLength;
        return;
    }
    m_series[slot] = series;
}

bool operator==(const Vtl15CmmR26LiveModeHarmonics& a, const Vtl15CmmR26LiveModeHarmonics& b)
{
    if (a.m_wire != b.m_wire || a.m_quantities != b.m_quantities
        || a.m_instantaneousValues != b.m_instantaneousValues)
        return false;
    // Series outside the set are compared as well, so data left from an earlier set can make two
    // objects differ.
    for (int i = 0; i < a.m_series.size(); ++i) {
        if (!Vtl15CegcR35Float::isEqual(a.m_series.at(i), b.m_series.at(i)))
            return false;
    }
    return true;
}

} // namespace Vtl15
