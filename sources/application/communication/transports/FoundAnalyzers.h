#pragma once

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace Vtl15 {

class Vtl15Imd;

// The matching rule of the found lists: the same module, medium and serial number.
bool sameAnalyzer(const Vtl15Imd& a, const Vtl15Imd& b);

// The analyzers a transport's last scan found, in the order found, guarded by a mutex of their
// own: the device store's thread scans while the transfer commander's thread opens. Every call
// takes the mutex once and holds it no longer than the call.
template <typename Descriptor>
class FoundAnalyzers
{
public:
    QList<Descriptor> all() const
    {
        QMutexLocker locker(&m_lock);
        return m_devices;
    }
    void assign(const QList<Descriptor>& devices)
    {
        QMutexLocker locker(&m_lock);
        m_devices = devices;
    }
    void clear() { assign({}); }
    void append(const Descriptor& descriptor)
    {
        QMutexLocker locker(&m_lock);
        m_devices.append(descriptor);
    }
    // The first found analyzer that is the same as descriptor; false, with found cleared, when
    // there is none, and false when the one found is not valid.
    bool find(const Vtl15Imd& descriptor, Descriptor& found) const
    {
        QMutexLocker locker(&m_lock);
        for (const Descriptor& device : m_devices) {
            if (sameAnalyzer(device, descriptor)) {
                found = device;
                return found.isValid();
            }
        }
        found.clear();
        return false;
    }
    bool contains(const Vtl15Imd& descriptor) const
    {
        QMutexLocker locker(&m_lock);
        for (const Descriptor& device : m_devices) {
            if (sameAnalyzer(device, descriptor))
                return true;
        }
        return false;
    }
    // The first found analyzer that is the same as stored becomes fresh; false when there is
    // none.
    bool replace(const Vtl15Imd& stored, const Descriptor& fresh)
    {
        QMutexLocker locker(&m_lock);
        for (Descriptor& device : m_devices) {
            if (sameAnalyzer(device, stored)) {
                device = fresh;
                return true;
            }
        }
        return false;
    }

private:
    mutable QMutex m_lock;
    QList<Descriptor> m_devices;
};

} // namespace Vtl15
