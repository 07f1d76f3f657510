#include "ScaledSamples.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QtEndian>

#include <cmath>
#include <limits>

namespace Vtl15 {

qint16 scaledSample(float value, float scale)
{
    const float rounded = roundHalfAway(value / scale);
    // The range test comes before the conversion: converting a NaN or an out-of-range float to
    // an integer is undefined.
    if (!std::isfinite(rounded) || rounded < float(std::numeric_limits<qint16>::min())
        || rounded > float(std::numeric_limits<qint16>::max()))
        return std::numeric_limits<qint16>::min();
    return qint16(rounded);
}

Status writeScaledSamples(const QVector<float>& values, float scale, int itemBytes,
                          QByteArray& output)
{
    QByteArray bytes(values.size() * itemBytes, '\0');
    uchar* out = reinterpret_cast<uchar*>(bytes.data());
    for (int i = 0; i < values.size(); ++i) {
        const qint16 sample = scaledSample(values.at(i), scale);
        if (itemBytes == 1)
            out[i] = uchar(quint16(sample) & 0xFF);
        else
            qToLittleEndian(sample, out + itemBytes * i);
    }
    output = bytes;
    return Status_Ok;
}

Status readScaledSamples(const QByteArray& input, float scale, int itemBytes,
                         QVector<float>& values)
{
    // One item per value exactly: more would be written past the vector, fewer read past the
    // input.
    if (input.size() != values.size() * itemBytes)
        return Status_SizeInvalid;
    const uchar* in = reinterpret_cast<const uchar*>(input.constData());
    float* out = values.data();
    for (int i = 0; i < values.size(); ++i) {
        const qint16 sample =
            itemBytes == 1 ? qint8(in[i]) : qFromLittleEndian<qint16>(in + itemBytes * i);
        out[i] = float(sample) * scale;
    }
    return Status_Ok;
}

} // namespace Vtl15
