#pragma once

#include "Vtl15Imd.h"

#include "Vtl15Status.h"

#include <QtCore/QList>
#include <QtCore/QRecursiveMutex>

namespace Vtl15 {

// The analyzers a scan has found, as descriptors, each listed once. Every member takes the
// list's recursive mutex, so the list may be used from any thread.
class Vtl15CmgAnalyzerUnitList
{
public:
    Vtl15CmgAnalyzerUnitList() = default;
    Vtl15CmgAnalyzerUnitList(const Vtl15CmgAnalyzerUnitList&) = delete;
    Vtl15CmgAnalyzerUnitList& operator=(const Vtl15CmgAnalyzerUnitList&) = delete;
    virtual ~Vtl15CmgAnalyzerUnitList() = default;

    int count() const;
    // A copy of the descriptor at the index; a default descriptor for an index out of range.
    Vtl15Imd at(int index) const;
    // The index of the first equal descriptor, or Status_NotFound.
    int indexOf(const Vtl15Imd& descriptor) const;
    // Status_AlreadyExists (list unchanged) when an equal descriptor is listed, else Status_Ok.
    Status append(const Vtl15Imd& descriptor);
    void clear();

private:
    mutable QRecursiveMutex m_mutex;
    QList<Vtl15Imd> m_descriptors;
};

} // namespace Vtl15
