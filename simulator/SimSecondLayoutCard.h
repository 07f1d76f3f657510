#pragma once

#include "SimCard.h"

namespace Vtl {

// The memory card of a simulated R43-line analyzer (OQT-R43, OQT-R69, OQT-R69P, OQT-R82) as a
// folder: the card SimCard writes, with each point's configuration file in the second point
// layout (1278 bytes: point number code, then the body) followed by its CRC instead of a
// recording-configuration frame, because these analyzers keep their points in that layout.
class SimSecondLayoutCard
{
public:
    // As SimCard::generate, then every point file rewritten in the second layout.
    static bool generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                         const QList<SimCard::File>& recordings,
                         const QByteArray& identityKey = QByteArray());

    // Whether model keeps its points on its card in the second layout: the R43 line (OQT-R43,
    // OQT-R69, OQT-R82, and the OQT-R69P simulator, whose card the OQT-R69's card link finds),
    // whose card session reads them so. Their analyzers keep the same files behind their links;
    // what the OQT-R69P hands over its link as its recorded data (SimCard::simulatorDataFolder)
    // keeps the frames its link exchanges, every norm mode included.
    static bool keepsSecondLayout(const QString& model);

    // A point's recording-configuration file (a frame and its CRC) as the second layout holds it,
    // then the CRC: what the frame has that the layout carries (the point, the nominal values,
    // clamps, averaging, flags and what each group records); the averaging times the frame
    // leaves without a code of the layout become 10 min (general) and 200 ms (voltage,
    // current), an inverter's mains system (14 to 16) the layout's system of the same phases and
    // neutral (single-phase, wye, wye with N), and a norm mode the layout has no code for (the
    // newer norms') none. Empty with a warning when the frame does not read or the layout cannot
    // hold it.
    static QByteArray fromFrameFile(const QByteArray& frameFile);

    // The configuration file of a point (1 to 4) in the second point layout, then the CRC: the
    // point's number, 230 V wye with N, 10 min general and 200 ms voltage and current averaging
    // and the nominal frequency of the code (0 50 Hz, 1 60 Hz); empty when it cannot be built.
    static QByteArray configurationBytes(int point, quint8 nominalFrequency = 0);
};

} // namespace Vtl
