#include "Vtl15CssR35v6msPoint_Entire.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CssR35v6msGroups_Entire.h"

namespace Vtl15 {

Vtl15CssR35v6msPoint_Entire::Vtl15CssR35v6msPoint_Entire(
    OqtMeterRecordingConfiguration* configuration)
    : Vtl15CssR35v3msPoint_Entire(configuration)
{
}

Vtl15CssR35v6msPoint_Entire::~Vtl15CssR35v6msPoint_Entire() = default;

int Vtl15CssR35v6msPoint_Entire::size() const
{
    return kSizeBytes;
}

Status Vtl15CssR35v6msPoint_Entire::writeName(QByteArray& output)
{
    return writeNameOfWidth(output, kNameWidthBytes);
}

Status Vtl15CssR35v6msPoint_Entire::readName(const QByteArray& input, int& offset)
{
    return readNameOfWidth(input, offset, kNameWidthBytes);
}

Status Vtl15CssR35v6msPoint_Entire::writeConfigurationFlags(QByteArray& output)
{
    return writeWideFlags(output);
}

Status Vtl15CssR35v6msPoint_Entire::readConfigurationFlags(const QByteArray& input, int& offset)
{
    return readWideFlags(input, offset);
}

Status Vtl15CssR35v6msPoint_Entire::writeGroups(QByteArray& output)
{
    return writeWith<Vtl15CssR35v6msGroups_Entire>(&configuration()->groups(), output);
}

Status Vtl15CssR35v6msPoint_Entire::readGroups(const QByteArray& input, int& offset)
{
    return readWith<Vtl15CssR35v6msGroups_Entire>(&configuration()->groups(), input, offset,
                                                  Vtl15CssR35v6msGroups_Entire::kSizeBytes);
}

} // namespace Vtl15
