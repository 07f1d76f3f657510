/*
 * Bundles a waveform with two dots and orders such bundles by the value of the second dot.
 */
#include "Vtl15CmgrVerticalSection.h"

namespace Vtl15 {

Vtl15CmgrVerticalSection::Vtl15CmgrVerticalSection(Vtl15ImgrWaveform* waveform,
                                                   const Vtl15SmgrDot& first,
                                                   const Vtl15SmgrDot& second)
    : m_waveform(waveform)
    , m_first(first)
    , m_second(second)
{
}

Vtl15CmgrVerticalSection::~Vtl15CmgrVerticalSection() = default;

bool Vtl15CmgrVerticalSection::lessThan(const Vtl15CmgrVerticalSection& a,
                                        const Vtl15CmgrVerticalSection& b)
{
    // The comparison is strict: two sections at 2.0 are not below each other, as sorting
    // algorithms require.
    return a.m_second.y < b.m_second.y;
}

} // namespace Vtl15
