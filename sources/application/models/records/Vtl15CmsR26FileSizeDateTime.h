#pragma once

#include "Vtl15CmsDateTime.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// Size and modification time of a file on an R26 analyzer's card, as a directory entry gives
// them. A new record has size 0 and no time.
class Vtl15CmsR26FileSizeDateTime : public Vtl15Ims
{
public:
    Vtl15CmsR26FileSizeDateTime() = default;
    Vtl15CmsR26FileSizeDateTime(quint32 size, const Vtl15CmsDateTime& modified);
    Vtl15CmsR26FileSizeDateTime(const Vtl15CmsR26FileSizeDateTime&) = default;
    Vtl15CmsR26FileSizeDateTime& operator=(const Vtl15CmsR26FileSizeDateTime&) = default;
    ~Vtl15CmsR26FileSizeDateTime() override;

    quint32 size() const { return m_size; }
    void setSize(quint32 bytes) { m_size = bytes; }
    const Vtl15CmsDateTime& modified() const { return m_modified; }
    void setModified(const Vtl15CmsDateTime& dateTime) { m_modified = dateTime; }

    void clear();

    friend bool operator==(const Vtl15CmsR26FileSizeDateTime& a,
                           const Vtl15CmsR26FileSizeDateTime& b)
    {
        return a.m_size == b.m_size
            && static_cast<const Vtl15CmtDateTime&>(a.m_modified)
            == static_cast<const Vtl15CmtDateTime&>(b.m_modified);
    }
    friend bool operator!=(const Vtl15CmsR26FileSizeDateTime& a,
                           const Vtl15CmsR26FileSizeDateTime& b)
    {
        return !(a == b);
    }

private:
    quint32 m_size = 0;
    Vtl15CmsDateTime m_modified;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26FileSizeDateTime)
