#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmsR35Transducer;

// Codec of a transducer rating in the R35 point images: primary float, then secondary float.
class Vtl15CssR35msTransducer_Entire final : public Vtl15IssR35Serializer
{
public:
    static constexpr int kSizeBytes = 8;

    // record must outlive the codec.
    explicit Vtl15CssR35msTransducer_Entire(Vtl15CmsR35Transducer* record);
    ~Vtl15CssR35msTransducer_Entire() override;

    Status serialize(QByteArray& output) override;
    // Exactly eight bytes, else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR35Transducer* m_record = nullptr;
};

} // namespace Vtl15
