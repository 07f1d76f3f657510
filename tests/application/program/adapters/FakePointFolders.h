#pragma once

#include "Vtl15IasPointFolders.h"

#include <QtCore/QMap>

// Test model catalogue of directory trees: the point list registered under a module name,
// nothing for any other name; counts the questions.
class FakePointFolders final : public Vtl15::Vtl15IasPointFolders
{
public:
    QMap<QString, QList<Vtl15::Vtl15CmgMeasurementPointNumber>> trees;
    mutable QStringList askedModules;

    std::optional<QList<Vtl15::Vtl15CmgMeasurementPointNumber>>
    measurementPoints(const QString& moduleName) const override
    {
        askedModules.append(moduleName);
        const auto found = trees.constFind(moduleName);
        if (found == trees.constEnd())
            return std::nullopt;
        return found.value();
    }
};
