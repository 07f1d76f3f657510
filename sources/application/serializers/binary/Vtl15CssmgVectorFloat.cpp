/*
 * Writes and reads a vector of floats by running the single-float codec on each item. Both
 * directions work on a local result and hand it over only at the end, so a failure part way
 * changes neither the output nor the bound vector.
 */
#include "Vtl15CssmgVectorFloat.h"

#include "RecordGuard.h"
#include "Vtl15CssmgFloat.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CssmgVectorFloat::Vtl15CssmgVectorFloat(QVector<float>* values, int minimumCount)
    : m_values(values)
    , m_minimumCount(minimumCount)
{
}

Vtl15CssmgVectorFloat::~Vtl15CssmgVectorFloat() = default;

Status Vtl15CssmgVectorFloat::serialize(QByteArray& output)
{
    if (missingRecord(m_values))
        return Status_ArgumentInvalid;
    QByteArray image;
    for (float value : qAsConst(*m_values)) {
        QByteArray item;
        const Status status = Vtl15CssmgFloat(&value).serialize(item);
        if (status != Status_Ok)
            return status;
        image.append(item);
    }
    // Four zero bytes are the float 0.0. Three values with a minimum of 5 give 12 + 8 = 20 bytes.
    for (int written = m_values->size(); written < m_minimumCount; ++written)
        image.append(QByteArray(kItemSizeBytes, '\0'));
    output = image;
    return Status_Ok;
}

Status Vtl15CssmgVectorFloat::deserialize(const QByteArray& input)
{
    if (missingRecord(m_values))
        return Status_ArgumentInvalid;
    // Compared in 64 bits: a vector of more than 2^29 items must not wrap the expected length.
    const qint64 needed = qint64(kItemSizeBytes) * m_values->size();
    if (input.size() < needed) {
        qWarning() << "Invalid size:" << input.size() << "not eq" << needed;
        return Status_SizeInvalid;
    }
    // The bound vector's current length decides how many items are read, so it must be sized
    // beforehand; an empty one accepts any input and stays empty.
    QVector<float> read(m_values->size());
    for (int i = 0; i < read.size(); ++i) {
        const Status status =
            Vtl15CssmgFloat(&read[i]).deserialize(input.mid(i * kItemSizeBytes, kItemSizeBytes));
        if (status != Status_Ok)
            return status;
    }
    *m_values = read;
    return Status_Ok;
}

} // namespace Vtl15
