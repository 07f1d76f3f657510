#pragma once

#include "Vtl15IssSerializer.h"

#include <QtCore/QVector>

namespace Vtl15 {

// Codec of a run of floats, four little-endian IEEE 754 single-precision bytes each, optionally
// padded with zero floats up to a minimum count.
class Vtl15CssmgVectorFloat final : public Vtl15IssSerializer
{
public:
    static constexpr int kItemSizeBytes = 4;

    // values must outlive the codec; minimumCount 0 means no padding.
    Vtl15CssmgVectorFloat(QVector<float>* values, int minimumCount);
    ~Vtl15CssmgVectorFloat() override;

    // Replaces output with every item, then zero floats while fewer than the minimum count were
    // written. A longer vector is written whole.
    Status serialize(QByteArray& output) override;
    // The vector keeps its length: item i becomes the float of bytes 4i to 4i + 3, bytes beyond
    // the last item are ignored. Fewer than four bytes per item give Status_SizeInvalid and leave
    // the vector unchanged.
    Status deserialize(const QByteArray& input) override;

private:
    QVector<float>* m_values = nullptr;
    int m_minimumCount = 0;
};

} // namespace Vtl15
