#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Reports {

// The five-column table of a per-phase report block: parameter, tolerance or threshold, and one
// value per phase L1, L2, L3. Every value row named here has the placeholders "##LABEL_<name>##",
// "##VALUE_TOLERANCE_<name>##" and "##VALUE_<name>_L1##" to "_L3##", and lies in its own
// section "##<name>_START##" to "##<name>_STOP##", so that a block can drop a row the norm lacks.
namespace PhaseTable {

// The template: the head rows and the footnote placeholder "##LABEL_MARKER##", when share rows
// are given a column head ("##LABEL_TOLERANCE##", "##LABEL_TOLERANCE_VALUES##" over the phases)
// with those rows,
// then, when measurement rows are given, a "##LABEL_MEASUREMENTS##" head ("##LABEL_THRESHOLD##",
// "##LABEL_VALUE##") with those rows, all in the section "MEASUREMENTS".
QString buildTemplate(const QStringList& shareRows, const QStringList& measurementRows);

// Puts the texts of one value row into the values map.
void insertRow(QMap<QString, QString>& values, const QString& name, const QString& label,
               const QString& tolerance, const QStringList& phaseCells);
// The labels of the column heads and the phase names; the shares are in per cent, the
// tolerance column of the share rows in the tolerance unit and the measurement rows in theirs.
void insertLabels(QMap<QString, QString>& values, const QStringList& phaseLabels,
                  const QString& toleranceUnit, const QString& measurementUnit);
// Removes the sections of the named rows from a copy of the template.
QString withoutRows(QString text, const QStringList& hiddenRows);
// Whether a value text is marked as beyond its limit.
bool isMarkedExceeded(const QString& valueText);
// Whether a shown cell is beyond its limit: a share cell, a cell of the share of all values when
// that band is checked, or an extreme unless the "MEASUREMENTS" section is hidden.
bool isAnyShownExceeded(const QStringList& share, const QStringList& shareAll, bool allValuesBand,
                        const QStringList& maximum, const QStringList& minimum,
                        const QStringList& hiddenRows);

} // namespace PhaseTable
} // namespace Reports
