/*
 * Scans drive paths for cards, keeps the found ones as shared descriptors and opens one of them by
 * reading it again. Opening looks its card up in the list the last scan left, so a scan has to
 * come first; a new scan drops both the list and the opened card. The lock guards the list and the
 * current entry, and is not held while a card is read or a signal is emitted.
 */
#include "Vtl15IctCard.h"

#include "CardDrivePaths.h"
#include "ConnectionFilter.h"
#include "Vtl15CesDriveEnumerator.h"
#include "Vtl15IctSerialUsb.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

Vtl15IctCard::Vtl15IctCard(const QString& name, QObject* parent)
    : Vtl15Ict(name, parent)
{
}

Vtl15IctCard::~Vtl15IctCard() = default;

void Vtl15IctCard::setExcludedPathsSource(std::function<QStringList()> source)
{
    m_excludedPaths = std::move(source);
}

void Vtl15IctCard::setVolumesSource(std::function<QStringList()> source)
{
    m_volumes = std::move(source);
}

// Both sources are asked again on each call, so a change in what they return shows at the next
// scan. They are tested first because calling an empty std::function throws.
QStringList Vtl15IctCard::drivePaths() const
{
    return cardDrivePaths(m_volumes ? m_volumes() : Vtl15CesDriveEnumerator::drives(),
                          m_excludedPaths ? m_excludedPaths() : programExcludedCardPaths());
}

Status Vtl15IctCard::createDeviceList(QStringList& paths)
{
    paths = drivePaths();
    return Status_Ok;
}

std::unique_ptr<Vtl15ImdCard> Vtl15IctCard::createDescriptor() const
{
    return std::make_unique<Vtl15ImdCard>();
}

QString Vtl15IctCard::connectionFilter() const
{
    return scanConnectionFilter();
}

std::unique_ptr<Vtl15ImdCard> Vtl15IctCard::copyOf(const Vtl15ImdCard& descriptor) const
{
    std::unique_ptr<Vtl15ImdCard> copy = createDescriptor();
    *copy = descriptor;
    return copy;
}

Status Vtl15IctCard::processTelegram(Vtl15Itg* telegram, bool retry)
{
    Q_UNUSED(telegram)
    Q_UNUSED(retry)
    return Status_NotSupported;
}

bool Vtl15IctCard::closeIfLost()
{
    QMutexLocker locker(&m_devicesLock);
    return m_current && m_current->isValid();
}

std::unique_ptr<Vtl15ImdCard> Vtl15IctCard::current() const
{
    // The extra reference keeps the descriptor alive while it is copied outside the lock, even if
    // a scan or a close resets m_current meanwhile.
    std::shared_ptr<const Vtl15ImdCard> opened;
    {
        QMutexLocker locker(&m_devicesLock);
        opened = m_current;
    }
    return opened ? copyOf(*opened) : createDescriptor();
}

QString Vtl15IctCard::currentPath() const
{
    QMutexLocker locker(&m_devicesLock);
    return m_current && m_current->isValid() ? m_current->path() : QString();
}

std::shared_ptr<const Vtl15ImdCard> Vtl15IctCard::findDevice(const Vtl15Imd& descriptor) const
{
    QMutexLocker locker(&m_devicesLock);
    // The same analyzer may show on several drives (a copy of its card): the entry on the
    // caller's drive is the one meant, otherwise the first found.
    std::shared_ptr<const Vtl15ImdCard> first;
    for (const std::shared_ptr<const Vtl15ImdCard>& device : m_devices) {
        if (!sameAnalyzer(*device, descriptor))
            continue;
        // An entry on the caller's path decides the search at once, even when it is invalid and
        // the result is null. With the same analyzer on E: and F:, in that order, a caller's F:
        // gives the F: entry and a caller's G: gives the one on E:.
        if (device->path() == descriptor.path())
            return device->isValid() ? device : nullptr;
        if (!first)
            first = device;
    }
    return first && first->isValid() ? first : nullptr;
}

bool Vtl15IctCard::accepts(const Vtl15Imd& descriptor) const
{
    return findDevice(descriptor) != nullptr;
}

