#pragma once

#include "Vtl15CmsR26FileNameSizeDateTime.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

namespace Vtl15 {

// The entries of the current directory of an R26 analyzer's card, in the order the analyzer
// listed them ("FD").
class Vtl15CmaR26DirectoryList
{
public:
    Vtl15CmaR26DirectoryList() = default;
    Vtl15CmaR26DirectoryList(const Vtl15CmaR26DirectoryList&) = default;
    Vtl15CmaR26DirectoryList& operator=(const Vtl15CmaR26DirectoryList&) = default;
    virtual ~Vtl15CmaR26DirectoryList();

    int count() const { return m_entries.size(); }
    // The entry at index; a default entry for an index outside the list.
    Vtl15CmsR26FileNameSizeDateTime at(int index) const;
    const QList<Vtl15CmsR26FileNameSizeDateTime>& entries() const { return m_entries; }

    void append(const Vtl15CmsR26FileNameSizeDateTime& entry) { m_entries.append(entry); }
    void setEntries(const QList<Vtl15CmsR26FileNameSizeDateTime>& entries) { m_entries = entries; }
    void clear() { m_entries.clear(); }

    friend bool operator==(const Vtl15CmaR26DirectoryList& a, const Vtl15CmaR26DirectoryList& b)
    {
        return a.m_entries == b.m_entries;
    }
    friend bool operator!=(const Vtl15CmaR26DirectoryList& a, const Vtl15CmaR26DirectoryList& b)
    {
        return !(a == b);
    }

private:
    QList<Vtl15CmsR26FileNameSizeDateTime> m_entries;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmaR26DirectoryList)
