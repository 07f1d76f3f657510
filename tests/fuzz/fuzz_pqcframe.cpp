// fuzz-links: vtl_communication
// Feeds arbitrary bytes to the recording-configuration frame reader. Every input must either be
// refused with one of the reader's standard exceptions or give a configuration that writes back
// as a frame of its revision and reads again to the same configuration.

#include "PqcFrames.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

using namespace OqtCommunication;

// Revision 9 carries every property, so equal frames of it mean equal configurations, with NaNs
// compared by their bits instead of never being equal.
bool sameConfiguration(const IOqtRecordingConfigurationData& a,
                       const IOqtRecordingConfigurationData& b)
{
    return a.revision() == b.revision()
        && writeConfiguration(a, kInterpreterIndexV9) == writeConfiguration(b, kInterpreterIndexV9);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::uint8_t> frame(data, data + size);
    std::unique_ptr<IOqtRecordingConfigurationData> read;
    try {
        read = readConfiguration(frame);
    } catch (const std::out_of_range&) {
        return 0;
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (!read)
        std::abort();

    // What was read lies in the range of its revision: writing it back cannot fail.
    try {
        const int index = interpreterIndexOfRevision(read->revision());
        const std::vector<std::uint8_t> written = writeConfiguration(*read, index);
        if (written.size() != frameSize(*read) || written.front() != frame.front())
            std::abort();
        const std::unique_ptr<IOqtRecordingConfigurationData> again = readConfiguration(written);
        if (!sameConfiguration(*read, *again) || writeConfiguration(*again, index) != written)
            std::abort();
    } catch (const std::exception&) {
        std::abort();
    }
    return 0;
}
