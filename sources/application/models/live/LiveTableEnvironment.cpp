/*
 * Keeps one pointer to the installed answers for the whole program and offers static queries with
 * defaults. The pointer is read at each call, so a newly installed environment counts from the
 * next query on.
 */
#include "LiveTableEnvironment.h"

namespace Vtl15 {

namespace {

constexpr int kPrecision = 4;
constexpr int kPrecisionModePrecision = 8;

const LiveTableEnvironment* g_environment = nullptr;

} // namespace

const LiveTableEnvironment* LiveTableEnvironment::installed()
{
    return g_environment;
}

void LiveTableEnvironment::install(const LiveTableEnvironment* environment)
{
    // Stores the pointer only; nullptr brings the defaults back.
    g_environment = environment;
}

bool LiveTableEnvironment::precisionMode()
{
    return g_environment != nullptr && g_environment->isPrecisionMode();
}

bool LiveTableEnvironment::nCurrentCalculated()
{
    return g_environment != nullptr && g_environment->isNCurrentCalculated();
}

bool LiveTableEnvironment::harmonicPhaseAngleSupported()
{
    // Unlike the two queries above, this one answers true without an environment.
    return g_environment == nullptr || g_environment->isHarmonicPhaseAngleSupported();
}

int LiveTableEnvironment::valuePrecision()
{
    return precisionMode() ? kPrecisionModePrecision : kPrecision;
}

} // namespace Vtl15
