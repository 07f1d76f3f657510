#include "Vtl15CssR26mmOscillogramValues_To256xUChar.h"

#include "R26OscillogramBlocks.h"

namespace Vtl15 {

Vtl15CssR26mmOscillogramValues_To256xUChar::Vtl15CssR26mmOscillogramValues_To256xUChar(
    Vtl15CmmR26OscillogramValues* record)
    : m_record(record)
{
}

Vtl15CssR26mmOscillogramValues_To256xUChar::~Vtl15CssR26mmOscillogramValues_To256xUChar() = default;

Status Vtl15CssR26mmOscillogramValues_To256xUChar::serialize(QByteArray& output)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return writeR26Oscillogram(*m_record, R26SampleWidth::Byte, output);
}

Status Vtl15CssR26mmOscillogramValues_To256xUChar::deserialize(const QByteArray& input)
{
    if (m_record == nullptr)
        return Status_ArgumentInvalid;
    return readR26Oscillogram(*m_record, R26SampleWidth::Byte, input);
}

} // namespace Vtl15
