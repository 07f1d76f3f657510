#pragma once

#include "Vtl15IeimPQAFragment.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

// The duration of a block in 100 µs ticks from its time-range column (begin and end stamps of
// the form Stamp): 100 for a begin that lies more than 2^28 ticks before the base, 0 for a
// missing time or an end not after the begin.
template <class Stamp>
class Vtl15CeimPQAFragmentTimeSpan final : public Vtl15IeimPQAFragment
{
public:
    using Vtl15IeimPQAFragment::Vtl15IeimPQAFragment;

    void convert(uchar* row, const uchar* payload) override
    {
        constexpr quint32 kNoTime = 0xFFFFFFFFu;
        constexpr quint32 kEarliest = 7u << 28;
        const quint32 begin =
            Stamp::toLaterForm(qFromLittleEndian<quint32>(payload + m_sourceOffset));
        const quint32 end =
            Stamp::toLaterForm(qFromLittleEndian<quint32>(payload + m_sourceOffset + 4));
        quint32 span = 0;
        if (begin <= kEarliest)
            span = 100;
        else if (begin != kNoTime && end != kNoTime && begin < end)
            span = end - begin;
        qToLittleEndian(span, row + m_destinationOffset);
    }
    bool isPresent(const uchar*) override { return true; }
};

} // namespace Vtl15
