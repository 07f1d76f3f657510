#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35ParameterConfig;

// Codec of a group's parameter configuration: one 16-bit word, one bit per switch (bits 0-8).
class Vtl15CssR35msParameterConfig_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 2;

    // record must outlive the codec.
    explicit Vtl15CssR35msParameterConfig_Entire(Vtl15CmsR35ParameterConfig* record);
    ~Vtl15CssR35msParameterConfig_Entire() override;

    // A threshold kind or measurement base other than 0 or 1 gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // At least two bytes (only the first two are used), else Status_SizeInvalid. Bits 9-15 are
    // ignored. The record is only changed on success.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35ParameterConfig* m_record = nullptr;
};

} // namespace Vtl15
