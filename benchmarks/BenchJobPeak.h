#pragma once

// The peak resident memory of one job of a benchmark, not of the process: a process's peak only
// grows, so that a job after a larger one would report the larger one's. The peak is reset to the
// resident memory of the moment when the job begins (Linux's clear_refs, value 5); the job's own
// peak is then the process's peak at its end less what was resident at its begin. Where the reset
// is not offered (no such file, or not writable) the figures are the process's and isExact() is
// false, so that a reader sees which of the two it got.

#include <fstream>
#include <string>

namespace VtlBench {

class JobPeak
{
public:
    // Resets the peak and notes the resident memory of now: the job begins.
    JobPeak() { begin(); }

    void begin()
    {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.flush();
        m_exact = bool(clear);
        clear.close();
        m_startKiB = statusKiB("VmRSS:");
        m_exact = m_exact && statusKiB("VmHWM:") <= m_startKiB + kResetSlackKiB;
    }

    // The process's peak since begin(), and what was resident at begin().
    double peakMiB() const { return double(statusKiB("VmHWM:")) / 1024.0; }
    double startMiB() const { return double(m_startKiB) / 1024.0; }
    // What the job added to the memory at its highest: the peak less what was resident before.
    double jobMiB() const
    {
        const long long peak = statusKiB("VmHWM:");
        return peak > m_startKiB ? double(peak - m_startKiB) / 1024.0 : 0.0;
    }
    bool isExact() const { return m_exact; }

private:
    // The peak may grow by a few pages between the reset and the read of the resident memory.
    static constexpr long long kResetSlackKiB = 1024;

    static long long statusKiB(const char* field)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        const std::string name(field);
        while (std::getline(status, line)) {
            if (line.compare(0, name.size(), name) == 0)
                return std::stoll(line.substr(name.size()));
        }
        return 0;
    }

    long long m_startKiB = 0;
    bool m_exact = false;
};

} // namespace VtlBench
