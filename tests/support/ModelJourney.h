#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

namespace Vtl15 {
class Vtl15CmstAggregateQTableModel;
class Vtl15CwvMeasurementsPreview;
class Vtl15CwvasTimeSecurity;
} // namespace Vtl15

namespace VtlTest {

// The steps the journeys of the models over their media share, once an analyzer is connected.

// Analyzer settings from the main window, once its time-and-security page has read the analyzer
// and shows its clock; null when it does not come.
Vtl15::Vtl15CwvasTimeSecurity* openTimeAndSecurityPage();

// The measurements of the shown analysis in the user's aggregation; null when the table stays
// empty.
Vtl15::Vtl15CwvMeasurementsPreview* showUserMeasurements();

// The mean RMS voltages of the three phases and the frequency of each 10-minute row of the
// table, as the simulator recorded them on its point 1 from day on (rows rows); an empty text
// when they match, else the first difference.
QString recordedRowsDiffer(const Vtl15::Vtl15CmstAggregateQTableModel* table, const QDate& day,
                           int rows);

} // namespace VtlTest
