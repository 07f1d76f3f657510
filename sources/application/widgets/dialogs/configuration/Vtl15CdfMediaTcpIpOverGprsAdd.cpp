/*
 * Sets up the form first, because takeForm needs the widgets setupUi creates, then hands them to
 * the shared base dialog.
 */
#include "Vtl15CdfMediaTcpIpOverGprsAdd.h"

namespace Vtl15 {

Vtl15CdfMediaTcpIpOverGprsAdd::Vtl15CdfMediaTcpIpOverGprsAdd(QWidget* parent)
    : GprsAddressDialog(parent)
{
    m_ui.setupUi(this);
    takeForm(gprsAddressFieldsOf(m_ui, m_ui.toolButton_Ok));
}

void Vtl15CdfMediaTcpIpOverGprsAdd::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl15
