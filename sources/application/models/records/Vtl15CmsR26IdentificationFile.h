/*
 * Groups three independent records into one value that is passed around and compared as a whole.
 * The setters replace one part at a time and check nothing, so the parts can be filled in any
 * order.
 */
#pragma once

#include "Vtl15CmsR26DiskQuota.h"
#include "Vtl15CmsR26Pin.h"
#include "Vtl15CmsR26Version.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// The identification file of an R26 analyzer's memory card: the analyzer's version record, its
// access code and the card's disk quota.
class Vtl15CmsR26IdentificationFile : public Vtl15Ims
{
public:
    Vtl15CmsR26IdentificationFile() = default;
    Vtl15CmsR26IdentificationFile(const Vtl15CmsR26Version& version, const Vtl15CmsR26Pin& pin,
                                  const Vtl15CmsR26DiskQuota& diskQuota);
    Vtl15CmsR26IdentificationFile(const Vtl15CmsR26IdentificationFile&) = default;
    Vtl15CmsR26IdentificationFile& operator=(const Vtl15CmsR26IdentificationFile&) = default;
    ~Vtl15CmsR26IdentificationFile() override;

    // The getters return copies, so editing one part means reading it, changing it and handing it
    // back to its setter.
    Vtl15CmsR26Version version() const { return m_version; }
    void setVersion(const Vtl15CmsR26Version& version) { m_version = version; }
    Vtl15CmsR26Pin pin() const { return m_pin; }
    void setPin(const Vtl15CmsR26Pin& pin) { m_pin = pin; }
    Vtl15CmsR26DiskQuota diskQuota() const { return m_diskQuota; }
    void setDiskQuota(const Vtl15CmsR26DiskQuota& diskQuota) { m_diskQuota = diskQuota; }

    friend bool operator==(const Vtl15CmsR26IdentificationFile& a,
                           const Vtl15CmsR26IdentificationFile& b)
    {
        // Equality is left to the three parts, and the comparison stops at the first that differs.
        return a.m_version == b.m_version && a.m_pin == b.m_pin && a.m_diskQuota == b.m_diskQuota;
    }
    friend bool operator!=(const Vtl15CmsR26IdentificationFile& a,
                           const Vtl15CmsR26IdentificationFile& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26Version m_version;
    Vtl15CmsR26Pin m_pin;
    Vtl15CmsR26DiskQuota m_diskQuota;
};

} // namespace Vtl15

// Makes the type usable in QVariant; it has to follow the complete class and stand outside the
// namespace.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26IdentificationFile)
