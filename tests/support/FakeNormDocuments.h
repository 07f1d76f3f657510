#pragma once

#include "Vtl15IenNormDocuments.h"

#include <QtCore/QMap>
#include <QtCore/QPair>

namespace VtlTest {

// The norm settings of two settings documents as plain values: per (source, point index) the
// norm name, the EN 50160 switch and the missing-norm-file flag.
class FakeNormDocuments : public Vtl15::Vtl15IenNormDocuments
{
public:
    using Point = Vtl15::Vtl15CmgMeasurementPointNumber;

    struct General
    {
        QString normName;
        bool en50160 = false;
        bool normFileFlag = false;
    };

    // number is 1-based.
    General& at(int source, int number) { return generals[qMakePair(source, number - 1)]; }
    General value(int source, int number) const
    {
        return generals.value(qMakePair(source, number - 1));
    }

    QString normName(int source, const Point& point) const override
    {
        return generals.value(qMakePair(source, point.index())).normName;
    }
    void setNormName(int source, const Point& point, const QString& name) override
    {
        generals[qMakePair(source, point.index())].normName = name;
    }
    bool isEn50160Enabled(int source, const Point& point) const override
    {
        return generals.value(qMakePair(source, point.index())).en50160;
    }
    bool normFileFlag(int source, const Point& point) const override
    {
        return generals.value(qMakePair(source, point.index())).normFileFlag;
    }
    void setNormFileFlag(int source, const Point& point, bool value) override
    {
        generals[qMakePair(source, point.index())].normFileFlag = value;
    }

    QMap<QPair<int, int>, General> generals;
};

} // namespace VtlTest
