#include "Vtl15CdfMediaTcpIpOverGprsEdit.h"

namespace Vtl15 {

Vtl15CdfMediaTcpIpOverGprsEdit::Vtl15CdfMediaTcpIpOverGprsEdit(QWidget* parent)
    : GprsAddressDialog(QStringLiteral("Vtl15CdfMediaTcpIpOverGprsEdit"), parent)
{
    retranslate();
}

void Vtl15CdfMediaTcpIpOverGprsEdit::retranslate()
{
    retranslateForm(tr("Edit IP address to GPS modem"), tr("OK"));
}

} // namespace Vtl15
