#pragma once

#include "Vtl15CwiReportUser.h"

namespace Vtl15 {

// The quick summary ("Table Summary") window: the user report window counting parameters,
// opened with its preview shown. GUI thread.
class Vtl15CwiReportSummarize : public Vtl15CwiReportUser
{
    Q_OBJECT

public:
    using Vtl15CwiReportUser::Vtl15CwiReportUser;

    QString title() const override;
    void updateInfo() override;
    virtual void showPreview();
};

} // namespace Vtl15
