/*
 * Gives the shared calibration list page its form, its heading and the expiry test that picks its
 * rows.
 */
#include "Vtl15CdeOutOfDate.h"

#include "Vtl15CagRegisteredDevices.h"

namespace Vtl15 {

Vtl15CdeOutOfDate::Vtl15CdeOutOfDate(QWidget* parent)
    : CalibrationListPage(parent)
{
    m_ui.setupUi(this);
    // Must follow setupUi(), which creates the three widgets handed over.
    takeForm(m_ui.textBrowser1, m_ui.tableWidget, m_ui.toolButton);
    retranslate();
}

void Vtl15CdeOutOfDate::retranslate()
{
    m_ui.retranslateUi(this);
    setHeading(tr("The following analyzers are out of date:"));
}

bool Vtl15CdeOutOfDate::belongsHere(int index) const
{
    return Vtl15CagRegisteredDevices::instance()->isCalibrationExpired(index);
}

} // namespace Vtl15
