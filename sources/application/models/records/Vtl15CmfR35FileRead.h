#pragma once

#include "Vtl15CmsR26FileSeekInfoRead.h"
#include "Vtl15ImaR26FileReadWrite.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// One block of a file read from an R35-family analyzer's card: the 8.3 name, the window asked
// for and the bytes the analyzer answered with.
class Vtl15CmfR35FileRead : public Vtl15ImaR26FileReadWrite
{
public:
    Vtl15CmfR35FileRead() = default;
    Vtl15CmfR35FileRead(const Vtl15CmfR35FileRead&) = default;
    Vtl15CmfR35FileRead& operator=(const Vtl15CmfR35FileRead&) = default;
    ~Vtl15CmfR35FileRead() override;

    const Vtl15CmsR26FileSeekInfoRead& seekInfo() const { return m_seekInfo; }
    Vtl15CmsR26FileSeekInfoRead& seekInfo() { return m_seekInfo; }
    void setSeekInfo(const Vtl15CmsR26FileSeekInfoRead& seekInfo) { m_seekInfo = seekInfo; }

    void clear() override;

    friend bool operator==(const Vtl15CmfR35FileRead& a, const Vtl15CmfR35FileRead& b)
    {
        return static_cast<const Vtl15ImaR26FileReadWrite&>(a)
            == static_cast<const Vtl15ImaR26FileReadWrite&>(b)
            && a.m_seekInfo == b.m_seekInfo;
    }
    friend bool operator!=(const Vtl15CmfR35FileRead& a, const Vtl15CmfR35FileRead& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileSeekInfoRead m_seekInfo;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmfR35FileRead)
