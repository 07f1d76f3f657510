#pragma once

#include "Vtl15ImsR35.h"

#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>

class QDebug;

namespace Vtl15 {

// Which current clamps of an R35-family analyzer are fitted the other way round, per current
// wire. A new record holds L1, L2, L3 and N, none inverted.
class Vtl15CmsR35ClampsOrientation : public Vtl15ImsR35
{
public:
    using InvertedMap = QMap<Wire, bool>;

    Vtl15CmsR35ClampsOrientation();
    Vtl15CmsR35ClampsOrientation(const Vtl15CmsR35ClampsOrientation&) = default;
    Vtl15CmsR35ClampsOrientation& operator=(const Vtl15CmsR35ClampsOrientation&) = default;
    ~Vtl15CmsR35ClampsOrientation() override;

    // False for a wire the record does not hold.
    bool isInverted(Wire wire) const { return m_inverted.value(wire, false); }
    // Inserts or replaces the wire's entry.
    void setInverted(Wire wire, bool inverted) { m_inverted.insert(wire, inverted); }
    // The wires the record holds, in ascending order.
    QList<Wire> wires() const { return m_inverted.keys(); }
    // Empties the record (no wire at all).
    void clear() { m_inverted.clear(); }

    // Same wires with the same flags.
    friend bool operator==(const Vtl15CmsR35ClampsOrientation& a,
                           const Vtl15CmsR35ClampsOrientation& b)
    {
        return a.m_inverted == b.m_inverted;
    }
    friend bool operator!=(const Vtl15CmsR35ClampsOrientation& a,
                           const Vtl15CmsR35ClampsOrientation& b)
    {
        return !(a == b);
    }

private:
    static const InvertedMap& defaultOrientation();

    InvertedMap m_inverted;
};

// One line per current wire: "clamps I1 inverted:" ... "clamps N  inverted:".
QDebug operator<<(QDebug debug, const Vtl15CmsR35ClampsOrientation& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35ClampsOrientation)
