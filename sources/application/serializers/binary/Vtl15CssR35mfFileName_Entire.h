#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

// Codec of an 8.3 file name on an R35-family analyzer's card in 11 bytes: the base name in 8,
// the extension in 3, blank padded, no dot. The layout is the R26 one; the R35 analyzers read
// the bytes as UTF-8, so only ASCII names have an 11-byte form.
class Vtl15CssR35mfFileName_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 11;

    // record must outlive the codec.
    explicit Vtl15CssR35mfFileName_Entire(Vtl15CmsR26FileName* record);
    ~Vtl15CssR35mfFileName_Entire() override;

    // A character outside ASCII gives Status_SizeInvalid (its UTF-8 form would not fit the
    // 11 bytes) and leaves output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 11 bytes, else Status_SizeInvalid; each part up to its first NUL, trimmed.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26FileName* m_record = nullptr;
};

} // namespace Vtl15
