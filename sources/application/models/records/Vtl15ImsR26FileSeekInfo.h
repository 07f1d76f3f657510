#pragma once

#include "Vtl15Ims.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// The window of an R26 file transfer: a byte offset in the file and a byte count. Each kind of
// transfer decides which windows it accepts; a refused window leaves the old one. A new record
// holds 0 and 0.
class Vtl15ImsR26FileSeekInfo : public Vtl15Ims
{
public:
    Vtl15ImsR26FileSeekInfo() = default;
    Vtl15ImsR26FileSeekInfo(const Vtl15ImsR26FileSeekInfo&) = default;
    Vtl15ImsR26FileSeekInfo& operator=(const Vtl15ImsR26FileSeekInfo&) = default;
    ~Vtl15ImsR26FileSeekInfo() override;

    using Vtl15Ims::isValid;
    // Whether this kind of transfer accepts the window.
    virtual bool isValid(quint32 offset, quint32 size) const = 0;

    quint32 offset() const { return m_offset; }
    quint32 size() const { return m_size; }
    // Stores the window and answers true when isValid accepts it; otherwise logs "Given values
    // not valid." with both numbers, keeps the old window and answers false.
    bool setOffsetAndSize(quint32 offset, quint32 size);

    friend bool operator==(const Vtl15ImsR26FileSeekInfo& a, const Vtl15ImsR26FileSeekInfo& b)
    {
        return a.m_offset == b.m_offset && a.m_size == b.m_size;
    }
    friend bool operator!=(const Vtl15ImsR26FileSeekInfo& a, const Vtl15ImsR26FileSeekInfo& b)
    {
        return !(a == b);
    }

private:
    quint32 m_offset = 0;
    quint32 m_size = 0;
};

} // namespace Vtl15
