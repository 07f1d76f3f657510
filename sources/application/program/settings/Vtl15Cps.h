#pragma once

#include "Vtl15CpsClampsOrientation.h"
#include "Vtl15CpsControl.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsTime.h"
#include "Vtl15Ipg.h"

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "GsmStatus.h"
#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QMutex>
#include <QtCore/QWaitCondition>

#include <array>

namespace Vtl15 {

// The analyzer settings document: the device-wide sections, the four measurement points and
// the current point. A change anywhere in it is relayed as one signalDataChanged of the root.
//
// Threads: a document is used from one thread at a time. A worker thread that fills a document
// fills its own one and hands it over when done; the GUI thread then takes the values with the
// value-copying assignment. Only the loaded flag may be used from any thread at any time.
class Vtl15Cps : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kPointCount = 4;

    explicit Vtl15Cps(QObject* parent = nullptr);
    Vtl15Cps(const Vtl15Cps&) = delete;
    ~Vtl15Cps() override = default;

    // Hand-over of a filled document: copies every section, the points and the current point
    // without a signal. The busy and loaded flags describe this object's own state and stay.
    Vtl15Cps& operator=(const Vtl15Cps& other);

    const Vtl15CpsTime& time() const { return m_time; }
    Vtl15CpsTime& time() { return m_time; }
    const Vtl15CpsMemory& memory() const { return m_memory; }
    Vtl15CpsMemory& memory() { return m_memory; }
    const Vtl15CpsControl& control() const { return m_control; }
    Vtl15CpsControl& control() { return m_control; }
    const Vtl15CpsGps& gps() const { return m_gps; }
    Vtl15CpsGps& gps() { return m_gps; }
    const Vtl15CpsClampsOrientation& clampsOrientation() const { return m_clampsOrientation; }
    Vtl15CpsClampsOrientation& clampsOrientation() { return m_clampsOrientation; }

    // The point of the number's index. A number that addresses no point is logged and answered
    // with a detached spare point, so an edit through it reaches none of the four.
    const Vtl15CpsMeasurementPoint&
    measurementPoint(const Vtl15CmgMeasurementPointNumber& number) const;
    Vtl15CpsMeasurementPoint& measurementPoint(const Vtl15CmgMeasurementPointNumber& number);

    // Plain value: stored without a signal.
    Vtl15CmgMeasurementPointNumber currentMeasurementPointNumber() const { return m_current; }
    void setCurrentMeasurementPointNumber(const Vtl15CmgMeasurementPointNumber& number)
    {
        m_current = number;
    }
    const Vtl15CpsMeasurementPoint& currentMeasurementPoint() const
    {
        return measurementPoint(m_current);
    }
    Vtl15CpsMeasurementPoint& currentMeasurementPoint() { return measurementPoint(m_current); }

    // The analyzer's GSM state as last read; a plain value, stored without a signal.
    const GsmStatus& gsmStatus() const { return m_gsmStatus; }
    void setGsmStatus(const GsmStatus& status) { m_gsmStatus = status; }

    // The accessories the analyzer detected. Replacing them always signals a change of the root.
    const Vtl::AutomaticAccessoriesInfoDataContainer& automaticAccessories() const
    {
        return m_automaticAccessories;
    }
    void setAutomaticAccessories(const Vtl::AutomaticAccessoriesInfoDataContainer& accessories);

    // Raised while the document is filled or exchanged with an analyzer; signals on a change.
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);
    // The document is being filled from the connected analyzer (the probes page raises it
    // until its remote read completes); signals on a change.
    bool isReadFromAnalyzer() const { return m_readFromAnalyzer; }
    void setReadFromAnalyzer(bool read);

    // Thread-safe: the document has been filled by a settings reader or an analyzer driver.
    bool isLoaded() const;
    // Stores the flag and wakes every waiter.
    void setLoaded(bool loaded);
    // Waits at most timeoutMs for the flag to be set; answers the flag as it then stands.
    bool waitForLoaded(unsigned long timeoutMs) const;

private:
    Vtl15CpsTime m_time;
    Vtl15CpsMemory m_memory;
    Vtl15CpsControl m_control;
    std::array<Vtl15CpsMeasurementPoint, kPointCount> m_points;
    Vtl15CpsClampsOrientation m_clampsOrientation;
    Vtl15CpsGps m_gps;
    Vtl15CmgMeasurementPointNumber m_current;
    GsmStatus m_gsmStatus;
    Vtl::AutomaticAccessoriesInfoDataContainer m_automaticAccessories;
    bool m_busy = false;
    bool m_readFromAnalyzer = false;
    // Not bound: the answer to a number that addresses no point.
    Vtl15CpsMeasurementPoint m_sparePoint;

    mutable QMutex m_loadedMutex;
    mutable QWaitCondition m_loadedCondition;
    bool m_loaded = false; // guarded by m_loadedMutex
};

} // namespace Vtl15
