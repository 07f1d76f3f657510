#pragma once

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

namespace Vtl15 {

class Vtl15CmimSqlImportContex;

// The configuration step of an analysis file of the earlier generation: the recording
// configuration of the "measurementpoint" row as "config" (its revision byte restored by the
// frame's CRC) and the recorded range of "selections" as "metaConfig".
class Vtl15CeimR26AnalysisConfiguration final
{
public:
    // context is not owned and must outlive the step.
    explicit Vtl15CeimR26AnalysisConfiguration(Vtl15CmimSqlImportContex* context);

    // Status_CrcInvalid when the frame passes the CRC with no revision 1 to 4; archive statuses
    // unchanged. A file without configuration row still gets its range.
    Status import();

    // One revision byte and the stored bytes, with the first revision 1 to 4 whose frame passes
    // the R26 family's CRC (its last two bytes); revision 4 kept when none passes (ok false).
    static QByteArray revisedFrame(const QByteArray& stored, bool* ok);

private:
    Vtl15CmimSqlImportContex* m_context = nullptr;
};

} // namespace Vtl15
