#pragma once

#include "ScriptedRunWidgets.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

namespace VtlTest {

// The analysis window's measurements page on the user's data, as its user opens it: the page's
// tool button, then the user's record choice, and the table's rows shown; null when it did not
// come.
inline Vtl15::Vtl15CwvMeasurementsPreview* showUserMeasurements()
{
    using Vtl15::SemiFunctionalTestingSpace::ScriptedRunWidgets;
    QAbstractButton* measurements =
        ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
    if (!measurements)
        return nullptr;
    QTest::mouseClick(measurements, Qt::LeftButton);
    if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                         kWaitTimeoutMs))
        return nullptr;
    QAbstractButton* userData =
        ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
    if (!userData)
        return nullptr;
    QTest::mouseClick(userData, Qt::LeftButton);
    Vtl15::Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
    if (!table
        || !QTest::qWaitFor([table] { return table->model() && table->model()->rowCount() > 0; },
                            kWaitTimeoutMs))
        return nullptr;
    return ScriptedRunWidgets::measurementsPreview();
}

// The table's column of the 10-minute mean of the L1 voltage (not its least or largest value);
// -1 when the table shows none.
inline int meanL1VoltageColumn(const Vtl15::Vtl15CmstAggregateQTableModel& table)
{
    for (int column = 1; column < table.columnCount(); ++column) {
        const Vtl15::Vtl15CmstAggregateQTableModel::ColumnValueType shown =
            table.valueTypeOfColumn(column);
        if (shown.first.measureType() == Vtl15::MTVoltage
            && int(shown.first.channel()) == Vtl15::MeasureChannel_L1N
            && shown.first.value() != Vtl15::Vtl15CmgValueType::kValueMinimum
            && shown.first.value() != Vtl15::Vtl15CmgValueType::kValueMaximum
            && shown.second == Vtl15::Averaging_10min)
            return column;
    }
    return -1;
}

// The row of the table at a time of a day (UTC); -1 when none.
inline int rowAt(const Vtl15::Vtl15CmstAggregateQTableModel* model, const QDate& day,
                 const QTime& time)
{
    const quint64 wanted = quint64(QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch()) * 1000000ULL;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->rowDateTime(row).nanoseconds() == wanted)
            return row;
    }
    return -1;
}

} // namespace VtlTest
