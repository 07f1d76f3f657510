#pragma once

#include "Vtl15IssSerializer.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Codec of a run of samples as signed 8-bit integers of value / scale (rounded to the nearest,
// halves away from zero; out of range gives -32768, of which the 1-byte form keeps the low
// bits); reading multiplies back by the scale. 1 byte(s) per sample.
class Vtl15CssmgVectorFloatToChar final : public Vtl15IssSerializer
{
public:
    static constexpr int kItemSizeBytes = 1;

    // values must outlive the codec; scale is the value of one integer step.
    Vtl15CssmgVectorFloatToChar(QVector<float>* values, float scale);
    ~Vtl15CssmgVectorFloatToChar() override;

    // One item per sample, in order.
    Status serialize(QByteArray& output) override;
    // The vector keeps its length: exactly 1 byte(s) per sample are required, else
    // Status_SizeInvalid and the vector is unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    QVector<float>* m_values = nullptr;
    float m_scale = 1.0f;
};

} // namespace Vtl15
