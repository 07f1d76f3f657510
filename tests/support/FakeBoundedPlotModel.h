#pragma once

#include "Vtl15ImstBoundedDataPlotModel.h"

#include <QtCore/QPair>
#include <QtCore/QVector>

#include <algorithm>
#include <cmath>
#include <utility>

namespace VtlTest {

// A bounded plot model over a list of (time, value) points: data() splits [from, to] into
// pixelCount equal columns and gives one bounded sample per column that holds points (lowest
// and highest value, the column's width and start), and remembers how it was asked.
class FakeBoundedPlotModel : public Vtl15::Vtl15ImstBoundedDataPlotModel
{
public:
    explicit FakeBoundedPlotModel(QVector<QPair<qint64, double>> points = {}, qint32 unit = 7)
        : m_points(std::move(points))
        , m_unit(unit)
    {
    }

    Vtl15::Vtl15CmgValueTypeWithUnit valueType() const override
    {
        return {Vtl15::Vtl15CmgValueType(), Vtl15::undefinedAveraging, m_unit};
    }
    QPair<qint64, qint64> horizontalRange() const override
    {
        if (m_points.isEmpty())
            return {0, 0};
        return {m_points.first().first, m_points.last().first};
    }
    qint64 resolution() const override
    {
        return m_points.size() < 2 ? 0 : m_points.at(1).first - m_points.at(0).first;
    }

    QVector<Vtl15::Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) override
    {
        ++calls;
        lastFrom = from;
        lastTo = to;
        lastPixelCount = pixelCount;
        QVector<Vtl15::Vtl15SmgrBoundedDot> samples;
        if (m_points.isEmpty() || pixelCount == 0 || to < from)
            return samples;
        const double columnWidth = double(to - from + 1) / pixelCount;
        for (unsigned column = 0; column < pixelCount; ++column) {
            const qint64 begin = from + qint64(std::floor(column * columnWidth));
            const qint64 end = from + qint64(std::floor((column + 1) * columnWidth));
            Vtl15::Vtl15SmgrBoundedDot sample{{0, qQNaN()}, {0, qQNaN()}, end - begin, begin};
            bool any = false;
            for (const QPair<qint64, double>& point : m_points) {
                if (point.first < begin || point.first >= end)
                    continue;
                if (!any || point.second < sample.lower.y)
                    sample.lower = {point.first, point.second};
                if (!any || point.second > sample.upper.y)
                    sample.upper = {point.first, point.second};
                any = true;
            }
            if (any)
                samples.append(sample);
        }
        return samples;
    }

    // Announces the change with the old range, replaces the points and signals it.
    void setPoints(QVector<QPair<qint64, double>> points)
    {
        emit signalDataModelAboutToChange(horizontalRange());
        m_points = std::move(points);
        emit signalDataModelChanged();
    }

    int calls = 0;
    qint64 lastFrom = 0;
    qint64 lastTo = 0;
    unsigned lastPixelCount = 0;

private:
    QVector<QPair<qint64, double>> m_points;
    qint32 m_unit;
};

} // namespace VtlTest
