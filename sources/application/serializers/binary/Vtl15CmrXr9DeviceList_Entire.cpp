/*
 * Converts the list of analyzers in range to and from entries of 7 bytes, passing the 6-byte
 * number of each to the serial number codec. An empty list has its own one-byte form, and the size
 * alone tells the two forms apart. Both directions collect into a local first, so one bad entry
 * leaves the output or the record as it was.
 */
#include "Vtl15CmrXr9DeviceList_Entire.h"

#include "Vtl15CmrXr9SerialNumber_Entire.h"
#include "Vtl15CmsXr9DeviceList.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

bool isDeviceListSize(int size)
{
    // Sizes 1, 7, 14 and so on up to 56 pass; 0 is a multiple of 7 too, hence the separate test.
    return size == 1
        || (size % Vtl15CmrXr9DeviceList_Entire::kEntryBytes == 0 && size > 0
            && size <= Vtl15CmsXr9DeviceList::kMaximumDevices
                    * Vtl15CmrXr9DeviceList_Entire::kEntryBytes);
}

} // namespace

Vtl15CmrXr9DeviceList_Entire::Vtl15CmrXr9DeviceList_Entire(Vtl15CmsXr9DeviceList* record)
    : m_record(record)
{
}

Vtl15CmrXr9DeviceList_Entire::~Vtl15CmrXr9DeviceList_Entire() = default;

bool Vtl15CmrXr9DeviceList_Entire::isSizeValid(const QByteArray& bytes) const
{
    return isDeviceListSize(bytes.size());
}

Status Vtl15CmrXr9DeviceList_Entire::serialize(QByteArray& output)
{
    // The form deserialize reads: 7 bytes per analyzer (the serial number and a blank), one
    // zero byte when none is in range.
    if (m_record->devices().isEmpty()) {
        output = QByteArray(1, '\0');
        return Status_Ok;
    }
    QByteArray bytes;
    for (const Vtl15CmsXr9SerialNumber& device : m_record->devices()) {
        QByteArray number;
        Vtl15CmsXr9SerialNumber copy = device;
        const Status status = Vtl15CmrXr9SerialNumber_Entire(&copy).serialize(number);
        if (status != Status_Ok)
            return status;
        bytes.append(number).append(' ');
    }
    output = bytes;
    return Status_Ok;
}

Status Vtl15CmrXr9DeviceList_Entire::deserialize(const QByteArray& input)
{
    if (!isSizeValid(input)) {
        qWarning() << "invalid size";
        return Status_SizeInvalid;
    }
    QList<Vtl15CmsXr9SerialNumber> devices;
    // The one-byte form gives 1 / 7 = 0 entries, so the loop is skipped and the stored list
    // becomes empty.
    const int count = input.size() / kEntryBytes;
    for (int i = 0; i < count; ++i) {
        Vtl15CmsXr9SerialNumber device;
        // Takes 6 of the 7 bytes; the blank is not checked.
        const Status status = Vtl15CmrXr9SerialNumber_Entire(&device).deserialize(
            input.mid(i * kEntryBytes, Vtl15CmsXr9SerialNumber::kBytes));
        if (status != Status_Ok)
            return status;
        devices.append(device);
    }
    m_record->setDevices(devices);
    return Status_Ok;
}

} // namespace Vtl15
