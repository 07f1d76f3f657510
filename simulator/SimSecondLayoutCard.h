#pragma once

#include "SimCard.h"

namespace Vtl {

// The memory card of a simulated R43-line analyzer (OQT-R43, OQT-R69, OQT-R82) as a folder: the
// card SimCard writes, with each point's configuration file in the second point layout (1278
// bytes: point number code, then the body) followed by its CRC instead of a recording-
// configuration frame, because these analyzers keep their points in that layout.
class SimSecondLayoutCard
{
public:
    // As SimCard::generate, then every point file rewritten in the second layout.
    static bool generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                         const QList<SimCard::File>& recordings,
                         const QByteArray& identityKey = QByteArray());

    // The configuration file of a point (1 to 4) in the second point layout, then the CRC: the
    // point's number, 230 V wye with N, 10 min general and 200 ms voltage and current averaging
    // and the nominal frequency of the code (0 50 Hz, 1 60 Hz); empty when it cannot be built.
    static QByteArray configurationBytes(int point, quint8 nominalFrequency = 0);
};

} // namespace Vtl
