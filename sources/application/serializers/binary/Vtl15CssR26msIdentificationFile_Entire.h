#pragma once

#include "Vtl15CmsR26IdentificationFile.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of the decoded R26 identification file, 48 bytes: version (21), access code (3), disk
// quota (16), then 8 bytes that are zeros when written and not read.
class Vtl15CssR26msIdentificationFile_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 48;
    static constexpr int kVersionOffset = 0;
    static constexpr int kPinOffset = 21;
    static constexpr int kDiskQuotaOffset = 24;
    static constexpr int kReservedOffset = 40;

    // file must outlive the codec.
    explicit Vtl15CssR26msIdentificationFile_Entire(Vtl15CmsR26IdentificationFile* file);
    ~Vtl15CssR26msIdentificationFile_Entire() override;

    // The first failing part's status, and no output.
    Status serialize(QByteArray& output) override;
    // Exactly 48 bytes, else Status_SizeInvalid. The parts are read in order into new records;
    // the first failing part's status ends the read and the record stays unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26IdentificationFile* m_file = nullptr;
};

} // namespace Vtl15
