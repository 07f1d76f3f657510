#pragma once

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <cmath>

// The live measurements table that the live adapters fill for point 1 of the analyzer's
// settings, and how the adapter tests compare it with what they expect.
namespace LiveMeasurementsTable {

constexpr int kMeasures = 64;
constexpr int kColumns = 8;

inline const float kNone = std::nanf("");

// A cell of the table and the value it should show; kNone: no value.
struct Cell
{
    int measure;
    int column;
    float value;
};

// A float and an expected one, NaN (no value) equal to NaN.
inline bool sameValue(float actual, float expected)
{
    return std::isnan(expected) ? std::isnan(actual) : actual == expected;
}

// The general section of point 1 of the analyzer's settings, which the live adapters read.
inline Vtl15::Vtl15CpsGeneral& general()
{
    return Vtl15::Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15::Vtl15CagPresenterSettings::SettingsSource_Remote)
        .measurementPoint(Vtl15::Vtl15CmgMeasurementPointNumber::fromNumber(1))
        .general();
}

inline Vtl15::Vtl15CplMeasurementsData& table()
{
    return Vtl15::Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements().data();
}

// Every cell of the table, measure by measure.
inline QVector<float> allCells()
{
    QVector<float> cells;
    for (int measure = 0; measure < kMeasures; ++measure)
        for (int column = 0; column < kColumns; ++column)
            cells << table().value(measure, column);
    return cells;
}

// The first of the cells whose value the table does not show, as "measure/column" and the
// value shown; empty when the table shows them all.
inline QString firstWrongCell(const QList<Cell>& cells)
{
    for (const Cell& cell : cells) {
        const float value = table().value(cell.measure, cell.column);
        if (sameValue(value, cell.value))
            continue;
        const QString where = QStringLiteral("%1/%2").arg(cell.measure).arg(cell.column);
        return std::isnan(cell.value) ? where
                                      : where + QStringLiteral(": ") + QString::number(value);
    }
    return QString();
}

// The first cell where the table differs from expected (every cell, measure by measure, as
// allCells() gives them); empty when none does.
inline QString firstDifference(const QVector<float>& expected)
{
    const QVector<float> actual = allCells();
    for (int i = 0; i < actual.size(); ++i) {
        if (!sameValue(actual.at(i), expected.value(i, kNone)))
            return QStringLiteral("row %1 column %2: %3, expected %4")
                .arg(i / kColumns)
                .arg(i % kColumns)
                .arg(actual.at(i))
                .arg(expected.value(i, kNone));
    }
    return QString();
}

} // namespace LiveMeasurementsTable

Q_DECLARE_METATYPE(QList<LiveMeasurementsTable::Cell>)
