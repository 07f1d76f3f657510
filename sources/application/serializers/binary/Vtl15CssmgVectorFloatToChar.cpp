/*
 * Hands the bound samples and their scale to shared routines with a one-byte item size, using the
 * same scale both ways.
 */
#include "Vtl15CssmgVectorFloatToChar.h"

#include "ScaledSamples.h"

namespace Vtl15 {

Vtl15CssmgVectorFloatToChar::Vtl15CssmgVectorFloatToChar(QVector<float>* values, float scale)
    : m_values(values)
    , m_scale(scale)
{
}

Vtl15CssmgVectorFloatToChar::~Vtl15CssmgVectorFloatToChar() = default;

Status Vtl15CssmgVectorFloatToChar::serialize(QByteArray& output)
{
    if (m_values == nullptr)
        return Status_ArgumentInvalid;
    return writeScaledSamples(*m_values, m_scale, kItemSizeBytes, output);
}

Status Vtl15CssmgVectorFloatToChar::deserialize(const QByteArray& input)
{
    // The routine receives the vector by reference, so a null pointer must be refused before it is
    // dereferenced.
    if (m_values == nullptr)
        return Status_ArgumentInvalid;
    return readScaledSamples(input, m_scale, kItemSizeBytes, *m_values);
}

} // namespace Vtl15
