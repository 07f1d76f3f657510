/*
 * Pairs the block record of Vtl15ImaR26FileReadWrite with a write window, which is kept here
 * because its type differs from that of a read.
 */
#pragma once

#include "Vtl15CmsR26FileSeekInfoWrite.h"
#include "Vtl15ImaR26FileReadWrite.h"

#include <QtCore/QMetaType>

namespace Vtl15 {

// One block of an R26 file write ("FW"): the 8.3 name, the data and the window they go to.
class Vtl15CmaR26FileWrite : public Vtl15ImaR26FileReadWrite
{
public:
    Vtl15CmaR26FileWrite() = default;
    Vtl15CmaR26FileWrite(const Vtl15CmaR26FileWrite&) = default;
    Vtl15CmaR26FileWrite& operator=(const Vtl15CmaR26FileWrite&) = default;
    ~Vtl15CmaR26FileWrite() override;

    const Vtl15CmsR26FileSeekInfoWrite& seekInfo() const { return m_seekInfo; }
    // Changes made through this reference go straight into the record and therefore count in the
    // equality below.
    Vtl15CmsR26FileSeekInfoWrite& seekInfo() { return m_seekInfo; }
    void setSeekInfo(const Vtl15CmsR26FileSeekInfoWrite& seekInfo) { m_seekInfo = seekInfo; }

    // An override, so clearing through a base reference resets the window too.
    void clear() override;

    friend bool operator==(const Vtl15CmaR26FileWrite& a, const Vtl15CmaR26FileWrite& b)
    {
        // Compares the base parts through the base class's operator; without the casts this
        // operator would call itself. A new member here needs its own term in this expression.
        return static_cast<const Vtl15ImaR26FileReadWrite&>(a)
            == static_cast<const Vtl15ImaR26FileReadWrite&>(b)
            && a.m_seekInfo == b.m_seekInfo;
    }
    friend bool operator!=(const Vtl15CmaR26FileWrite& a, const Vtl15CmaR26FileWrite& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileSeekInfoWrite m_seekInfo;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmaR26FileWrite)
