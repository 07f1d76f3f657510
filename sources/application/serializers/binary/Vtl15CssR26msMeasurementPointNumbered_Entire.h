#pragma once

#include "Vtl15IssR26Serializer.h"

namespace Vtl15 {

class Vtl15CmsR26MeasurementPointNumbered;

// Codec of the settings image of an addressed R26 measurement point (988 bytes): the point
// number byte, then the 987-byte image of the point. It is also the content of the analyzer's
// EN 50160 configuration file, followed there by the CRC.
class Vtl15CssR26msMeasurementPointNumbered_Entire final : public Vtl15IssR26Serializer
{
public:
    static constexpr int kSizeBytes = 988;

    // record must outlive the codec.
    explicit Vtl15CssR26msMeasurementPointNumbered_Entire(
        Vtl15CmsR26MeasurementPointNumbered* record);
    ~Vtl15CssR26msMeasurementPointNumbered_Entire() override;

    // A point index outside 0 to 3 or a refused part gives its status; output unchanged.
    Status serialize(QByteArray& output) override;
    // Exactly 988 bytes, else "invalid size:" and Status_SizeInvalid. The point number and the
    // point are read into new records; the bound record changes only when both were read.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmsR26MeasurementPointNumbered* m_record = nullptr;
};

} // namespace Vtl15
