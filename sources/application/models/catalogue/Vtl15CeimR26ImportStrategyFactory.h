#pragma once

#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimR26AnalysisImportStrategy.h"

namespace Vtl15 {

// The factory of an R26-family model: a card folder goes to the model's card strategy T, and
// otherwise an analysis file of the earlier generation to the analysis strategy, which always
// imports the whole file without a point.
template <class T>
class Vtl15CeimR26ImportStrategyFactory final : public Vtl15IeimImportStrategyFactory
{
public:
    std::unique_ptr<Vtl15IeimImportStrategy> createStrategy(const QString& sourcePath,
                                                            const QString& archivePath,
                                                            const Vtl15CmtDateTimeRange& range,
                                                            int point) const override
    {
        if (Vtl15CeimImportStrategyFactoryOneStrategy<T>().import(sourcePath) == Status_Ok)
            return std::unique_ptr<Vtl15IeimImportStrategy>(
                new T(sourcePath, archivePath, range, point));
        const Vtl15CeimImportStrategyFactoryOneStrategy<Vtl15CeimR26AnalysisImportStrategy>
            analysis;
        if (analysis.import(sourcePath) == Status_Ok)
            return analysis.createStrategy(sourcePath, archivePath, Vtl15CmtDateTimeRange(), -1);
        return nullptr;
    }
};

} // namespace Vtl15
