#pragma once

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Fills one column of an aggregated row from the payload of one aggregate-file block: the bytes
// at the source offset of the payload become the bytes at the destination offset of the row.
// Fragments of 15-minute values keep what they collected between blocks. One thread.
class Vtl15IeimPQAFragment
{
public:
    Vtl15IeimPQAFragment(int destinationOffset, int sourceOffset)
        : m_destinationOffset(destinationOffset)
        , m_sourceOffset(sourceOffset)
    {
    }
    virtual ~Vtl15IeimPQAFragment() = default;

    virtual void convert(uchar* row, const uchar* payload) = 0;
    // Whether the block carries data for the column.
    virtual bool isPresent(const uchar* payload) = 0;

    int destinationOffset() const { return m_destinationOffset; }
    int sourceOffset() const { return m_sourceOffset; }

protected:
    const int m_destinationOffset;
    const int m_sourceOffset;
};

} // namespace Vtl15
