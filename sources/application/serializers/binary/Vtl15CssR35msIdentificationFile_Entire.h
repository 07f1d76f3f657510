#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35IdentificationFile;

// Codec of the deciphered identification file of an R35-family analyzer (48 bytes): the 23-byte
// identity, the three-digit code, the 16-byte card part and six reserved zero bytes.
class Vtl15CssR35msIdentificationFile_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 48;

    // record must outlive the codec.
    explicit Vtl15CssR35msIdentificationFile_Entire(Vtl15CmsR35IdentificationFile* record);
    ~Vtl15CssR35msIdentificationFile_Entire() override;

    // A failing part is logged with its status and returned.
    Status serialize(QByteArray& output) override;
    // Another size logs "invalid size. a: n e: 48" and gives Status_SizeInvalid. The parts are
    // read into fresh records; a failing part is logged with its status and returned, the record
    // untouched; it takes all three only when all were read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35IdentificationFile* m_record = nullptr;
};

} // namespace Vtl15
