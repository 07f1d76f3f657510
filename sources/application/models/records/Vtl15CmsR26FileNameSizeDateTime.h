#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15CmsR26FileSizeDateTime.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// One entry of an R26 directory list: the 8.3 name, the size and the modification time.
class Vtl15CmsR26FileNameSizeDateTime : public Vtl15Ims
{
public:
    Vtl15CmsR26FileNameSizeDateTime() = default;
    Vtl15CmsR26FileNameSizeDateTime(const Vtl15CmsR26FileName& fileName,
                                    const Vtl15CmsR26FileSizeDateTime& sizeDateTime);
    Vtl15CmsR26FileNameSizeDateTime(const Vtl15CmsR26FileNameSizeDateTime&) = default;
    Vtl15CmsR26FileNameSizeDateTime& operator=(const Vtl15CmsR26FileNameSizeDateTime&) = default;
    ~Vtl15CmsR26FileNameSizeDateTime() override;

    const Vtl15CmsR26FileName& fileName() const { return m_fileName; }
    void setFileName(const Vtl15CmsR26FileName& fileName) { m_fileName = fileName; }
    const Vtl15CmsR26FileSizeDateTime& sizeDateTime() const { return m_sizeDateTime; }
    void setSizeDateTime(const Vtl15CmsR26FileSizeDateTime& sizeDateTime)
    {
        m_sizeDateTime = sizeDateTime;
    }

    // Valid when the file name is; size and time always count as valid.
    bool isValid() const override;
    void clear();

    // Log form "<full name> | <size right-aligned in 8> | <date-time text>".
    QString toString() const;

    friend bool operator==(const Vtl15CmsR26FileNameSizeDateTime& a,
                           const Vtl15CmsR26FileNameSizeDateTime& b)
    {
        return a.m_fileName == b.m_fileName && a.m_sizeDateTime == b.m_sizeDateTime;
    }
    friend bool operator!=(const Vtl15CmsR26FileNameSizeDateTime& a,
                           const Vtl15CmsR26FileNameSizeDateTime& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileName m_fileName;
    Vtl15CmsR26FileSizeDateTime m_sizeDateTime;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26FileNameSizeDateTime)
