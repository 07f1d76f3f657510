#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

Vtl15CpsMeasurementPoint::Vtl15CpsMeasurementPoint(QObject* parent)
    : Vtl15Ipg(parent)
    , m_general(this)
    , m_aggregate(&m_general)
    , m_event(&m_general)
    , m_additional(&m_general, this)
    , m_oscillogram(&m_general, &m_event)
    , m_periods(&m_general, this)
    , m_eventPeriod(&m_general, &m_additional)
    , m_choice(&m_general, this)
    , m_menu(&m_general)
{
    connect(&m_general, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_aggregate, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_event, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_additional, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_oscillogram, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_periods, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
    connect(&m_eventPeriod, &Vtl15Ipg::signalDataChanged, this, &Vtl15Ipg::slotDataChanged);
}

Vtl15CpsMeasurementPoint& Vtl15CpsMeasurementPoint::operator=(const Vtl15CpsMeasurementPoint& other)
{
    if (this == &other)
        return *this;
    // The general section first: the others read it.
    m_general = other.m_general;
    m_aggregate = other.m_aggregate;
    m_event = other.m_event;
    m_additional = other.m_additional;
    m_oscillogram = other.m_oscillogram;
    m_periods = other.m_periods;
    m_eventPeriod = other.m_eventPeriod;
    m_choice = other.m_choice;
    m_localMark = other.m_localMark;
    m_remoteMark = other.m_remoteMark;
    return *this;
}

void Vtl15CpsMeasurementPoint::useRecordingCapabilitiesOf(const Vtl15CpsMeasurementPoint& other)
{
    m_aggregate.setRecordingCapabilities(other.m_aggregate.recordingCapabilities());
    m_additional.setRecordingCapabilities(other.m_additional.recordingCapabilities());
    m_oscillogram.setRecordingCapabilities(other.m_oscillogram.recordingCapabilities());
    m_periods.setRecordingCapabilities(other.m_periods.recordingCapabilities());
    m_eventPeriod.setRecordingCapabilities(other.m_eventPeriod.recordingCapabilities());
    m_choice.setRecordingCapabilities(other.m_choice.recordingCapabilities());
    m_menu.setRecordingCapabilities(other.m_menu.recordingCapabilities());
}

void Vtl15CpsMeasurementPoint::setLocalMark(bool mark)
{
    m_localMark = mark;
    emit signalDocumentChanged();
}

void Vtl15CpsMeasurementPoint::setRemoteMark(bool mark)
{
    m_remoteMark = mark;
    emit signalDocumentChanged();
}

void Vtl15CpsMeasurementPoint::slotDataChanged()
{
    m_localMark = false;
    m_remoteMark = false;
    Vtl15Ipg::slotDataChanged();
    emit signalDocumentChanged();
}

} // namespace Vtl15
