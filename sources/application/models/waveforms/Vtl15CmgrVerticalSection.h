#pragma once

#include "Vtl15SmgrDot.h"

namespace Vtl15 {

class Vtl15ImgrWaveform;

// One waveform's pair of dots on a vertical line, as the graph collects them under the cursor.
// The waveform is not owned. Copied by value.
class Vtl15CmgrVerticalSection
{
public:
    Vtl15CmgrVerticalSection() = default;
    Vtl15CmgrVerticalSection(Vtl15ImgrWaveform* waveform, const Vtl15SmgrDot& first,
                             const Vtl15SmgrDot& second);
    Vtl15CmgrVerticalSection(const Vtl15CmgrVerticalSection&) = default;
    Vtl15CmgrVerticalSection& operator=(const Vtl15CmgrVerticalSection&) = default;
    virtual ~Vtl15CmgrVerticalSection();

    Vtl15ImgrWaveform* waveform() const { return m_waveform; }
    void setWaveform(Vtl15ImgrWaveform* waveform) { m_waveform = waveform; }
    const Vtl15SmgrDot& first() const { return m_first; }
    void setFirst(const Vtl15SmgrDot& dot) { m_first = dot; }
    const Vtl15SmgrDot& second() const { return m_second; }
    void setSecond(const Vtl15SmgrDot& dot) { m_second = dot; }

    // a's second value is below b's (a NaN value is never below, nor anything below it).
    static bool lessThan(const Vtl15CmgrVerticalSection& a, const Vtl15CmgrVerticalSection& b);

private:
    Vtl15ImgrWaveform* m_waveform = nullptr;
    Vtl15SmgrDot m_first;
    Vtl15SmgrDot m_second{0, 0.0};
};

} // namespace Vtl15
