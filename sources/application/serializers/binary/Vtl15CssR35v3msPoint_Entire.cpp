#include "Vtl15CssR35v3msPoint_Entire.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CssR35v3msGroups_Entire.h"

namespace Vtl15 {

Vtl15CssR35v3msPoint_Entire::Vtl15CssR35v3msPoint_Entire(
    OqtMeterRecordingConfiguration* configuration)
    : Vtl15CssR35v2msPoint_Entire(configuration)
{
}

Vtl15CssR35v3msPoint_Entire::~Vtl15CssR35v3msPoint_Entire() = default;

int Vtl15CssR35v3msPoint_Entire::size() const
{
    return kSizeBytes;
}

Status Vtl15CssR35v3msPoint_Entire::writeHarmonics(QByteArray& output)
{
    return writeHarmonicsCode(output);
}

Status Vtl15CssR35v3msPoint_Entire::readHarmonics(const QByteArray& input, int& offset)
{
    return readHarmonicsCode(input, offset);
}

Status Vtl15CssR35v3msPoint_Entire::writeGroups(QByteArray& output)
{
    return writeWith<Vtl15CssR35v3msGroups_Entire>(&configuration()->groups(), output);
}

Status Vtl15CssR35v3msPoint_Entire::readGroups(const QByteArray& input, int& offset)
{
    return readWith<Vtl15CssR35v3msGroups_Entire>(&configuration()->groups(), input, offset,
                                                  Vtl15CssR35v3msGroups_Entire::kSizeBytes);
}

} // namespace Vtl15
