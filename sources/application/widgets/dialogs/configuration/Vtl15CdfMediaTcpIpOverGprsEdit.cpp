/*
 * Builds its own form, then gives the fields and the OK button to the base dialog shared with
 * adding.
 */
#include "Vtl15CdfMediaTcpIpOverGprsEdit.h"

namespace Vtl15 {

Vtl15CdfMediaTcpIpOverGprsEdit::Vtl15CdfMediaTcpIpOverGprsEdit(QWidget* parent)
    : GprsAddressDialog(parent)
{
    m_ui.setupUi(this);
    takeForm(gprsAddressFieldsOf(m_ui, m_ui.toolButton_Ok));
}

void Vtl15CdfMediaTcpIpOverGprsEdit::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl15
