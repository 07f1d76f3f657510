#include "Vtl15CssR26mmOscillogramValues_To256xUShort.h"

#include "R26OscillogramBlocks.h"

namespace Vtl15 {

Vtl15CssR26mmOscillogramValues_To256xUShort::Vtl15CssR26mmOscillogramValues_To256xUShort(
    Vtl15CmmR26OscillogramValues* record)
    : m_record(record)
{
}

Vtl15CssR26mmOscillogramValues_To256xUShort::~Vtl15CssR26mmOscillogramValues_To256xUShort() =
    default;

Status Vtl15CssR26mmOscillogramValues_To256xUShort::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return writeR26Oscillogram(*m_record, R26SampleWidth::Short, output);
}

Status Vtl15CssR26mmOscillogramValues_To256xUShort::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return readR26Oscillogram(*m_record, R26SampleWidth::Short, input);
}

} // namespace Vtl15
