#pragma once

#include "Vtl15IeimR26EN50160Configuration.h"

namespace Vtl15 {

class Vtl15CmimSqlImportContex;

// The norm-configuration step of an analysis file of the earlier generation: the norm built from
// the EN 50160 limits in the configuration image of the "measurementpoint" row, stored as
// "normConfig" as the card import stores it. Importer thread only (the context's connection).
class Vtl15CeimR26AnalysisEN50160Configuration final : public Vtl15IeimR26EN50160Configuration
{
public:
    // context is not owned and must outlive the step.
    explicit Vtl15CeimR26AnalysisEN50160Configuration(Vtl15CmimSqlImportContex* context);

    // Status_Analysis_DataError without a configuration row, Status_NoResources without an
    // archive, Status_Analysis_Database_OpenError without an open database; else the status of
    // importInternal (nothing is written unless it is Status_Ok).
    Status import() override;

private:
    Vtl15CmimSqlImportContex* m_context = nullptr;
};

} // namespace Vtl15
