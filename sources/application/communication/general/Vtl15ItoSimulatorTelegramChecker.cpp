#include "Vtl15ItoSimulatorTelegramChecker.h"

#include <limits>

namespace Vtl15 {

namespace {

enum class Rule {
    Send,
    SkipRead
};

struct Range
{
    quint32 first;
    quint32 last;
    Rule rule;
};

// Identifier ranges in ascending order, covering every value. A write always goes out: the
// simulator takes it or refuses it, so none is acknowledged that was not written.
constexpr Range kRanges[] = {
    {0, 0, Rule::SkipRead},
    {1, 12, Rule::Send},      // login, logout, identity, status, clock, language, configuration,
                              // disk, codes, GSM configuration
    {13, 16, Rule::SkipRead}, // GSM alarm list, SIM PIN and PUK, APN password
    {17, 18, Rule::Send},     // measurement point, clamps orientation
    {19, 19, Rule::SkipRead}, // calibration data
    {20, 23, Rule::Send},     // recording control, firmware update, progress, GPS
    {24, 27, Rule::SkipRead}, // SIM PIN change, and no identifier
    {28, 28, Rule::Send},     // Wi-Fi configuration
    {29, 29, Rule::SkipRead}, // automatic accessories
    {30, 34, Rule::Send},     // live measurements
    {35, 39, Rule::SkipRead}, // installation correctness, and no identifier
    {40, 48, Rule::Send},     // file system
    {49, 62, Rule::SkipRead}, // data removal, calibration control, packets
    {63, 63, Rule::Send},     // transport container
    {64, std::numeric_limits<quint32>::max(), Rule::SkipRead}, // GSM status and later
};

} // namespace

bool Vtl15ItoSimulatorTelegramChecker::isSkippedBySimulator(quint32 identifier, quint32 operation)
{
    for (const Range& range : kRanges) {
        if (identifier < range.first || identifier > range.last)
            continue;
        return range.rule == Rule::SkipRead && operation != kOperationWrite;
    }
    return operation != kOperationWrite;
}

} // namespace Vtl15
