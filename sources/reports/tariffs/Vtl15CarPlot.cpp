/*
 * Copies the descriptive data of a recording into the header of a plot printout. adapt() checks
 * its inputs, gathers the point's settings into the form the nominal-value rules take, and then
 * writes the user block and the general information to the borrowed record. The constructor only
 * stores what it is given.
 */
#include "Vtl15CarPlot.h"

#include "ReportsDataPlot.h"
#include "ReportsGeneralInfo.h"
#include "ReportsGeneratorData.h"
#include "Vtl15CestAnalyzerIdProvider.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IeaArchiver.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

// The settings of the point as the nominal-value rules of the reports read them.
Reports::ReportsGeneratorData generatorDataOf(const Vtl15CpsMeasurementPoint& point, int kind)
{
    const Vtl15CpsGeneral& general = point.general();
    const Vtl15CpsVoltageTransducer& transducer = general.voltageTransducer();
    constexpr qint32 kFixedAveragingMode = 0;
    Reports::ReportsGeneratorData data;
    // The arguments are matched by position and several neighbours are plain numbers or flags, so
    // a swapped pair could compile unnoticed. The averaging time is the one of the given kind; the
    // other values belong to the point as a whole.
    data.set(point.additional().pointName(), general.mainsType(), general.nominalFrequencyCode(),
             general.averagingTime(kind), general.nominalVoltageCode(), transducer.isUsed(),
             transducer.isAvailable(), transducer.primary(), transducer.secondary(),
             general.effectiveNominalFrequency(), {}, kFixedAveragingMode,
             point.additional().controlSignalUR1Frequency(),
             point.additional().controlSignalUR2Frequency(), false, false);
    return data;
}

} // namespace

Vtl15CarPlot::Vtl15CarPlot(Reports::ReportsDataPlot* data, const Vtl15CpsMeasurementPoint* point,
                           const Vtl15CmtDateTimeRange& range,
                           const QSharedPointer<Vtl15IeaArchiver>& archive)
    : m_data(data)
    , m_point(point)
    , m_range(range)
    , m_archive(archive)
{
}

Status Vtl15CarPlot::adapt(int pointIndex)
{
    // Comes before anything is dereferenced or written: the lines below use the point and the
    // archive directly, and an early return leaves the record as it was.
    if (!m_data || !m_point || !m_archive || !m_range.begin().isValid()
        || !m_range.end().isValid()) {
        qWarning() << "Plot data, point settings, archive or range missing. Status:"
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    const Vtl15CpsGeneral& general = m_point->general();
    const Vtl15CestAnalyzerIdProvider identity(*m_archive);
    const Reports::ReportsGeneratorData settings = generatorDataOf(*m_point, pointIndex);

    // Assembled in a local object and handed over in one call, once all its values are known.
    Reports::ReportsDataGeneralInfo info;
    info.setTimeRange(m_range);
    info.setNominalValues(Reports::ReportsGeneralInfo::nominalValuesOf(settings));
    // Uses the same index as the settings above, so the averaging shown and the nominal values
    // refer to the same kind.
    info.setAveraging(general.averagingTime(pointIndex));
    info.setMainsType(general.mainsType());
    info.setCharacteristicsCode(general.analyzerType());

    m_data->setUser(Reports::ReportsDataUser(m_point->additional().pointName(),
                                             identity.analyzerName(), identity.firmwareVersion(),
                                             identity.serialNumber()));
    m_data->setGeneralInfo(info);
    return Status_Ok;
}

} // namespace Vtl15
