/*
 * Collects the facts about one point in a single pass of the constructor, so the later getters
 * read plain members. Control goes from the schema provider's general section and settings to the
 * A1 columns, which are walked once, and ends with the O1 lists.
 */
#include "Vtl15CestMeasurementsPoint.h"

#include "ArchiveEntryNames.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15MeasureType.h"

#include <algorithm>

namespace Vtl15 {

Vtl15CestMeasurementsPoint::Vtl15CestMeasurementsPoint(const Vtl15IeaArchiver& archive,
                                                       int pointIndex)
    : m_pointIndex(pointIndex)
    , m_schema(archive, pointIndex)
{
    const Vtl15CpsGeneral& general = m_schema.general();
    m_en50160 = general.isEn50160();
    m_normMicroinstallations = general.isNormMicroinstallations();
    m_normIeee519 = general.isNormIeee519();
    m_normFrequencyInterval = general.isNormFrequencyInterval();
    m_analyzerSupported = general.isFirmwareSupported();
    m_analyzerType = general.analyzerType();
    m_passivePowerMethod = general.passivePowerMethod();
    m_frequencyCode = general.nominalFrequencyCode();
    m_clampsNominalCurrent = general.clampsNominalCurrent(general.clampsType());
    m_main = Averaging(m_schema.settings().averagingTime(pointIndex));
    m_additional = Averaging(m_schema.settings().additionalAveragingTime());
    // Without an A1 schema the columns and types stay empty, so hasMeasureType answers false for
    // every type, while the general facts above still hold.
    if (const Vtl15IestASchema* a1 = m_schema.a1Schema()) {
        m_columns = a1->columns();
        m_valueTypes = a1->valueTypes();
        for (const Vtl15SmstColumnDescription& column : m_columns.columns()) {
            const quint8 type = quint8(column.valueType().measureType());
            // Several columns can share a type, one per channel for example; the set keeps it
            // once.
            if (a1->isAvailable(type))
                m_offeredTypes.insert(type);
            if (type == MTTDD && column.valueType().value() == Vtl15CmgValueType::kValueAverage)
                m_recordsTddAverage = true;
        }
    }
    // The RMS list takes the voltages without asking the oscillogram settings, so a point with
    // both waveform kinds unchecked still counts here when its mains type gives voltage channels.
    m_hasWaveforms = !m_schema.o1Schema().waveformValueTypes().isEmpty()
        || !m_schema.o1Schema().rmsValueTypes().isEmpty();
}

bool Vtl15CestMeasurementsPoint::hasMeasureType(quint8 type) const
{
    return std::any_of(m_columns.columns().cbegin(), m_columns.columns().cend(),
                       [type](const Vtl15SmstColumnDescription& column) {
                           return quint8(column.valueType().measureType()) == type;
                       });
}

bool Vtl15CestMeasurementsPoint::holdsRows(const Vtl15IeaArchiver& archive, int pointIndex)
{
    // The point index is the A1 set code of its record.
    quint64 size = 0;
    // Only an entry whose size is read and is 0 gives false; a failed size query counts as holding
    // rows.
    return archive.entrySize(a1PeriodsEntryName(pointIndex), size) != Status_Ok || size > 0;
}

} // namespace Vtl15
