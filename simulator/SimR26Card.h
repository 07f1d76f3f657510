#pragma once

#include "SimCard.h"
#include "SimR35Identity.h"

#include "Vtl15CmsR26Version.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl {

// The memory card of a simulated R26-family analyzer as a folder: the files SimCard writes (log,
// point folders with their configuration and norm files, recordings), with the family's own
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

    // The 48 bytes of the identification file before coding.
    static QByteArray identificationBytes(const SimR35Identity& identity);

    // The identity record of the analyzer, as its "OV" answer and its card carry it.
    static Vtl15::Vtl15CmsR26Version versionOf(const SimR35Identity& identity);
};

} // namespace Vtl
