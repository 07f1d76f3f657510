#include "Vtl15CssR26mmLiveModePhase_Entire.h"

#include "Vtl15CssR26mmInstantaneousValues_Entire.h"
#include "Vtl15CssR26mmTotalValues_Entire.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssR26mmLiveModePhase_Entire::Vtl15CssR26mmLiveModePhase_Entire(
    Vtl15CmmR26LiveModePhase* record)
    : m_record(record)
{
}

Vtl15CssR26mmLiveModePhase_Entire::~Vtl15CssR26mmLiveModePhase_Entire() = default;

int Vtl15CssR26mmLiveModePhase_Entire::payloadBytes(int wires)
{
    return kTotalBytes + kWireBytes * Vtl15CmmR26LiveModePhase::wiresOf(wires).size();
}

Status Vtl15CssR26mmLiveModePhase_Entire::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmmR26TotalValues total = m_record->totalValues();
    QByteArray image;
    Status status = Vtl15CssR26mmTotalValues_Entire(&total).serialize(image);
    for (Wire wire : Vtl15CmmR26LiveModePhase::wiresOf(m_record->wires())) {
        if (status != Status_Ok)
            return status;
        Vtl15CmmR26InstantaneousValues values = m_record->values(wire);
        QByteArray block;
        status = Vtl15CssR26mmInstantaneousValues_Entire(&values).serialize(block);
        image.append(block);
    }
    if (status == Status_Ok)
        output = image;
    return status;
}

Status Vtl15CssR26mmLiveModePhase_Entire::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    const int expected = payloadBytes(m_record->wires());
    if (input.size() != expected) {
        qWarning() << "Invalid argument size:" << input.size() << expected;
        return Status_SizeInvalid;
    }
    Vtl15CmmR26TotalValues total = m_record->totalValues();
    Status status = Vtl15CssR26mmTotalValues_Entire(&total).deserialize(input.left(kTotalBytes));
    if (status != Status_Ok)
        return status;
    m_record->setTotalValues(total);
    int offset = kTotalBytes;
    for (Wire wire : Vtl15CmmR26LiveModePhase::wiresOf(m_record->wires())) {
        Vtl15CmmR26InstantaneousValues values = m_record->values(wire);
        status = Vtl15CssR26mmInstantaneousValues_Entire(&values).deserialize(
            input.mid(offset, kWireBytes));
        if (status != Status_Ok)
            return status;
        m_record->setValues(wire, values);
        offset += kWireBytes;
    }
    return Status_Ok;
}

} // namespace Vtl15
