#pragma once

#include "RecordingPeriod.h"
#include "Vtl15IwvSettings.h"
#include "ui_RegistrationTimeline.h"

#include <QtCore/QList>

namespace Vtl {

// The read-only page of an opened recording that lists the periods in which the point actually
// recorded, one row per period with its begin and end and why each happened, under the point's
// name. The recording window hands it the periods; the page writes nothing. Its form is the
// Designer form RegistrationTimeline.ui. GUI thread.
class RegistrationTimeline : public Vtl15::Vtl15IwvSettings
{
    Q_OBJECT

public:
    static constexpr int kRowMinimumWidth = 360;

    explicit RegistrationTimeline(QWidget* parent = nullptr);
    ~RegistrationTimeline() override;

    // One row per period, each shown with the time shift; the rows of an earlier, longer list
    // go, so that only this recording's periods are shown.
    void setPeriods(const QList<Vtl15::RecordingPeriod>& periods, qint64 timeShift);
    QTableWidget* table() const { return m_ui.registrationTable; }
    void retranslate() override;

protected:
    void store() override { }
    void populate() override { }
    // The header: the name of the opened recording's current point, whatever the page's source.
    void load() override;
    void updateEditable() override { }

private:
    Ui_RegistrationTimeline m_ui{};
    qint64 m_timeShift = 0;
};

} // namespace Vtl
