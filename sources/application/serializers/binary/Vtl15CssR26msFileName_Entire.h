#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

// Codec of an R26 8.3 file name in 11 bytes: the base name in 8, the extension in 3, each
// left-aligned and padded with spaces, one byte per character (Latin-1), no dot.
class Vtl15CssR26msFileName_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 11;
    static constexpr int kNameBytes = 8;
    static constexpr int kExtensionOffset = 8;
    static constexpr int kExtensionBytes = 3;

    // record must outlive the codec.
    explicit Vtl15CssR26msFileName_Entire(Vtl15CmsR26FileName* record);
    ~Vtl15CssR26msFileName_Entire() override;

    // Always 11 bytes: longer parts are cut, characters without a Latin-1 form become '?'.
    Status serialize(QByteArray& output) override;
    // Exactly 11 bytes, else Status_SizeInvalid. Each part is taken up to its first zero byte and
    // without its leading and trailing spaces.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26FileName* m_record = nullptr;
};

} // namespace Vtl15
