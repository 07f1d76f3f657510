/*
 * Adds a read window to the block record of Vtl15ImaR26FileReadWrite; equality and clear() each
 * cover the base part as well as the window.
 */
#pragma once

#include "Vtl15CmsR26FileSeekInfoRead.h"
#include "Vtl15ImaR26FileReadWrite.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// One block of an R26 file read ("FR"): the 8.3 name, the window asked for and the data received.
class Vtl15CmaR26FileRead : public Vtl15ImaR26FileReadWrite
{
public:
    Vtl15CmaR26FileRead() = default;
    Vtl15CmaR26FileRead(const Vtl15CmaR26FileRead&) = default;
    Vtl15CmaR26FileRead& operator=(const Vtl15CmaR26FileRead&) = default;
    ~Vtl15CmaR26FileRead() override;

    const Vtl15CmsR26FileSeekInfoRead& seekInfo() const { return m_seekInfo; }
    // Lets a caller change the window in place; the reference is valid only as long as this record
    // lives.
    Vtl15CmsR26FileSeekInfoRead& seekInfo() { return m_seekInfo; }
    void setSeekInfo(const Vtl15CmsR26FileSeekInfoRead& seekInfo) { m_seekInfo = seekInfo; }

    void clear() override;

    friend bool operator==(const Vtl15CmaR26FileRead& a, const Vtl15CmaR26FileRead& b)
    {
        // The casts select the base class's equality; a plain a == b would pick this same operator
        // again and recurse without end.
        return static_cast<const Vtl15ImaR26FileReadWrite&>(a)
            == static_cast<const Vtl15ImaR26FileReadWrite&>(b)
            && a.m_seekInfo == b.m_seekInfo;
    }
    friend bool operator!=(const Vtl15CmaR26FileRead& a, const Vtl15CmaR26FileRead& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileSeekInfoRead m_seekInfo;
};

} // namespace Vtl15

// Makes the type known to QVariant; the macro has to stand outside the namespace and take the full
// name.
Q_DECLARE_METATYPE(Vtl15::Vtl15CmaR26FileRead)
