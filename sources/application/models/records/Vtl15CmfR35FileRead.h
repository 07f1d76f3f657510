/*
 * Carries a read request and its answer in one record: the name and window say what to fetch, and
 * the data hold what came back.
 */
#pragma once

#include "Vtl15CmsR26FileName.h"
#include "Vtl15CmsR26FileSeekInfoRead.h"
#include "Vtl15ImfR35.h"

#include <QtCore/QByteArray>
#include <QtCore/QMetaType>

namespace Vtl15 {

// One block of a file read from an R35-family analyzer's card: the 8.3 name, the window asked
// for and the bytes the analyzer answered with.
class Vtl15CmfR35FileRead : public Vtl15ImfR35
{
public:
    Vtl15CmfR35FileRead() = default;
    Vtl15CmfR35FileRead(const Vtl15CmfR35FileRead&) = default;
    Vtl15CmfR35FileRead& operator=(const Vtl15CmfR35FileRead&) = default;
    ~Vtl15CmfR35FileRead() override;

    const Vtl15CmsR26FileName& fileName() const { return m_fileName; }
    void setFileName(const Vtl15CmsR26FileName& fileName) { m_fileName = fileName; }
    const QByteArray& data() const { return m_data; }
    // Stores the bytes without comparing their count with the window, which stays as it was.
    void setData(const QByteArray& data) { m_data = data; }
    const Vtl15CmsR26FileSeekInfoRead& seekInfo() const { return m_seekInfo; }
    // Gives writable access, for instance to move the window on for the next block; the name and
    // the data are not touched by it.
    Vtl15CmsR26FileSeekInfoRead& seekInfo() { return m_seekInfo; }
    void setSeekInfo(const Vtl15CmsR26FileSeekInfoRead& seekInfo) { m_seekInfo = seekInfo; }

    // Resets the fields one by one, so a field added to this class has to be added there too.
    void clear();

    friend bool operator==(const Vtl15CmfR35FileRead& a, const Vtl15CmfR35FileRead& b)
    {
        // The data come last, so a differing name or window settles the result before any bytes
        // are compared.
        return a.m_fileName == b.m_fileName && a.m_seekInfo == b.m_seekInfo && a.m_data == b.m_data;
    }
    friend bool operator!=(const Vtl15CmfR35FileRead& a, const Vtl15CmfR35FileRead& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileName m_fileName;
    Vtl15CmsR26FileSeekInfoRead m_seekInfo;
    QByteArray m_data;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmfR35FileRead)
