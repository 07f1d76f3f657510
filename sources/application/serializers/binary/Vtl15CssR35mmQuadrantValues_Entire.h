#pragma once

#include "Vtl15IssR35Serializer.h"

namespace Vtl15 {

class Vtl15CmmR35QuadrantValues;

// Codec of the quadrant block of the measurements answer: for each quadrant parameter of the set
// in force (outer) and each phase column 0, 1, 2, 7 (inner) one float; 128 bytes for the
// reduced set, 384 for the full one.
class Vtl15CssR35mmQuadrantValues_Entire final : public Vtl15IssR35Serializer
{
public:
    // The block size of the set in force.
    static int sizeBytes();

    // record must outlive the codec.
    explicit Vtl15CssR35mmQuadrantValues_Entire(Vtl15CmmR35QuadrantValues* record);
    ~Vtl15CssR35mmQuadrantValues_Entire() override;

    // A pair the record does not hold is written as 0.0.
    Status serialize(QByteArray& output) override;
    // Exactly sizeBytes(), else Status_SizeInvalid and the record is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    Vtl15CmmR35QuadrantValues* m_record = nullptr;
};

} // namespace Vtl15
