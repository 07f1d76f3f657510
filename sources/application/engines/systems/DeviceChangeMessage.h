#pragma once

#include "Vtl15IesDeviceNotifier.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// One device that came or went.
struct DeviceChange
{
    Vtl15IesDeviceNotifier::Action action = Vtl15IesDeviceNotifier::Action_Arrival;
    Vtl15IesDeviceNotifier::Type type = Vtl15IesDeviceNotifier::Type_Volume;
    QString name;

    friend bool operator==(const DeviceChange& a, const DeviceChange& b)
    {
        return a.action == b.action && a.type == b.type && a.name == b.name;
    }
};

// The system's device-change broadcast: message number, event code and the broadcast record's
// bytes as the system lays them out (little-endian: size, device type, reserved; then for a
// volume the unit mask, for a port the port's name in UTF-16 up to its terminator).
constexpr quint32 kDeviceChangeMessage = 0x0219;
constexpr quint32 kDeviceArrivalEvent = 0x8000;
constexpr quint32 kDeviceRemoveCompleteEvent = 0x8004;
constexpr quint32 kVolumeDeviceType = 2;
constexpr quint32 kPortDeviceType = 3;

// What one broadcast says: for a volume one change per drive letter of its unit mask, from A:
// upwards; for a port one change with its name. Other messages, events, device types and
// records too short for their type give none.
QList<DeviceChange> parseDeviceChangeMessage(quint32 message, quint32 event,
                                             const QByteArray& broadcast);

// The changes between two looks at the ports and volumes: removals first, then arrivals, each
// in the order of the list that holds them.
QList<DeviceChange> deviceChanges(const QStringList& portsBefore, const QStringList& portsAfter,
                                  const QStringList& volumesBefore,
                                  const QStringList& volumesAfter);

} // namespace Vtl15
