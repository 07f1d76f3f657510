#pragma once

#include "SimCard.h"
#include "SimR35Identity.h"

#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26Version.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl {

// The memory card of a simulated R26-family analyzer as a folder, in the family's own layout: the
// log "OQTR26.LOG" (the lines of SimCard::logBytes), the folders POINT1 to POINT4 with each
// point's configuration file "POINTn.PQC" (the 988-byte numbered point configuration of the "OK"
// answer, the point's factory settings, and the R26 frame CRC, low byte first) and its norm file, the recording files, and the
// identification file "ID.OQT" (48 bytes: the identity as the "OV" answer gives it, the PIN, the
// card's geometry and the four points' shares of 25 % each) coded with the identity key.
class SimR26Card
{
public:
    static constexpr quint32 kBlockBytes = 4096;
    static constexpr quint32 kBlockCount = 262144;

    // Writes the card into folder (created when missing); files already there are replaced.
    // Without identityKey no identification file is written. False with a warning when the key
    // is not 16 bytes or a file cannot be written.
    static bool generate(const QString& folder, const SimR35Identity& identity, quint32 seed,
                         const QList<SimCard::File>& recordings, const QByteArray& identityKey);

    // The configuration file of the point of index (0 to 3) holding point: empty when the codec
    // refuses the record.
    static QByteArray configurationBytes(
        int index,
        const Vtl15::Vtl15CmsR26MeasurementPoint& point = Vtl15::Vtl15CmsR26MeasurementPoint());

    // The 48 bytes of the identification file before coding.
    static QByteArray identificationBytes(const SimR35Identity& identity);

    // The identity record of the analyzer, as its "OV" answer and its card carry it.
    static Vtl15::Vtl15CmsR26Version versionOf(const SimR35Identity& identity);
};

} // namespace Vtl
