#pragma once

#include "Vtl15Averaging.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstAggregateColumnDescriptionRecord.h"
#include "Vtl15IestASchema.h"

#include <QtCore/QSet>

namespace Vtl15 {

class Vtl15IeaArchiver;

// What the measurements page reads of an archive's recording at one point index: the point's
// schema provider and the settings and schema facts the page's rules ask. Decoded once in the
// constructor, so the facts stay as they were read while the page keeps the archive bound. On
// the caller's thread.
class Vtl15CestMeasurementsPoint
{
public:
    Vtl15CestMeasurementsPoint(const Vtl15IeaArchiver& archive, int pointIndex);

    Vtl15CestMeasurementsPoint(const Vtl15CestMeasurementsPoint&) = delete;
    Vtl15CestMeasurementsPoint& operator=(const Vtl15CestMeasurementsPoint&) = delete;

    int pointIndex() const { return m_pointIndex; }
    // The settings and schemas the readers of the point's tables are made over.
    const Vtl15CestSchemaProvider& schema() const { return m_schema; }

    bool en50160() const { return m_en50160; }
    bool normMicroinstallations() const { return m_normMicroinstallations; }
    bool normIeee519() const { return m_normIeee519; }
    bool normFrequencyInterval() const { return m_normFrequencyInterval; }
    bool analyzerSupported() const { return m_analyzerSupported; }
    int analyzerType() const { return m_analyzerType; }
    int passivePowerMethod() const { return m_passivePowerMethod; }
    quint8 frequencyCode() const { return m_frequencyCode; }
    double clampsNominalCurrent() const { return m_clampsNominalCurrent; }
    // The point's averaging and the recording's additional averaging.
    Averaging main() const { return m_main; }
    Averaging additional() const { return m_additional; }
    // The A1 schema's columns in schema order; empty without a schema.
    const Vtl15CmstAggregateColumnDescriptionRecord& columns() const { return m_columns; }
    const Vtl15IestASchema::ValueTypes& valueTypes() const { return m_valueTypes; }
    // The measure types the schema offers for display.
    const QSet<quint8>& offeredTypes() const { return m_offeredTypes; }
    // The point records waveforms or RMS channels.
    bool hasWaveforms() const { return m_hasWaveforms; }
    // The schema holds the average of the TDD.
    bool recordsTddAverage() const { return m_recordsTddAverage; }
    bool hasMeasureType(quint8 type) const;

    // Whether the archive holds rows of the record of the point index (0 the user's, 1 the
    // norm's, ...): the recorded periods its import kept name one at least. A recording of the
    // norm's data alone keeps none of the user's. An archive without the periods of that record
    // (one its import never laid out so) counts as holding rows.
    static bool holdsRows(const Vtl15IeaArchiver& archive, int pointIndex);

private:
    int m_pointIndex;
    Vtl15CestSchemaProvider m_schema;
    bool m_en50160 = false;
    bool m_normMicroinstallations = false;
    bool m_normIeee519 = false;
    bool m_normFrequencyInterval = false;
    bool m_analyzerSupported = false;
    int m_analyzerType = -1;
    int m_passivePowerMethod = 0;
    quint8 m_frequencyCode = 0;
    double m_clampsNominalCurrent = 0;
    Averaging m_main = Averaging_Undefined;
    Averaging m_additional = Averaging_Undefined;
    Vtl15CmstAggregateColumnDescriptionRecord m_columns;
    Vtl15IestASchema::ValueTypes m_valueTypes;
    QSet<quint8> m_offeredTypes;
    bool m_hasWaveforms = false;
    bool m_recordsTddAverage = false;
};

} // namespace Vtl15
