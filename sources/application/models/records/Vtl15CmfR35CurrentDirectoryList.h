#pragma once

#include "Vtl15CmsR26FileNameSizeDateTime.h"
#include "Vtl15ImfR35.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>

namespace Vtl15 {

// The entries of the current directory of an R35-family analyzer's card, in the order the
// analyzer listed them.
class Vtl15CmfR35CurrentDirectoryList : public Vtl15ImfR35
{
public:
    Vtl15CmfR35CurrentDirectoryList() = default;
    Vtl15CmfR35CurrentDirectoryList(const Vtl15CmfR35CurrentDirectoryList&) = default;
    Vtl15CmfR35CurrentDirectoryList& operator=(const Vtl15CmfR35CurrentDirectoryList&) = default;
    ~Vtl15CmfR35CurrentDirectoryList() override;

    int count() const { return m_entries.size(); }
    // The entry at index; an empty entry for an index outside the list.
    Vtl15CmsR26FileNameSizeDateTime entry(int index) const;
    const QList<Vtl15CmsR26FileNameSizeDateTime>& entries() const { return m_entries; }

    // Stores a copy of the entry at the end.
    void append(const Vtl15CmsR26FileNameSizeDateTime& entry) { m_entries.append(entry); }
    void clear() { m_entries.clear(); }

    // Same count and, entry by entry, equal name, extension, size and time stamp.
    friend bool operator==(const Vtl15CmfR35CurrentDirectoryList& a,
                           const Vtl15CmfR35CurrentDirectoryList& b);
    friend bool operator!=(const Vtl15CmfR35CurrentDirectoryList& a,
                           const Vtl15CmfR35CurrentDirectoryList& b)
    {
        return !(a == b);
    }

private:
    QList<Vtl15CmsR26FileNameSizeDateTime> m_entries;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmfR35CurrentDirectoryList)
