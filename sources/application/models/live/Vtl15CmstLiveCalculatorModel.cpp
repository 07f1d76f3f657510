/*
 * Turns a running energy counter into increments for a list of tariff rate models. Each update
 * compares the counter with the last reading kept for each model, and the period handed to the
 * models is stretched as time passes. m_rateModels and m_lastReadings run in parallel by position,
 * so setRateModels() sizes the readings to the list.
 */
#include "Vtl15CmstLiveCalculatorModel.h"

#include "Vtl15CplMeasurementsData.h"
#include "Vtl15ImtfTariffRateModel.h"

#include <QtCore/QDateTime>

#include <cmath>

namespace Vtl15 {

namespace {

// The live values are stamped with the local wall-clock time.
Vtl15CmtDateTime systemNow()
{
    return Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime());
}

const Vtl15CmtDateTimeSpan kPeriodMargin = Vtl15CmtDateTimeSpan::fromDays(1);

} // namespace

Vtl15CmstLiveCalculatorModel::Vtl15CmstLiveCalculatorModel(
    const Vtl15CplMeasurementsData* measurements, Clock clock)
    : m_measurements(measurements)
    , m_clock(clock ? std::move(clock) : Clock(systemNow))
{
    // Set in the body because m_period is declared before m_clock: in the initialiser list the
    // clock would not exist yet.
    const Vtl15CmtDateTime now = m_clock();
    m_period = Vtl15CmtDateTimeRange(now - kPeriodMargin, now + kPeriodMargin);
}

void Vtl15CmstLiveCalculatorModel::handPeriodToModels()
{
    for (Vtl15ImtfTariffRateModel* model : m_rateModels) {
        if (model != nullptr)
            model->setDateTimeRange(m_period);
    }
}

void Vtl15CmstLiveCalculatorModel::setRateModels(const QList<Vtl15ImtfTariffRateModel*>& models)
{
    if (models != m_rateModels)
        m_rateModels = models;
    handPeriodToModels();
    m_lastReadings = QVector<float>(m_rateModels.size(), 0.0f);
}

void Vtl15CmstLiveCalculatorModel::update()
{
    const Vtl15CmtDateTime now = m_clock();
    // The start stays and only the end moves: a period from day 9 to day 11 becomes 9 to 12 when
    // day 11 is reached.
    if (now >= m_period.end()) {
        m_period = Vtl15CmtDateTimeRange(m_period.begin(), now + kPeriodMargin);
        handPeriodToModels();
    }
    const float counter = m_measurements != nullptr
        ? m_measurements->value(kCounterRow, kCounterColumn)
        : float(qQNaN());
    if (std::isnan(counter)) {
        resetAll();
        return;
    }
    for (int i = 0; i < m_rateModels.size(); ++i) {
        Vtl15ImtfTariffRateModel* model = m_rateModels.at(i);
        // From a last reading of 0, counters of 12.5 and then 13.0 hand over 12.5 and 0.5.
        if (model != nullptr)
            model->cost(now, double(counter) - double(m_lastReadings.value(i)));
        if (i < m_lastReadings.size())
            m_lastReadings[i] = counter;
    }
}

void Vtl15CmstLiveCalculatorModel::resetAll()
{
    for (Vtl15ImtfTariffRateModel* model : m_rateModels) {
        if (model != nullptr)
            model->reset();
    }
    m_lastReadings.fill(0.0f);
}

void Vtl15CmstLiveCalculatorModel::slotUpdateData()
{
    update();
    emit signalDataModelChanged();
}

} // namespace Vtl15
