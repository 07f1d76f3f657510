#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GroupTemperature;

// Codec of the R35 temperature group: parameter word and two thresholds (FF FF FF FF for none).
class Vtl15CssR35msGroupTemperature_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 10;

    // record must outlive the codec.
    explicit Vtl15CssR35msGroupTemperature_Entire(Vtl15CmsR35GroupTemperature* record);
    ~Vtl15CssR35msGroupTemperature_Entire() override;

    // Parameter word and fields; a field that fails leaves output unchanged and gives its status.
    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and nothing changes. Fields are read in
    // order and stored one by one; the first failing field ends the read with its status.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GroupTemperature* m_record = nullptr;
};

} // namespace Vtl15
