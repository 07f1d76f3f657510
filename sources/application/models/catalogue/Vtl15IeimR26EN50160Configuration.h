#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15ImimImportContex;

// The base of the R26-family norm-configuration steps (card folders and earlier-generation
// analysis files): the archive's "normConfig" built from the EN 50160 limits the analyzer kept in
// a point's configuration image. Importer thread only.
class Vtl15IeimR26EN50160Configuration
{
public:
    virtual ~Vtl15IeimR26EN50160Configuration() = default;

    virtual Status import() = 0;

    // configuration: the 988-byte numbered point configuration and its R26 CRC, low byte first.
    // Status_CrcInvalid for a wrong CRC, the codec's or the norm converter's status for a record
    // they refuse, else the archive's status; "normConfig" (the norm's file name and its
    // definition, packed as the analyzers keep their norm files) is written only on success.
    // trace: the import whose log takes the step's trace line (none: no line).
    static Status importInternal(const QByteArray& configuration, Vtl15CeaArchiverTRVAR20& archive,
                                 const Vtl15ImimImportContex* trace = nullptr);
};

} // namespace Vtl15
