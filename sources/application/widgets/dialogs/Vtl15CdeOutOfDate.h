#pragma once

#include "CalibrationListPage.h"
#include "ui_Vtl15CdeOutOfDate.h"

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

private:
    Ui_Vtl15CdeOutOfDate m_ui{};
};

} // namespace Vtl15
