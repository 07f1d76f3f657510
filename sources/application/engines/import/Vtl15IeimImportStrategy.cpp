/*
 * Supplies default steps that succeed without work, so a model overrides only those it needs and
 * the driver's run goes on past the rest.
 */
#include "Vtl15IeimImportStrategy.h"

namespace Vtl15 {

Status Vtl15IeimImportStrategy::importLogFile()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importTimeZone()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importOscillograms()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importRMS()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importTransients()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importSignals()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importAggregate()
{
    return Status_Ok;
}

Status Vtl15IeimImportStrategy::importEvents()
{
    return Status_Ok;
}

// Passes the driver's result through, failures included, for strategies with nothing to finalize.
Status Vtl15IeimImportStrategy::finishImport(Status result)
{
    return result;
}

} // namespace Vtl15
