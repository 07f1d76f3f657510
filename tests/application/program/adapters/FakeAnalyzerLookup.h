#pragma once

#include "Vtl15IasAnalyzerLookup.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CmsR35Groups.h"

#include <QtCore/QMap>

#include <utility>

// Test model catalogue: hands out the capabilities registered under a module name, null for any
// other name.
class FakeAnalyzerLookup final : public Vtl15::Vtl15IasAnalyzerLookup
{
public:
    QMap<QString, const Vtl15::Vtl15IpsAnalyzerCapabilities*> analyzers;

    const Vtl15::Vtl15IpsAnalyzerCapabilities*
    analyzerByName(const QString& moduleName) const override
    {
        return analyzers.value(moduleName, nullptr);
    }
};

// A point record whose group list holds no group at all, for the conversions' missing-group paths.
inline Vtl15::OqtMeterRecordingConfiguration recordWithoutGroups()
{
    Vtl15::Vtl15CmsR35Groups full;
    Vtl15::Vtl15CmsR35Groups emptied(std::move(full));
    Vtl15::OqtMeterRecordingConfiguration record;
    record.setGroups(full);
    return record;
}
