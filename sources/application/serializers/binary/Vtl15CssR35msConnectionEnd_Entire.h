#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35ConnectionEnd;

// Codec of the logout option of an R35 connection end: one byte, 0 logout, 1 mass storage.
class Vtl15CssR35msConnectionEnd_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR35msConnectionEnd_Entire(Vtl15CmsR35ConnectionEnd* record);
    ~Vtl15CssR35msConnectionEnd_Entire() override;

    // An option without a code gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // An empty input gives Status_SizeInvalid; otherwise the first byte's option, or logout for
    // a byte that names none (further bytes are ignored).
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35ConnectionEnd* m_record = nullptr;
};

} // namespace Vtl15
