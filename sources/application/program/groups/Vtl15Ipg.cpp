#include "Vtl15Ipg.h"

namespace Vtl15 {

Vtl15Ipg::Vtl15Ipg(QObject* parent)
    : QObject(parent)
{
}

Vtl15Ipg::Vtl15Ipg(const Vtl15Ipg& other)
    : QObject(other.parent())
{
}

Vtl15Ipg& Vtl15Ipg::operator=(const Vtl15Ipg& other)
{
    Q_UNUSED(other)
    return *this;
}

void Vtl15Ipg::slotDataChanged()
{
    emit signalDataChanged();
}

void Vtl15Ipg::slotConfigChanged()
{
    emit signalConfigChanged();
}

} // namespace Vtl15
