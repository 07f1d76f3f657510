#pragma once

#include "Vtl15Status.h"

namespace Vtl15 {

class Vtl15ImimImportContex;

// One model's way of turning one recording into an archive: twelve steps that the import driver
// runs in a fixed order, stopping at the first that does not answer Status_Ok. A step that does
// not apply to a model answers Status_Ok without doing anything (the defaults below). Everything
// runs on the importer thread; only the context's end-of-feed flag is touched from elsewhere.
class Vtl15IeimImportStrategy
{
public:
    Vtl15IeimImportStrategy() = default;
    virtual ~Vtl15IeimImportStrategy() = default;

    Vtl15IeimImportStrategy(const Vtl15IeimImportStrategy&) = delete;
    Vtl15IeimImportStrategy& operator=(const Vtl15IeimImportStrategy&) = delete;

    // The context that carries progress, errors and the end-of-feed flag; owned by the strategy.
    virtual Vtl15ImimImportContex* importContext() = 0;

    virtual Status importAnalyzer() = 0;
    virtual Status importConfiguration() = 0;
    virtual Status importEN50160Configuration() = 0;
    virtual Status importLogFile();
    virtual Status importTimeZone();
    virtual Status importOscillograms();
    virtual Status importRMS();
    virtual Status importTransients();
    virtual Status importSignals();
    virtual Status importAggregate();
    virtual Status importEvents();
    virtual Status importGpsPositions() = 0;

    // Called once after the steps with the driver's result: a strategy that writes into a
    // scratch file makes it the archive here when the result is Status_Ok and nothing was
    // cancelled. Answers the result, or the failure of that last move.
    virtual Status finishImport(Status result);
};

} // namespace Vtl15
