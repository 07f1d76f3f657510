/*
 * Builds the record from its three parts, each copied into its own member; no check is made that
 * they belong to the same analyzer.
 */
#include "Vtl15CmsR26IdentificationFile.h"

namespace Vtl15 {

Vtl15CmsR26IdentificationFile::Vtl15CmsR26IdentificationFile(const Vtl15CmsR26Version& version,
                                                             const Vtl15CmsR26Pin& pin,
                                                             const Vtl15CmsR26DiskQuota& diskQuota)
    : m_version(version)
    , m_pin(pin)
    , m_diskQuota(diskQuota)
{
}

Vtl15CmsR26IdentificationFile::~Vtl15CmsR26IdentificationFile() = default;

} // namespace Vtl15
