#pragma once

#include "Vtl15IeimPQAFragment.h"

namespace Vtl15 {

// A status byte (of a 16-bit source only the first byte).
class Vtl15CeimPQAFragmentStatus final : public Vtl15IeimPQAFragment
{
public:
    using Vtl15IeimPQAFragment::Vtl15IeimPQAFragment;

    void convert(uchar* row, const uchar* payload) override
    {
        row[m_destinationOffset] = payload[m_sourceOffset];
    }
    bool isPresent(const uchar*) override { return true; }
};

} // namespace Vtl15
