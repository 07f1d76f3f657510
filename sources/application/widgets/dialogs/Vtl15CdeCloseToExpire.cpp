/*
 * Picks the registered analyzers whose calibration reminder is due but whose calibration has not
 * expired; CalibrationListPage works on the form's widgets handed to it and asks belongsHere about
 * an analyzer by its registry index.
 */
#include "Vtl15CdeCloseToExpire.h"

#include "Vtl15CagRegisteredDevices.h"

namespace Vtl15 {

Vtl15CdeCloseToExpire::Vtl15CdeCloseToExpire(QWidget* parent)
    : CalibrationListPage(parent)
{
    m_ui.setupUi(this);
    // After setupUi, which creates these widgets.
    takeForm(m_ui.textBrowser1, m_ui.tableWidget, m_ui.toolButton);
    retranslate();
}

void Vtl15CdeCloseToExpire::retranslate()
{
    m_ui.retranslateUi(this);
    setHeading(tr("The following analyzers will expire soon:"));
}

bool Vtl15CdeCloseToExpire::belongsHere(int index) const
{
    const Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
    return devices->isCalibrationReminderDue(index) && !devices->isCalibrationExpired(index);
}

} // namespace Vtl15
