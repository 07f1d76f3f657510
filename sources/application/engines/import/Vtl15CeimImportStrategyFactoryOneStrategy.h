#pragma once

#include "Vtl15IeimImportStrategyFactory.h"

namespace Vtl15 {

// The factory of a model with one strategy class T, built from the four import arguments.
template <class T>
class Vtl15CeimImportStrategyFactoryOneStrategy final : public Vtl15IeimImportStrategyFactory
{
public:
    std::unique_ptr<Vtl15IeimImportStrategy> createStrategy(const QString& sourcePath,
                                                            const QString& archivePath,
                                                            const Vtl15CmtDateTimeRange& range,
                                                            int point) const override
    {
        return std::unique_ptr<Vtl15IeimImportStrategy>(
            new T(sourcePath, archivePath, range, point));
    }
};

} // namespace Vtl15
