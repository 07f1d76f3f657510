#pragma once

#include "CalibrationListPage.h"

namespace Vtl15 {

// The calibration reminder's list of the registered analyzers whose calibration is out of date
// (or unknown), whatever their reminder flag; simulators never. GUI thread.
class Vtl15CdeOutOfDate : public CalibrationListPage
{
    Q_OBJECT

public:
    explicit Vtl15CdeOutOfDate(QWidget* parent = nullptr);
    ~Vtl15CdeOutOfDate() override = default;

    void retranslate() override;

protected:
    bool belongsHere(int index) const override;
};

} // namespace Vtl15
