#pragma once

#include "Vtl15IssSerializer.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Codec of a run of samples as signed 16-bit little-endian integers of value / scale (rounded to the nearest,
// halves away from zero; out of range gives -32768, of which the 2-byte form keeps the low
// bits); reading multiplies back by the scale. 2 byte(s) per sample.
class Vtl15CssmgVectorFloatToShort final : public Vtl15IssSerializer
{
public:
    static constexpr int kItemSizeBytes = 2;

    // values must outlive the codec; scale is the value of one integer step.
    Vtl15CssmgVectorFloatToShort(QVector<float>* values, float scale);
    ~Vtl15CssmgVectorFloatToShort() override;

    // One item per sample, in order.
    Status serialize(QByteArray& output) override;
    // The vector keeps its length: exactly 2 byte(s) per sample are required, else
    // Status_SizeInvalid and the vector is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    QVector<float>* m_values = nullptr;
    float m_scale = 1.0f;
};

} // namespace Vtl15
