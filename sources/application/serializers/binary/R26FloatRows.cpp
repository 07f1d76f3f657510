/*
 * Converts rows of floats to and from bytes through the shared float vector codec, working on
 * copies so the caller's row changes only on success.
 */
#include "R26FloatRows.h"

#include "Vtl15CssmgVectorFloat.h"

namespace Vtl15 {

Status writeR26FloatRow(const QVector<float>& row, QByteArray& output)
{
    QVector<float> copy = row;
    return Vtl15CssmgVectorFloat(&copy, 0).serialize(output);
}

Status readR26FloatRow(QVector<float>& row, const QByteArray& input, R26RowLength length)
{
    if (length == R26RowLength::Exact
        && input.size() != row.size() * Vtl15CssmgVectorFloat::kItemSizeBytes)
        return Status_SizeInvalid;
    // Starting from row gives the decoder a vector of the wanted length.
    QVector<float> decoded = row;
    const Status status = Vtl15CssmgVectorFloat(&decoded, 0).deserialize(input);
    if (status == Status_Ok)
        row = decoded;
    return status;
}

} // namespace Vtl15
