#include "Vtl15CssR35v2msPoint_Entire.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CssR35v2msGroups_Entire.h"

namespace Vtl15 {

Vtl15CssR35v2msPoint_Entire::Vtl15CssR35v2msPoint_Entire(
    OqtMeterRecordingConfiguration* configuration)
    : Vtl15CssR35msPoint_Entire(configuration)
{
}

Vtl15CssR35v2msPoint_Entire::~Vtl15CssR35v2msPoint_Entire() = default;

int Vtl15CssR35v2msPoint_Entire::size() const
{
    return kSizeBytes;
}

Status Vtl15CssR35v2msPoint_Entire::writeCurrentZeroing(QByteArray& output)
{
    return writeZeroing(output);
}

Status Vtl15CssR35v2msPoint_Entire::readCurrentZeroing(const QByteArray& input, int& offset)
{
    return readZeroing(input, offset);
}

Status Vtl15CssR35v2msPoint_Entire::writeGroups(QByteArray& output)
{
    return writeWith<Vtl15CssR35v2msGroups_Entire>(&configuration()->groups(), output);
}

Status Vtl15CssR35v2msPoint_Entire::readGroups(const QByteArray& input, int& offset)
{
    return readWith<Vtl15CssR35v2msGroups_Entire>(&configuration()->groups(), input, offset,
                                                  Vtl15CssR35v2msGroups_Entire::kSizeBytes);
}

} // namespace Vtl15
