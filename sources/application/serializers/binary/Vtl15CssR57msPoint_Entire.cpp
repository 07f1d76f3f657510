#include "Vtl15CssR57msPoint_Entire.h"

namespace Vtl15 {

Vtl15CssR57msPoint_Entire::Vtl15CssR57msPoint_Entire(OqtMeterRecordingConfiguration* configuration)
    : Vtl15CssR35v3msPoint_Entire(configuration)
{
}

Vtl15CssR57msPoint_Entire::~Vtl15CssR57msPoint_Entire() = default;

int Vtl15CssR57msPoint_Entire::size() const
{
    return kSizeBytes;
}

Status Vtl15CssR57msPoint_Entire::writeName(QByteArray& output)
{
    return writeNameOfWidth(output, kNameWidthBytes);
}

Status Vtl15CssR57msPoint_Entire::readName(const QByteArray& input, int& offset)
{
    return readNameOfWidth(input, offset, kNameWidthBytes);
}

Status Vtl15CssR57msPoint_Entire::readRegistrationIntervals(const QByteArray& input, int& offset)
{
    return skipRegistrationIntervals(input, offset);
}

Status Vtl15CssR57msPoint_Entire::writeConfigurationFlags(QByteArray& output)
{
    return writeWideFlags(output);
}

Status Vtl15CssR57msPoint_Entire::readConfigurationFlags(const QByteArray& input, int& offset)
{
    return readWideFlags(input, offset);
}

} // namespace Vtl15
