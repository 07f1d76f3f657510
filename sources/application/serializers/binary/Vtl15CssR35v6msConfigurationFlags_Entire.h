#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35ConfigurationFlags;

// Codec of the configuration flags of an R35 point in layouts 6 and 7: one 32-bit word that also
// carries the analyzer's 16-bit flags word.
class Vtl15CssR35v6msConfigurationFlags_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 4;

    // record must outlive the codec.
    explicit Vtl15CssR35v6msConfigurationFlags_Entire(Vtl15CmsR35ConfigurationFlags* record);
    ~Vtl15CssR35v6msConfigurationFlags_Entire() override;

    // A registration mode or method without a wire code gives Status_ArgumentInvalid and output
    // is unchanged.
    Status serialize(QByteArray& output) override;
    // At least kSizeBytes bytes (only those are used), else Status_SizeInvalid. A code without a
    // table row gives Status_ArgumentInvalid; the record is only changed on success. Bits without
    // a field are ignored.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35ConfigurationFlags* m_record = nullptr;
};

} // namespace Vtl15
