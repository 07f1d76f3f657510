/*
 * Keeps a frame type and a wire as the selector, and a separate member for each kind of answer.
 * Storing an answer does not change the selector, and changing the selector clears no answer, so
 * data of earlier frames stay until overwritten.
 */
#include "Vtl15CmmR26BaseParameters.h"

#include "Vtl15CegcR35Float.h"
#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmmR26BaseParameters::Vtl15CmmR26BaseParameters()
    : m_values(kValueCount, invalidFloat())
{
}

Vtl15CmmR26BaseParameters::~Vtl15CmmR26BaseParameters() = default;

void Vtl15CmmR26BaseParameters::setFrameType(EmgR26FrameType frameType)
{
    // EmgR26FrameType is a plain int, so the compiler rules nothing out and the range is checked
    // here.
    if (frameType < 0 || frameType >= kFrameTypeCount) {
        qWarning() << "Value not handled in switch:" << frameType;
        return;
    }
    m_frameType = frameType;
}

void Vtl15CmmR26BaseParameters::setWire(int wire)
{
    switch (wire) {
    case Wire_L1:
    case Wire_L2:
    case Wire_L3:
    case Wire_N: m_wire = Wire(wire); return;
    default: qWarning() << "Value not handled in switch:" << wire;
    }
}

void Vtl15CmmR26BaseParameters::setValues(const QVector<float>& values)
{
    if (values.size() != kValueCount) {
        qWarning() << "Invalid vector size:" << values.size();
        return;
    }
    m_values = values;
}

// Answers of frames not currently selected count too, so leftovers can make two objects unequal.
bool operator==(const Vtl15CmmR26BaseParameters& a, const Vtl15CmmR26BaseParameters& b)
{
    return a.m_frameType == b.m_frameType && a.m_wire == b.m_wire
        && a.m_aggregatedValues == b.m_aggregatedValues && a.m_phaseValues == b.m_phaseValues
        && Vtl15CegcR35Float::isEqual(a.m_values, b.m_values) && a.m_phasor == b.m_phasor
        && a.m_shared == b.m_shared;
}

} // namespace Vtl15
