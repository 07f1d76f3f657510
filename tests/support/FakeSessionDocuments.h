#pragma once

#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IenNormDocuments.h"

#include "Vtl15Cps.h"
#include "Vtl15CpsTimeDateTime.h"

#include <QtCore/QSet>

#include <array>

// Test settings presenter for the analyzer sessions: three documents and one analyzer clock group, a count of the
// document indexes asked for, and the per-point norm settings of the documents with the
// missing-norm-file marks.
class FakeSessionDocuments final : public Vtl15::Vtl15IasSettingsDocuments,
                                   public Vtl15::Vtl15IenNormDocuments
{
public:
    std::array<Vtl15::Vtl15Cps, 3> documents;
    Vtl15::Vtl15CpsTimeDateTime clock;
    QList<int> askedIndexes;
    // source * 10 + point index of every point marked as missing its norm file.
    QSet<int> missingNormFiles;

    Vtl15::Vtl15Cps& settings(int index) override
    {
        askedIndexes.append(index);
        return document(index);
    }
    Vtl15::Vtl15CpsTimeDateTime& timeDateTime() override { return clock; }

    QString normName(int source, const Vtl15::Vtl15CmgMeasurementPointNumber& point) const override
    {
        return document(source).measurementPoint(point).general().normName();
    }
    void setNormName(int source, const Vtl15::Vtl15CmgMeasurementPointNumber& point,
                     const QString& name) override
    {
        document(source).measurementPoint(point).general().setNormName(name);
    }
    bool isEn50160Enabled(int source,
                          const Vtl15::Vtl15CmgMeasurementPointNumber& point) const override
    {
        return document(source).measurementPoint(point).general().isEn50160();
    }
    bool normFileFlag(int source, const Vtl15::Vtl15CmgMeasurementPointNumber& point) const override
    {
        return missingNormFiles.contains(source * 10 + point.index());
    }
    void setNormFileFlag(int source, const Vtl15::Vtl15CmgMeasurementPointNumber& point,
                         bool value) override
    {
        if (value)
            missingNormFiles.insert(source * 10 + point.index());
        else
            missingNormFiles.remove(source * 10 + point.index());
    }

private:
    Vtl15::Vtl15Cps& document(int index)
    {
        return index >= 0 && index < int(documents.size()) ? documents[std::size_t(index)]
                                                           : documents[0];
    }
    const Vtl15::Vtl15Cps& document(int index) const
    {
        return index >= 0 && index < int(documents.size()) ? documents[std::size_t(index)]
                                                           : documents[0];
    }
};
