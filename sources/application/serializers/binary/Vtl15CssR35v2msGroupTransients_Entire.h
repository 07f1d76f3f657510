#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35GroupTransients;

// Codec of the R35 transients group: parameter word, sampling and method codes, threshold, periods.
class Vtl15CssR35v2msGroupTransients_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 16;

    // record must outlive the codec.
    explicit Vtl15CssR35v2msGroupTransients_Entire(Vtl15CmsR35GroupTransients* record);
    ~Vtl15CssR35v2msGroupTransients_Entire() override;

    // Parameter word and fields; a field that fails leaves output unchanged and gives its status.
    Status serialize(QByteArray& output) override;
    // Exactly kSizeBytes bytes, else Status_SizeInvalid and nothing changes. Fields are read in
    // order and stored one by one; the first failing field ends the read with its status.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35GroupTransients* m_record = nullptr;
};

} // namespace Vtl15
