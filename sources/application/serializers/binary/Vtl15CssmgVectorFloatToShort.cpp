#include "Vtl15CssmgVectorFloatToShort.h"

#include "ScaledSamples.h"

#include <QtCore/QtEndian>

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
    QByteArray bytes(m_values->size() * kItemSizeBytes, '\0');
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    for (int i = 0; i < m_values->size(); ++i) {
        const qint16 sample = scaledSample(m_values->at(i), m_scale);
        qToLittleEndian(sample, out + kItemSizeBytes * i);
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CssmgVectorFloatToShort::deserialize(const QByteArray& input)
{
    if (m_values == nullptr)
        return Status_ArgumentInvalid;
    // One item per sample exactly: more would be written past the vector, fewer read past the
    // input.
    if (input.size() != m_values->size() * kItemSizeBytes)
        return Status_SizeInvalid;
    const uchar* in = reinterpret_cast<const uchar*>(input.constData());
    float* values = m_values->data();
    for (int i = 0; i < m_values->size(); ++i)
        values[i] = float(qFromLittleEndian<qint16>(in + kItemSizeBytes * i)) * m_scale;
    return Status_Ok;
}

} // namespace Vtl15
