#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Status.h"

#include <QtCore/QString>

#include <memory>

namespace Vtl15 {

class Vtl15IeimImportStrategy;

// A model's maker of import strategies, owned by its main module for the life of the process.
// import() tells whether a source belongs to the model; createStrategy builds the strategy that
// imports it. Both run on the importer thread; the factory holds no state.
class Vtl15IeimImportStrategyFactory
{
public:
    virtual ~Vtl15IeimImportStrategyFactory() = default;

    // Builds a strategy over the source with a scratch archive, runs its identification step and
    // throws both away: Status_Ok when the identification was read (also when its firmware is
    // one the model does not support, Status_Analysis_FirmwareVerNotSupported),
    // Status_NotSupported when no strategy could be built, else the identification's status.
    virtual Status import(const QString& sourcePath) const;

    // A new strategy over the source writing the archive at archivePath; null when the model
    // cannot import the source. point is 0-based, -1 for none; an invalid range is the whole
    // recording.
    virtual std::unique_ptr<Vtl15IeimImportStrategy>
    createStrategy(const QString& sourcePath, const QString& archivePath,
                   const Vtl15CmtDateTimeRange& range, int point) const = 0;
};

} // namespace Vtl15
