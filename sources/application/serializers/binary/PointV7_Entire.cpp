#include "PointV7_Entire.h"

#include "GroupsV7_Entire.h"
#include "OqtMeterRecordingConfiguration.h"

namespace Vtl {

PointV7_Entire::PointV7_Entire(Vtl15::OqtMeterRecordingConfiguration* configuration)
    : Vtl15::Vtl15CssR35v6msPoint_Entire(configuration)
{
}

PointV7_Entire::~PointV7_Entire() = default;

int PointV7_Entire::size() const
{
    return kSizeBytes;
}

Vtl15::Status PointV7_Entire::writeGroups(QByteArray& output)
{
    return writeWith<GroupsV7_Entire>(&configuration()->groups(), output);
}

Vtl15::Status PointV7_Entire::readGroups(const QByteArray& input, int& offset)
{
    return readWith<GroupsV7_Entire>(&configuration()->groups(), input, offset,
                                     GroupsV7_Entire::kSizeBytes);
}

} // namespace Vtl
