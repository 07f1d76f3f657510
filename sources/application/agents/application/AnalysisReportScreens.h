#pragma once

#include "Vtl15IwvReportScreens.h"

namespace Vtl15 {

// The user-interface controller's side of the report screens the analysis views open: each
// window goes into a report screen of the controller. Registered when the controller creates the
// analysis screen. GUI thread.
class AnalysisReportScreens final : public Vtl15IwvReportScreens
{
public:
    QWidget* placeReport(Vtl15IwiReport* window, bool newWindow, const QSize& size) override;

    // The one instance, registered as the installed implementation, together with the tariff plot
    // pictures of the energy-cost report.
    static void install();
};

} // namespace Vtl15
