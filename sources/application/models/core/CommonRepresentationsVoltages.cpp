#include "CommonRepresentationsVoltages.h"

namespace CommonRepresentations {
namespace {

struct NominalVoltage
{
    int code;
    float volts;
};

constexpr NominalVoltage kPhaseToNeutral[] = {
    {24, 24.0f},   {48, 48.0f},
    {58, 58.0f},   {64, 64.0f},
    {72, 72.0f},   {110, 110.0f},
    {115, 115.0f}, {120, 120.0f},
    {127, 127.0f}, {133, 133.0f},
    {220, 220.0f}, {230, 230.0f},
    {240, 240.0f}, {254, 254.0f},
    {265, 265.0f}, {277, 277.0f},
    {290, 290.0f}, {346, 346.0f},
    {400, 400.0f}, {462, 462.0f},
    {480, 480.0f}, {kNoNominalVoltageCode, 0.0f},
};

constexpr NominalVoltage kPhaseToPhase[] = {
    {58, 100.0f},
    {64, 110.0f},
    {110, 190.0f},
    {115, 200.0f},
    {120, 208.0f},
    {127, 220.0f},
    {133, 230.0f},
    {220, 380.0f},
    {230, 400.0f},
    {240, 415.0f},
    {254, 440.0f},
    {265, 460.0f},
    {277, 480.0f},
    {290, 500.0f},
    {346, 600.0f},
    {400, 690.0f},
    {462, 800.0f},
    {480, 830.0f},
    {kNoNominalVoltageCode, 0.0f},
};

template <typename Table>
float voltageOf(const Table& table, int code)
{
    for (const NominalVoltage& row : table) {
        if (row.code == code)
            return row.volts;
    }
    return code == kNoNominalVoltageCode ? 0.0f : voltageOf(table, kNoNominalVoltageCode);
}

} // namespace

float nominalVoltagePhaseToNeutral(int code)
{
    return voltageOf(kPhaseToNeutral, code);
}

float nominalVoltagePhaseToPhase(int code)
{
    return voltageOf(kPhaseToPhase, code);
}

} // namespace CommonRepresentations
