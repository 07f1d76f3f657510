#pragma once

#include "Vtl15CalR35AnalyzerStatus.h"

namespace Vtl15 {

// The analyzer-status adapter of the R18, which has neither GPS nor a GSM modem and keeps its
// clock in local time: the R35 adapter without the GPS texts and flags, without the unit's modem
// state, and with the recording interval shown as the analyzer gives it. GUI thread.
class Vtl15CalR18AnalyzerStatus : public Vtl15CalR35AnalyzerStatus
{
    Q_OBJECT

public:
    Vtl15CalR18AnalyzerStatus() = default;
    ~Vtl15CalR18AnalyzerStatus() override = default;

protected:
    void adaptGps(Vtl15CplStatusData& statusData, const Vtl15CmsR35AnalyzerStatus& data) override;
    void adaptGsmModemState(Vtl15CplStatusData& statusData,
                            const Vtl15CmsR35AnalyzerStatus& data) override;
    Vtl15CmtDateTime toLocalTime(Vtl15CmtDateTime timeStamp) const override;
};

} // namespace Vtl15
