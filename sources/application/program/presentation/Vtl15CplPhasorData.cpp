/*
 * Keeps the measures in one flat array and the asymmetry coefficients in two small tables with
 * fixed keys. Getters and setters check the position or key first, so a bad one is logged and
 * never reaches the storage. Setters then compare with the stored value, NaN counting as equal to
 * NaN, and signal only a difference. clear() signals in every case, while assignment stays silent.
 */
#include "Vtl15CplPhasorData.h"

#include "Vtl15NumericUtilities.h"
#include "Vtl15WireIndex.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

// A plain == is false for two NaNs, so without the second test each poll that again brings no
// value would count as a change and emit a signal.
bool sameFloat(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

Vtl15CmgMap<Vtl15CplPhasorData::AsymmetryCoefficient, float> noAsymmetry()
{
    // Both keys are entered from the start, so a coefficient that was never set reads as NaN and
    // not as a default 0, which would look like a measured value.
    return Vtl15CmgMap<Vtl15CplPhasorData::AsymmetryCoefficient, float>()
        << qMakePair(Vtl15CplPhasorData::AsymmetryCoefficient_NegativeSequence, invalidFloat())
        << qMakePair(Vtl15CplPhasorData::AsymmetryCoefficient_ZeroSequence, invalidFloat());
}

bool isCoefficient(int coefficient)
{
    if (coefficient == Vtl15CplPhasorData::AsymmetryCoefficient_NegativeSequence
        || coefficient == Vtl15CplPhasorData::AsymmetryCoefficient_ZeroSequence)
        return true;
    qWarning() << "Invalid asymmetry coefficient" << coefficient;
    return false;
}

// Stores into an existing key of the table; true on a change.
bool storeCoefficient(Vtl15CmgMap<Vtl15CplPhasorData::AsymmetryCoefficient, float>& table,
                      int coefficient, float value)
{
    // The key is checked before the table is indexed, so that a stray number is not used as a key
    // of the table.
    if (!isCoefficient(coefficient))
        return false;
    float& stored = table[static_cast<Vtl15CplPhasorData::AsymmetryCoefficient>(coefficient)];
    if (sameFloat(stored, value))
        return false;
    stored = value;
    return true;
}

} // namespace

Vtl15CplPhasorData::Vtl15CplPhasorData(QObject* parent)
    : Vtl15Ipg(parent)
    , m_voltageAsymmetry(noAsymmetry())
    , m_currentAsymmetry(noAsymmetry())
    , m_probesSetup(kProbesSetupSize, '\0')
{
    m_values.fill(invalidFloat());
}

Vtl15CplPhasorData::Vtl15CplPhasorData(const Vtl15CplPhasorData& other)
    : Vtl15Ipg(other)
{
    *this = other;
}

Vtl15CplPhasorData& Vtl15CplPhasorData::operator=(const Vtl15CplPhasorData& other)
{
    m_values = other.m_values;
    m_voltageAsymmetry = other.m_voltageAsymmetry;
    m_currentAsymmetry = other.m_currentAsymmetry;
    m_probesSetup = other.m_probesSetup;
    return *this;
}

void Vtl15CplPhasorData::clear()
{
    // The probes-setup block is left as it is; only measures and coefficients are reset.
    m_values.fill(invalidFloat());
    m_voltageAsymmetry = noAsymmetry();
    m_currentAsymmetry = noAsymmetry();
    emit signalDataChanged();
}

bool Vtl15CplPhasorData::isPosition(int measure, Wire wire)
{
    if (measure >= 0 && measure < kMeasureCount && isIndexedWire(wire))
        return true;
    qWarning() << "Wrong position measurement:" << measure << "wire:" << int(wire);
    return false;
}

float Vtl15CplPhasorData::value(int measure, Wire wire) const
{
    if (!isPosition(measure, wire))
        return invalidFloat();
    // The array is laid out measure by measure, four wires each: measure 2 with wire index 1 is
    // element 2 * 4 + 1 = 9, and measure 4 with wire index 3 is element 19, the last of the 20.
    // setValue() must use the same formula.
    return m_values[static_cast<size_t>(measure * kWireCount + wireIndex(wire))];
}

void Vtl15CplPhasorData::setValue(int measure, Wire wire, float value)
{
    if (!isPosition(measure, wire))
        return;
    float& stored = m_values[static_cast<size_t>(measure * kWireCount + wireIndex(wire))];
    if (sameFloat(stored, value))
        return;
    stored = value;
    emit signalDataChanged();
}

float Vtl15CplPhasorData::voltageAsymmetry(int coefficient) const
{
    if (!isCoefficient(coefficient))
        return invalidFloat();
    return m_voltageAsymmetry.value(static_cast<AsymmetryCoefficient>(coefficient));
}

void Vtl15CplPhasorData::setVoltageAsymmetry(int coefficient, float value)
{
    if (storeCoefficient(m_voltageAsymmetry, coefficient, value))
        emit signalDataChanged();
}

float Vtl15CplPhasorData::currentAsymmetry(int coefficient) const
{
    if (!isCoefficient(coefficient))
        return invalidFloat();
    return m_currentAsymmetry.value(static_cast<AsymmetryCoefficient>(coefficient));
}

void Vtl15CplPhasorData::setCurrentAsymmetry(int coefficient, float value)
{
    if (storeCoefficient(m_currentAsymmetry, coefficient, value))
        emit signalDataChanged();
}

void Vtl15CplPhasorData::setProbesSetup(const QByteArray& block)
{
    // The constructor fills the block to the full size and other sizes are refused here, so
    // readers can count on 24 bytes.
    if (block.size() != kProbesSetupSize) {
        qWarning() << "Invalid probes setup size" << block.size();
        return;
    }
    if (block == m_probesSetup)
        return;
    m_probesSetup = block;
    emit signalDataChanged();
}

} // namespace Vtl15
