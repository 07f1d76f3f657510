#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15CmsR26FileSeekInfoWrite.h"
#include "Vtl15ImfR35.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>

namespace Vtl15 {

// One block of a file written to an R35-family analyzer's card: the 8.3 name, the data and the
// window they go to (an offset on a 4096-byte boundary, at most 4096 bytes).
class Vtl15CmfR35FileWrite : public Vtl15ImfR35
{
public:
    Vtl15CmfR35FileWrite() = default;
    Vtl15CmfR35FileWrite(const Vtl15CmfR35FileWrite&) = default;
    Vtl15CmfR35FileWrite& operator=(const Vtl15CmfR35FileWrite&) = default;
    ~Vtl15CmfR35FileWrite() override;

    const Vtl15CmsR26FileName& fileName() const { return m_fileName; }
    void setFileName(const Vtl15CmsR26FileName& fileName) { m_fileName = fileName; }
    const QByteArray& data() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }
    const Vtl15CmsR26FileSeekInfoWrite& seekInfo() const { return m_seekInfo; }
    Vtl15CmsR26FileSeekInfoWrite& seekInfo() { return m_seekInfo; }
    void setSeekInfo(const Vtl15CmsR26FileSeekInfoWrite& seekInfo) { m_seekInfo = seekInfo; }

    void clear();

    friend bool operator==(const Vtl15CmfR35FileWrite& a, const Vtl15CmfR35FileWrite& b)
    {
        return a.m_fileName == b.m_fileName && a.m_seekInfo == b.m_seekInfo && a.m_data == b.m_data;
    }
    friend bool operator!=(const Vtl15CmfR35FileWrite& a, const Vtl15CmfR35FileWrite& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileName m_fileName;
    Vtl15CmsR26FileSeekInfoWrite m_seekInfo;
    QByteArray m_data;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmfR35FileWrite)
