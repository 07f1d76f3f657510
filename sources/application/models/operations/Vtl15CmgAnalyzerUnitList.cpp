#include "Vtl15CmgAnalyzerUnitList.h"

#include <QtCore/QMutexLocker>

namespace Vtl15 {

int Vtl15CmgAnalyzerUnitList::count() const
{
    QMutexLocker locker(&m_mutex);
    return m_descriptors.count();
}

Vtl15Imd Vtl15CmgAnalyzerUnitList::at(int index) const
{
    QMutexLocker locker(&m_mutex);
    if (index < 0 || index >= m_descriptors.count())
        return Vtl15Imd();
    return m_descriptors.at(index);
}

int Vtl15CmgAnalyzerUnitList::indexOf(const Vtl15Imd& descriptor) const
{
    QMutexLocker locker(&m_mutex);
    const int index = m_descriptors.indexOf(descriptor);
    return index < 0 ? int(Status_NotFound) : index;
}

Status Vtl15CmgAnalyzerUnitList::append(const Vtl15Imd& descriptor)
{
    QMutexLocker locker(&m_mutex);
    if (indexOf(descriptor) >= 0)
        return Status_AlreadyExists;
    m_descriptors.append(descriptor);
    return Status_Ok;
}

void Vtl15CmgAnalyzerUnitList::clear()
{
    // Locked like every other member: the owner's own lock does not keep a reader that holds the
    // list by reference out.
    QMutexLocker locker(&m_mutex);
    m_descriptors.clear();
}

} // namespace Vtl15
