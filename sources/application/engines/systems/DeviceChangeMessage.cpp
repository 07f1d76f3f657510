/*
 * Produces the same change records from two sources: parseDeviceChangeMessage decodes the bytes of
 * one system broadcast, and deviceChanges compares two sets of name lists. Neither keeps anything
 * between calls, so whoever compares lists must hold on to the earlier ones.
 */
#include "DeviceChangeMessage.h"

#include <QtCore/QtEndian>

namespace Vtl15 {

namespace {

constexpr int kHeaderBytes = 12;
// The mask and the port name share an offset because the device type decides what follows the
// header.
constexpr int kUnitMaskOffset = 12;
constexpr int kPortNameOffset = 12;
constexpr int kDriveLetters = 26;

// Does no bounds check; the caller must first make sure that four bytes exist at the offset.
quint32 word32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

QList<DeviceChange> parseDeviceChangeMessage(quint32 message, quint32 event,
                                             const QByteArray& broadcast)
{
    QList<DeviceChange> changes;
    if (message != kDeviceChangeMessage)
        return changes;
    Vtl15IesDeviceNotifier::Action action;
    if (event == kDeviceArrivalEvent)
        action = Vtl15IesDeviceNotifier::Action_Arrival;
    else if (event == kDeviceRemoveCompleteEvent)
        action = Vtl15IesDeviceNotifier::Action_Removal;
    else
        return changes;
    if (broadcast.size() < kHeaderBytes)
        return changes;

    const quint32 deviceType = word32(broadcast, 4);
    if (deviceType == kVolumeDeviceType) {
        if (broadcast.size() < kUnitMaskOffset + 4)
            return changes;
        const quint32 mask = word32(broadcast, kUnitMaskOffset);
        for (int bit = 0; bit < kDriveLetters; ++bit) {
            // A mask of 0x5 has bits 0 and 2 set and gives "A:" and "C:"; bits above 25 are
            // ignored.
            if (mask & (1u << bit))
                changes.append({action, Vtl15IesDeviceNotifier::Type_Volume,
                                QStringLiteral("%1:").arg(QChar(char16_t(u'A' + bit)))});
        }
    } else if (deviceType == kPortDeviceType) {
        QString name;
        // Takes whole two-byte units only: in a 17-byte record the offsets 12 and 14 are read and
        // the last byte is left. A name without a terminator ends with the record.
        for (int offset = kPortNameOffset; offset + 1 < broadcast.size(); offset += 2) {
            const char16_t unit = qFromLittleEndian<quint16>(broadcast.constData() + offset);
            if (unit == 0)
                break;
            name.append(QChar(unit));
        }
        if (!name.isEmpty())
            changes.append({action, Vtl15IesDeviceNotifier::Type_Port, name});
    }
    return changes;
}

QList<DeviceChange> deviceChanges(const QStringList& portsBefore, const QStringList& portsAfter,
                                  const QStringList& volumesBefore, const QStringList& volumesAfter)
{
    using N = Vtl15IesDeviceNotifier;
    QList<DeviceChange> changes;
    const auto gone = [&changes](const QStringList& before, const QStringList& after,
                                 N::Type type) {
        // A name in both lists gives no change, so a device that left and returned between the two
        // looks goes unreported.
        for (const QString& name : before) {
            if (!after.contains(name))
                changes.append({N::Action_Removal, type, name});
        }
    };
    const auto came = [&changes](const QStringList& before, const QStringList& after,
                                 N::Type type) {
        for (const QString& name : after) {
            if (!before.contains(name))
                changes.append({N::Action_Arrival, type, name});
        }
    };
    gone(portsBefore, portsAfter, N::Type_Port);
    gone(volumesBefore, volumesAfter, N::Type_Volume);
    came(portsBefore, portsAfter, N::Type_Port);
    came(volumesBefore, volumesAfter, N::Type_Volume);
    return changes;
}

} // namespace Vtl15
