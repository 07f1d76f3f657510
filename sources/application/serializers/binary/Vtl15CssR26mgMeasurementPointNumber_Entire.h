#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmgMeasurementPointNumber;

// Codec of an R26 measurement point number as one byte, the number 1 to 4.
class Vtl15CssR26mgMeasurementPointNumber_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 1;

    // record must outlive the codec.
    explicit Vtl15CssR26mgMeasurementPointNumber_Entire(Vtl15CmgMeasurementPointNumber* record);
    ~Vtl15CssR26mgMeasurementPointNumber_Entire() override;

    // An index outside 0 to 3 logs "invalid point number:" and gives Status_ArgumentInvalid.
    Status serialize(QByteArray& output) override;
    // Exactly one byte, else Status_SizeInvalid; a byte outside 1 to 4 logs "invalid point number
    // value:" and gives Status_ArgumentInvalid. On success the point is replaced by the one of
    // that number, without a name.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmgMeasurementPointNumber* m_record = nullptr;
};

} // namespace Vtl15
