#pragma once

#include "Vtl15CmlR26PointDataRemoved.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtTest/QTest>

// Log entries of an R26 analyzer's card and their lines, shared by the record tests under every
// locale.
namespace R26LogLineRows {

// Columns pointIndex, timeStamp and line: the line appended when the data of the point (index
// 0 to 3) are erased at the time stamp; a line without a valid time stamp leaves it out.
inline void addPointDataRemovedRows()
{
    QTest::addColumn<int>("pointIndex");
    QTest::addColumn<QDateTime>("timeStamp");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("point 1") << 0 << QDateTime(QDate(2024, 1, 9), QTime(14, 7, 9))
                             << QByteArray("I151 2024-01-09 14:07:09 Info: Measurement data "
                                           "erased, POINT 1\r\n");
    QTest::newRow("point 4") << 3 << QDateTime(QDate(2026, 12, 27), QTime(23, 59, 59))
                             << QByteArray("I154 2026-12-27 23:59:59 Info: Measurement data "
                                           "erased, POINT 4\r\n");
    QTest::newRow("point 4, last second of a year")
        << 3 << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))
        << QByteArray("I154 2026-12-31 23:59:59 Info: Measurement data erased, POINT 4\r\n");
    QTest::newRow("point 1, invalid time stamp")
        << 0 << QDateTime() << QByteArray("I151  Info: Measurement data erased, POINT 1\r\n");
    QTest::newRow("point 2, no time stamp")
        << 1 << QDateTime() << QByteArray("I152  Info: Measurement data erased, POINT 2\r\n");
}

// The log entry of erased data of the point (index 0 to 3) at the time stamp.
inline Vtl15::Vtl15CmlR26PointDataRemoved pointDataRemoved(int pointIndex,
                                                           const QDateTime& timeStamp)
{
    Vtl15::Vtl15CmlR26PointDataRemoved entry;
    entry.setPoint(Vtl15::Vtl15CmgMeasurementPointNumber(pointIndex));
    entry.setTimeStamp(timeStamp);
    return entry;
}

} // namespace R26LogLineRows
