#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

namespace Reports {

class ReportsNorm;

// The counts table of a GOST voltage event kind (0 swells, 1 dips, 4 interruptions): one row per
// voltage class and one column per duration class of the kind, the classes written as their
// ranges, each cell the count of the evaluated events in that pair of classes.
namespace GostEventTable {

QString buildTemplate(int eventCode);
// The head texts and every label and count of the table.
void insertValues(QMap<QString, QString>& values, const ReportsNorm& norm, int eventCode,
                  const QString& title, const QString& description, const QString& voltageLabel);

} // namespace GostEventTable
} // namespace Reports
