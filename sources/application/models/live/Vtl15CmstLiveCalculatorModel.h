#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

class Vtl15CplMeasurementsData;
class Vtl15ImtfTariffRateModel;

// The model of the live tariff calculator: each time live data have been collected it reads the
// analyzer's energy counter and hands every tariff rate model the energy added since the last
// reading, priced at the present time, then tells the table to refresh. A NaN counter resets the
// rate models instead. Created by the tariff calculator table, which connects the live-mode
// screen's signalTariffDataCollected() to slotUpdateData(). GUI thread.
class Vtl15CmstLiveCalculatorModel : public QObject
{
    Q_OBJECT

public:
    // The present; the system clock unless a test sets another.
    using Clock = std::function<Vtl15CmtDateTime()>;

    // The live counter: row 11 (active energy drawn since the reset), total column.
    static constexpr int kCounterRow = 11;
    static constexpr int kCounterColumn = 7;

    // measurements: the live measurements data of the live-mode presentation; not owned, it
    // outlives the model. The period is one day each side of the present.
    explicit Vtl15CmstLiveCalculatorModel(const Vtl15CplMeasurementsData* measurements,
                                          Clock clock = Clock());
    ~Vtl15CmstLiveCalculatorModel() override = default;

    // Stores a different list, hands every model the period and starts every reading at 0. The
    // models are not owned; the list holds no null entries.
    virtual void setRateModels(const QList<Vtl15ImtfTariffRateModel*>& models);
    const QList<Vtl15ImtfTariffRateModel*>& rateModels() const { return m_rateModels; }

    // Extends the period when the present has reached its end, then feeds the increments (or
    // resets on a NaN counter). No signal.
    void update();
    // Resets every rate model and starts every reading at 0.
    void resetAll();

    const Vtl15CmtDateTimeRange& period() const { return m_period; }
    const QVector<float>& lastReadings() const { return m_lastReadings; }

signals:
    void signalDataModelChanged();

public slots:
    // update(), then signalDataModelChanged().
    void slotUpdateData();

private:
    void handPeriodToModels();

    QList<Vtl15ImtfTariffRateModel*> m_rateModels;
    QVector<float> m_lastReadings;
    Vtl15CmtDateTimeRange m_period;
    const Vtl15CplMeasurementsData* m_measurements = nullptr;
    Clock m_clock;
};

} // namespace Vtl15
