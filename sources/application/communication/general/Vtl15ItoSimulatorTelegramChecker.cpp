#include "Vtl15ItoSimulatorTelegramChecker.h"

#include <limits>

namespace Vtl15 {

namespace {

enum class Rule {
    Send,
    Skip,
    SkipOnWrite
};

struct Range
{
    quint32 first;
    quint32 last;
    Rule rule;
};

// Identifier ranges in ascending order, covering every value.
constexpr Range kRanges[] = {
    {0, 0, Rule::Skip},
    {1, 12, Rule::Send},         // login, logout, identity, status, clock, language, configuration,
                                 // disk, codes, GSM configuration
    {13, 16, Rule::Skip},        // GSM alarm list, SIM PIN and PUK, APN password
    {17, 17, Rule::SkipOnWrite}, // measurement point: read it, never write it
    {18, 18, Rule::Send},        // clamps orientation
    {19, 19, Rule::Skip},        // calibration data
    {20, 23, Rule::Send},        // recording control, firmware update, progress, GPS
    {24, 27, Rule::Skip},        // SIM PIN change, and no identifier
    {28, 28, Rule::Send},        // Wi-Fi configuration
    {29, 29, Rule::Skip},        // automatic accessories
    {30, 34, Rule::Send},        // live measurements
    {35, 39, Rule::Skip},        // installation correctness, and no identifier
    {40, 48, Rule::Send},        // file system
    {49, 62, Rule::Skip},        // data removal, calibration control, packets
    {63, 63, Rule::Send},        // transport container
    {64, std::numeric_limits<quint32>::max(), Rule::Skip}, // GSM status and later
};

} // namespace

bool Vtl15ItoSimulatorTelegramChecker::isSkippedBySimulator(quint32 identifier, quint32 operation)
{
    for (const Range& range : kRanges) {
        if (identifier < range.first || identifier > range.last)
            continue;
        switch (range.rule) {
        case Rule::Send: return false;
        case Rule::Skip: return true;
        case Rule::SkipOnWrite: return operation == kOperationWrite;
        }
    }
    return true;
}

} // namespace Vtl15
