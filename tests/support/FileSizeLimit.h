#pragma once

#include <csignal>
#include <sys/resource.h>

namespace VtlTest {

// Lets no file of this process grow past a size while it lives, as on a volume that runs full:
// writes beyond it fail (the signal the system would send is ignored). The earlier limit comes
// back at the end of the scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_set = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_previous;
        small.rlim_cur = bytes;
        m_set = m_set && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set, and the test would prove nothing.
    bool isSet() const { return m_set; }
    // Gives the earlier limit back before the end of the scope.
    void lift()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        m_set = false;
    }

private:
    rlimit m_previous{};
    bool m_set = false;
};

} // namespace VtlTest
