/*
 * The point number crosses unchanged in both directions, whereas a command travels only from the
 * document to the record, and only if it is in a short list of accepted values.
 */
#include "Vtl15CasR26aControl.h"

#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsControl.h"

#include <algorithm>
#include <array>

namespace Vtl15 {

namespace {

constexpr int kNoAction = 0;
// The commands sent as they are; any other becomes kNoAction.
constexpr std::array<int, 2> kSentActions = {{1, 3}};

} // namespace

void Vtl15CasR26aControl::read(const Vtl15CmsR26RegistrationEnable& enable) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    settings->control().setMeasurementPoint(enable.pointNumber());
    settings->control().setAction(kNoAction);
}

void Vtl15CasR26aControl::write(Vtl15CmsR26RegistrationEnable& enable) const
{
    Vtl15Cps* settings = document();
    if (!settings)
        return;
    const int action = settings->control().action();
    const bool sent =
        std::find(kSentActions.begin(), kSentActions.end(), action) != kSentActions.end();
    enable.setPointNumber(settings->control().measurementPoint());
    // A document holding 3 sends 3; one holding 2, which is not in the list, sends 0.
    enable.setAction(sent ? action : kNoAction);
}

} // namespace Vtl15
