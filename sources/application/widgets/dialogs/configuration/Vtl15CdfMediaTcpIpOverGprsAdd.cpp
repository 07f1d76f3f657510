#include "Vtl15CdfMediaTcpIpOverGprsAdd.h"

namespace Vtl15 {

Vtl15CdfMediaTcpIpOverGprsAdd::Vtl15CdfMediaTcpIpOverGprsAdd(QWidget* parent)
    : GprsAddressDialog(QStringLiteral("Vtl15CdfMediaTcpIpOverGprsAdd"), parent)
{
    retranslate();
}

void Vtl15CdfMediaTcpIpOverGprsAdd::retranslate()
{
    retranslateForm(tr("Add IP address to GPS modem"), tr("Add"));
}

} // namespace Vtl15
