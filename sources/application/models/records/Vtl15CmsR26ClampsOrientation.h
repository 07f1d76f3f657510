#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Ims.h"
#include "Vtl15Wire.h"

#include <QtCore/QBitArray>
#include <QtCore/QMetaType>

class QDebug;

namespace Vtl15 {

// Which current clamps of an R26 analyzer are mounted reversed: one bit per wire L1, L2, L3, N.
class Vtl15CmsR26ClampsOrientation : public Vtl15Ims
{
public:
    static constexpr int kWireCount = 4;

    Vtl15CmsR26ClampsOrientation();
    Vtl15CmsR26ClampsOrientation(const Vtl15CmsR26ClampsOrientation&) = default;
    Vtl15CmsR26ClampsOrientation& operator=(const Vtl15CmsR26ClampsOrientation&) = default;
    ~Vtl15CmsR26ClampsOrientation() override;

    // The bit of each wire: L1 0, L2 1, L3 2, N 3.
    static const Vtl15CmgMap<Wire, int>& wireBits();

    // False, with the warning "Invalid wire identifier:", for a wire other than L1, L2, L3, N.
    bool isInverted(Wire wire) const;
    // A wire other than L1, L2, L3, N is logged and changes nothing.
    void setInverted(Wire wire, bool inverted);

    friend bool operator==(const Vtl15CmsR26ClampsOrientation& a,
                           const Vtl15CmsR26ClampsOrientation& b)
    {
        return a.m_bits == b.m_bits;
    }
    friend bool operator!=(const Vtl15CmsR26ClampsOrientation& a,
                           const Vtl15CmsR26ClampsOrientation& b)
    {
        return !(a == b);
    }

private:
    QBitArray m_bits;
};

// "Clamps orientation settings:" and one line per wire, "Wire L1 inverted: true" and so on.
QDebug operator<<(QDebug debug, const Vtl15CmsR26ClampsOrientation& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26ClampsOrientation)
