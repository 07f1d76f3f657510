#pragma once

#include "R57IdentityBlock.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35IdentificationFile;

// Codec of the HQZR57's deciphered identification file (112 bytes, its identity block); reading
// only.
class Vtl15CssHQZR57msIdentificationFile_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = R57IdentityBlock::kSizeBytes;

    // record must outlive the codec.
    explicit Vtl15CssHQZR57msIdentificationFile_Entire(Vtl15CmsR35IdentificationFile* record);
    ~Vtl15CssHQZR57msIdentificationFile_Entire() override;

    // Not supported: Status_NotSet, nothing written.
    Status serialize(QByteArray& output) override;
    // Exactly 112 bytes, else Status_SizeInvalid. A failing identity block is logged with its
    // status and returned, the record untouched; otherwise the record becomes the decoded info
    // with code 0 and the default quota geometry.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35IdentificationFile* m_record = nullptr;
};

} // namespace Vtl15
