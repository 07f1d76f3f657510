#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

#include <initializer_list>

namespace Reports {

class ReportsNorm;

// The measurement-uncertainty rows of the GOST blocks: beside a result table, the uncertainty of
// the analyzer model that made the recording and of the measurement class of the report form,
// under the keys "##VALUE_ANALYZER<suffix>##" and "##VALUE_CLASS<suffix>##".
namespace GostUncertainty {

// One kind of uncertainty of a block (accuracy kinds of ReportsNorm::characteristicText) and the
// suffix of its keys ("_VOLTAGE", or empty for the flicker blocks).
struct Row
{
    int kind;
    const char* suffix;
};

// The template with a row per uncertainty before its closing rule (appended when it has none).
QString withRows(const QString& htmlTemplate, std::initializer_list<Row> rows);
// The labels and the two figures of every row.
void insertValues(QMap<QString, QString>& values, const ReportsNorm& norm,
                  std::initializer_list<Row> rows);

} // namespace GostUncertainty
} // namespace Reports
