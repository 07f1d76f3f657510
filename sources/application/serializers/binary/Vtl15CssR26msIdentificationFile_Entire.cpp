#include "Vtl15CssR26msIdentificationFile_Entire.h"

#include "Vtl15CssR26msDiskQuota_Entire.h"
#include "Vtl15CssR26msPin_Entire.h"
#include "Vtl15CssR26msVersion_Entire.h"

namespace Vtl15 {

namespace {

constexpr int kReservedBytes = Vtl15CssR26msIdentificationFile_Entire::kSizeBytes
    - Vtl15CssR26msIdentificationFile_Entire::kReservedOffset;

static_assert(Vtl15CssR26msIdentificationFile_Entire::kPinOffset
                  == Vtl15CssR26msVersion_Entire::kSizeBytes,
              "the code follows the version");
static_assert(Vtl15CssR26msIdentificationFile_Entire::kDiskQuotaOffset
                  == Vtl15CssR26msIdentificationFile_Entire::kPinOffset
                      + Vtl15CssR26msPin_Entire::kSizeBytes,
              "the disk quota follows the code");
static_assert(Vtl15CssR26msIdentificationFile_Entire::kReservedOffset
                  == Vtl15CssR26msIdentificationFile_Entire::kDiskQuotaOffset
                      + Vtl15CssR26msDiskQuota_Entire::kSizeBytes,
              "the reserved bytes follow the disk quota");

} // namespace

Vtl15CssR26msIdentificationFile_Entire::Vtl15CssR26msIdentificationFile_Entire(
    Vtl15CmsR26IdentificationFile* file)
    : m_file(file)
{
}

Vtl15CssR26msIdentificationFile_Entire::~Vtl15CssR26msIdentificationFile_Entire() = default;

Status Vtl15CssR26msIdentificationFile_Entire::serialize(QByteArray& output)
{
    if (m_file == nullptr)
        return Status_ArgumentInvalid;
    Vtl15CmsR26Version version = m_file->version();
    Vtl15CmsR26Pin pin = m_file->pin();
    Vtl15CmsR26DiskQuota diskQuota = m_file->diskQuota();

    QByteArray versionImage;
    QByteArray pinImage;
    QByteArray quotaImage;
    Status status = Vtl15CssR26msVersion_Entire(&version).serialize(versionImage);
    if (status == Status_Ok)
        status = Vtl15CssR26msPin_Entire(&pin).serialize(pinImage);
    if (status == Status_Ok)
        status = Vtl15CssR26msDiskQuota_Entire(&diskQuota).serialize(quotaImage);
    if (status != Status_Ok)
        return status;

    output = versionImage + pinImage + quotaImage + QByteArray(kReservedBytes, '\0');
    return Status_Ok;
}

Status Vtl15CssR26msIdentificationFile_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_file == nullptr)
        return Status_ArgumentInvalid;

    Vtl15CmsR26Version version;
    Vtl15CmsR26Pin pin;
    Vtl15CmsR26DiskQuota diskQuota;
    Status status = Vtl15CssR26msVersion_Entire(&version).deserialize(
        input.mid(kVersionOffset, Vtl15CssR26msVersion_Entire::kSizeBytes));
    if (status == Status_Ok)
        status = Vtl15CssR26msPin_Entire(&pin).deserialize(
            input.mid(kPinOffset, Vtl15CssR26msPin_Entire::kSizeBytes));
    if (status == Status_Ok)
        status = Vtl15CssR26msDiskQuota_Entire(&diskQuota)
                     .deserialize(
                         input.mid(kDiskQuotaOffset, Vtl15CssR26msDiskQuota_Entire::kSizeBytes));
    if (status != Status_Ok)
        return status;

    *m_file = Vtl15CmsR26IdentificationFile(version, pin, diskQuota);
    return Status_Ok;
}

} // namespace Vtl15
