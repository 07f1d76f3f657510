#pragma once

#include "CalibrationListPage.h"
#include "ui_Vtl15CdeCloseToExpire.h"

namespace Vtl15 {

// The calibration reminder's list of the registered analyzers whose calibration expires soon
// (the reminder lead has begun, not yet out of date), whatever their reminder flag; simulators
// never. GUI thread.
class Vtl15CdeCloseToExpire : public CalibrationListPage
{
    Q_OBJECT

public:
    explicit Vtl15CdeCloseToExpire(QWidget* parent = nullptr);
    ~Vtl15CdeCloseToExpire() override = default;

    void retranslate() override;

protected:
    bool belongsHere(int index) const override;

private:
    Ui_Vtl15CdeCloseToExpire m_ui{};
};

} // namespace Vtl15
