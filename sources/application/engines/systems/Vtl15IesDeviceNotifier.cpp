#include "Vtl15IesDeviceNotifier.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

Vtl15IesDeviceNotifier::Vtl15IesDeviceNotifier(QObject* pParent)
    : QObject(pParent)
{
    // Listeners in other threads receive the signal through queued connections.
    qRegisterMetaType<Vtl15IesDeviceNotifier::Action>("Vtl15::Vtl15IesDeviceNotifier::Action");
    qRegisterMetaType<Vtl15IesDeviceNotifier::Type>("Vtl15::Vtl15IesDeviceNotifier::Type");
}

Vtl15IesDeviceNotifier::~Vtl15IesDeviceNotifier() = default;

} // namespace Vtl15
