#include "Vtl15CmotDiskFormat.h"

namespace Vtl15 {

Vtl15CmotDiskFormat::Vtl15CmotDiskFormat(bool backupNorms)
    : m_backupNorms(backupNorms)
{
}

bool Vtl15CmotDiskFormat::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotDiskFormat>(*this, other);
}

bool Vtl15CmotDiskFormat::equals(const Vtl15CmotDiskFormat& other) const
{
    return type() == other.type() && m_backupNorms == other.m_backupNorms;
}

} // namespace Vtl15
