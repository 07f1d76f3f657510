#include "Vtl15CeimPQAFragmentCopy.h"

#include <cstring>

namespace Vtl15 {

namespace {

// Bytes at or above this mark a value the analyzer did not record.
constexpr uchar kAbsentMark = 0xFE;

} // namespace

Vtl15CeimPQAFragmentCopy::Vtl15CeimPQAFragmentCopy(int destinationOffset, int sourceOffset,
                                                   int length)
    : Vtl15IeimPQAFragment(destinationOffset, sourceOffset)
    , m_length(length)
{
}

void Vtl15CeimPQAFragmentCopy::convert(uchar* row, const uchar* payload)
{
    if (m_length > 0)
        std::memcpy(row + m_destinationOffset, payload + m_sourceOffset, size_t(m_length));
}

bool Vtl15CeimPQAFragmentCopy::isPresent(const uchar* payload)
{
    for (int i = 0; i < m_length; ++i) {
        if (payload[m_sourceOffset + i] < kAbsentMark)
            return true;
    }
    return false;
}

} // namespace Vtl15
