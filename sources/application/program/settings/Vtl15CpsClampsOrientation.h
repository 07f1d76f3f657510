#pragma once

#include "Vtl15Ipg.h"
#include "Vtl15Wire.h"

#include <QtCore/QBitArray>

namespace Vtl15 {

// Which current clamps are mounted the opposite way, one bit per wire L1, L2, L3 and N. Adds no
// signals or slots, so it has no meta-object of its own.
class Vtl15CpsClampsOrientation : public Vtl15Ipg
{
public:
    static constexpr int kWireCount = 4;

    explicit Vtl15CpsClampsOrientation(QObject* parent = nullptr);
    Vtl15CpsClampsOrientation(const Vtl15CpsClampsOrientation&) = delete;
    ~Vtl15CpsClampsOrientation() override = default;

    // Copies the bits without a signal.
    Vtl15CpsClampsOrientation& operator=(const Vtl15CpsClampsOrientation& other);

    // A wire other than L1, L2, L3 or N logs "Invalid wire identifier:" and reads as false.
    bool isOpposite(Wire wire) const;
    // Signals on a real change; a wire other than L1, L2, L3 or N is logged and ignored.
    void setOpposite(Wire wire, bool opposite);

private:
    QBitArray m_opposite{kWireCount, false};
};

} // namespace Vtl15
