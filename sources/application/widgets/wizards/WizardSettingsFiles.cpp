/*
 * Loads a settings file into the wizard's document and writes the document back to a file,
 * reporting the outcome as a status.
 */
#include "WizardSettingsFiles.h"

#include "Vtl15Ccs.h"
#include "Vtl15Cps.h"
#include "Vtl15Csxps.h"
#include "Vtl15IsxpsAnalyzerModels.h"

namespace Vtl {
namespace wizards {

Vtl15::Status readWizardSettings(Vtl15::Vtl15Cps& document, const QString& path)
{
    if (path.isEmpty())
        return Vtl15::Status_NotSet;
    // Read into a separate document first, so that a file that fails to load leaves the caller's
    // document as it was.
    Vtl15::Vtl15Cps read;
    const Vtl15::Status status =
        Vtl15::Vtl15Ccs::readSettingsFile(read, path, Vtl15::Vtl15IsxpsAnalyzerModels::installed());
    if (status != Vtl15::Status_Ok)
        return status;
    // These three belong to the running session rather than to the loaded file: they are saved
    // before the assignment replaces the document and put back after it.
    const Vtl15::Vtl15CmgMeasurementPointNumber current = document.currentMeasurementPointNumber();
    const GsmStatus gsm = document.gsmStatus();
    const Vtl::AutomaticAccessoriesInfoDataContainer accessories = document.automaticAccessories();
    document = read;
    document.setCurrentMeasurementPointNumber(current);
    document.setGsmStatus(gsm);
    // Signals the change of the whole document.
    document.setAutomaticAccessories(accessories);
    return Vtl15::Status_Ok;
}

Vtl15::Status writeWizardSettings(Vtl15::Vtl15Cps& document, const QString& path)
{
    Vtl15::Vtl15Csxps codec(&document, Vtl15::Vtl15IsxpsAnalyzerModels::installed(), nullptr);
    return Vtl15::Vtl15Ccs::writeFile(path, codec.serialize());
}

} // namespace wizards
} // namespace Vtl
