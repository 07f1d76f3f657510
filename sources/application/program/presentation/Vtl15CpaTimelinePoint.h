#pragma once

#include "RecordingPeriod.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ipg.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace Vtl15 {

// One measurement point on the import time line: its recording periods (from the analyzer log),
// the configuration numbers of its recordings, its name and number, whether it is available
// (its settings can be read) and selected, and its data mode. The setters emit
// signalDataChanged() only on a change.
class Vtl15CpaTimelinePoint : public Vtl15Ipg
{
    Q_OBJECT

public:
    // No periods, not selected, not available, data mode 3 (unknown), configuration 0.
    explicit Vtl15CpaTimelinePoint(QObject* parent = nullptr);
    Vtl15CpaTimelinePoint(const Vtl15CpaTimelinePoint& other);
    ~Vtl15CpaTimelinePoint() override = default;

    // Copies every value without a signal.
    Vtl15CpaTimelinePoint& operator=(const Vtl15CpaTimelinePoint& other);

    const RecordingPeriods& periods() const { return m_periods; }
    void setPeriods(const RecordingPeriods& periods);
    const QList<int>& configurations() const { return m_configurations; }
    void setConfigurations(const QList<int>& configurations);
    int configurationNumber() const { return m_configurationNumber; }
    void setConfigurationNumber(int number);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available);
    int dataMode() const { return m_dataMode; }
    void setDataMode(int mode);

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const Vtl15CmgMeasurementPointNumber& pointNumber() const { return m_pointNumber; }
    void setPointNumber(const Vtl15CmgMeasurementPointNumber& point);

private:
    RecordingPeriods m_periods;
    QList<int> m_configurations;
    int m_configurationNumber = 0;
    bool m_selected = false;
    bool m_available = false;
    int m_dataMode = 3;
    QString m_name;
    Vtl15CmgMeasurementPointNumber m_pointNumber;
};

} // namespace Vtl15
