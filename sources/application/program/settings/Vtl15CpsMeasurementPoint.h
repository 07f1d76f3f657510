#pragma once

#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsEventPeriod.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMenu.h"
#include "Vtl15CpsOscillogram.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15CpsRange.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// One recording configuration of the analyzer settings document: owns the point's sections,
// hands each the sections it depends on and relays their changes. Two marks follow whether the
// point was edited since it was last stored locally or sent to the analyzer.
class Vtl15CpsMeasurementPoint : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpsMeasurementPoint(QObject* parent = nullptr);
    Vtl15CpsMeasurementPoint(const Vtl15CpsMeasurementPoint&) = delete;
    ~Vtl15CpsMeasurementPoint() override = default;

    // Copies the values of every section and both marks without a signal. The sections keep their
    // own recording capabilities: values may move between points of different analyzers.
    Vtl15CpsMeasurementPoint& operator=(const Vtl15CpsMeasurementPoint& other);

    // Gives every section the recording capabilities other's section uses, so that a working copy
    // of other (a file being read into it) judges and stores values exactly as other would.
    void useRecordingCapabilitiesOf(const Vtl15CpsMeasurementPoint& other);

    const Vtl15CpsGeneral& general() const { return m_general; }
    Vtl15CpsGeneral& general() { return m_general; }
    const Vtl15CpsAggregate& aggregate() const { return m_aggregate; }
    Vtl15CpsAggregate& aggregate() { return m_aggregate; }
    const Vtl15CpsEvent& event() const { return m_event; }
    Vtl15CpsEvent& event() { return m_event; }
    const Vtl15CpsAdditional& additional() const { return m_additional; }
    Vtl15CpsAdditional& additional() { return m_additional; }
    const Vtl15CpsOscillogram& oscillogram() const { return m_oscillogram; }
    Vtl15CpsOscillogram& oscillogram() { return m_oscillogram; }
    const Vtl15CpsPeriods& periods() const { return m_periods; }
    Vtl15CpsPeriods& periods() { return m_periods; }
    const Vtl15CpsEventPeriod& eventPeriod() const { return m_eventPeriod; }
    Vtl15CpsEventPeriod& eventPeriod() { return m_eventPeriod; }
    // Derived lists and ranges: not bound, they never report changes.
    const Vtl15CpsChoice& choice() const { return m_choice; }
    Vtl15CpsChoice& choice() { return m_choice; }
    const Vtl15CpsRange& range() const { return m_range; }
    Vtl15CpsRange& range() { return m_range; }
    const Vtl15CpsMenu& menu() const { return m_menu; }
    Vtl15CpsMenu& menu() { return m_menu; }

    // Both setters always emit signalDocumentChanged, also when the value stays.
    bool localMark() const { return m_localMark; }
    void setLocalMark(bool mark);
    bool remoteMark() const { return m_remoteMark; }
    void setRemoteMark(bool mark);

signals:
    void signalDocumentChanged();

public slots:
    // A bound section changed: clears both marks, emits signalDataChanged, then
    // signalDocumentChanged.
    void slotDataChanged() override;

private:
    // Construction order; members are destroyed in reverse.
    Vtl15CpsGeneral m_general;
    Vtl15CpsAggregate m_aggregate;
    Vtl15CpsEvent m_event;
    Vtl15CpsAdditional m_additional;
    Vtl15CpsOscillogram m_oscillogram;
    Vtl15CpsPeriods m_periods;
    Vtl15CpsEventPeriod m_eventPeriod;
    Vtl15CpsChoice m_choice;
    Vtl15CpsRange m_range;
    Vtl15CpsMenu m_menu;
    bool m_localMark = false;
    bool m_remoteMark = false;
};

} // namespace Vtl15
