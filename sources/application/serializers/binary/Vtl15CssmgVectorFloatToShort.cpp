/*
 * Hands the bound samples and their scale to shared routines with a two-byte item size, using the
 * same scale both ways.
 */
#include "Vtl15CssmgVectorFloatToShort.h"

#include "ScaledSamples.h"

namespace Vtl15 {

Vtl15CssmgVectorFloatToShort::Vtl15CssmgVectorFloatToShort(QVector<float>* values, float scale)
    : m_values(values)
    , m_scale(scale)
{
}

Vtl15CssmgVectorFloatToShort::~Vtl15CssmgVectorFloatToShort() = default;

Status Vtl15CssmgVectorFloatToShort::serialize(QByteArray& output)
{
    if (m_values == nullptr)
        return Status_ArgumentInvalid;
    return writeScaledSamples(*m_values, m_scale, kItemSizeBytes, output);
}

Status Vtl15CssmgVectorFloatToShort::deserialize(const QByteArray& input)
{
    // The routine receives the vector by reference, so a null pointer must be refused before it is
    // dereferenced.
    if (m_values == nullptr)
        return Status_ArgumentInvalid;
    return readScaledSamples(input, m_scale, kItemSizeBytes, *m_values);
}

} // namespace Vtl15