std::vector<std::unique_ptr<Vtl15Imd>> Vtl15IctCard::deviceList()
{
    {
        QMutexLocker locker(&m_devicesLock);
        // Clearing before the paths are listed means that a failed scan leaves no old entries
        // behind, and that accepts and openDevice refuse a card until this scan has reached it.
        m_current.reset();
        m_devices.clear();
    }

    std::vector<std::unique_ptr<Vtl15Imd>> result;
    QStringList paths;
    const Status listed = createDeviceList(paths);
    if (listed != Status_Ok) {
        emit signalScanningProgress(1.0f, this);
        if (listed != Status_NotFound)
            qWarning() << "Failure to create device list. Status:" << statusToString(listed);
        return result;
    }

    const QString filter = connectionFilter();
    int found = 0;
    for (const QString& path : qAsConst(paths)) {
        // The stop request is looked at between paths: a card read already begun is finished, and
        // the cards found so far are still returned.
        if (isTerminated())
            break;
        emit signalScanningProgress(float(found) / float(paths.size()), this);
        std::shared_ptr<Vtl15ImdCard> descriptor = createDescriptor();
        // Descriptor and refusal are new for each path, so nothing read from a rejected card
        // carries over to the next one.
        ScanRefusal refusal;
        // With a filter of 1234, a refusal that has a location is reported when its serial is 1234
        // or empty, and dropped when it is 5678.
        if (!fetchDescriptor(*descriptor, path, refusal)) {
            // A refused card of another analyzer than the one asked for is not this run's
            // business either.
            if (!refusal.location.isEmpty()
                && (filter.isEmpty() || refusal.serial.isEmpty() || refusal.serial == filter)) {
                refusal.module = name();
                emit signalRefused(refusal, this);
            }
            continue;
        }
        if (!filter.isEmpty() && descriptor->serial() != filter)
            continue;
        {
            // The entry is stored and the lock released before signalFound, because a directly
            // connected listener may call accepts, which needs the entry and takes this same
            // non-recursive mutex.
            QMutexLocker locker(&m_devicesLock);
            m_devices.append(descriptor);
        }
        result.push_back(copyOf(*descriptor));
        emit signalFound(*descriptor, this);
        ++found;
    }
    emit signalScanningProgress(1.0f, this);
    return result;
}

Status Vtl15IctCard::openDevice(Vtl15Imd& descriptor, const QVariant& options)
{
    if (closeIfLost()) {
        qWarning() << "Connection already established";
        return Status_Busy;
    }
    {
        QMutexLocker locker(&m_devicesLock);
        m_current.reset();
    }
    // Holding the shared pointer keeps this entry readable through the card access below, although
    // a scan on another thread may clear the list in that time.
    const std::shared_ptr<const Vtl15ImdCard> stored = findDevice(descriptor);
    if (!stored) {
        qWarning() << "Invalid argument";
        return Status_ArgumentInvalid;
    }
    // The access code is checked on the card whose identity is then taken: a caller's path that
    // points at another card (one whose code it knows) opens nothing.
    const Status post = openPrivatePost(stored->path(), options);
    if (post != Status_Ok) {
        qWarning() << "Operation 'openPrivatePost' failed. Status:" << statusToString(post);
        return post;
    }
    // The card is read into a new descriptor, so a failed read leaves the stored entry and the
    // caller's descriptor as they were.
    std::shared_ptr<Vtl15ImdCard> fresh = createDescriptor();
    ScanRefusal refusal;
    if (!fetchDescriptor(*fresh, stored->path(), refusal)) {
        qWarning() << "Unable to fetch analyzer descriptior";
        return Status_IOError;
    }
    QMutexLocker locker(&m_devicesLock);
    // Entries are compared by pointer, not by content. If a scan has rebuilt the list since the
    // lookup, the stored entry is gone even when the same card was found again, and the open ends
    // with Status_NoMatch rather than with a current card the list does not hold.
    for (std::shared_ptr<const Vtl15ImdCard>& device : m_devices) {
        if (device == stored) {
            device = fresh;
            m_current = fresh;
            descriptor = *fresh;
            return Status_Ok;
        }
    }
    qWarning() << "Unable to replace descriptiors";
    return Status_NoMatch;
}

Status Vtl15IctCard::closeDevice(bool abort)
{
    Q_UNUSED(abort)
    QMutexLocker locker(&m_devicesLock);
    // Closing while nothing is open succeeds too. The list keeps its entries, so the card can be
    // opened again without a new scan.
    m_current.reset();
    return Status_Ok;
}

} // namespace Vtl15
