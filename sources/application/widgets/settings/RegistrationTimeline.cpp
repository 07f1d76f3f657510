/*
 * Shows recording periods as date-line widgets in the first column of a table, under a header
 * naming the measured point. Rows and header arrive separately: setPeriods rebuilds the rows from
 * the list its caller hands over, while load touches only the header and takes the name from the
 * shared presenter settings. Neither calls the other, so new periods do not update the name.
 */
#include "RegistrationTimeline.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgTimelineSelectorDate.h"

namespace Vtl {

namespace {

const QString kRowStyle = QStringLiteral("QLabel { color : black; }");

} // namespace

RegistrationTimeline::RegistrationTimeline(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
}

RegistrationTimeline::~RegistrationTimeline() = default;

void RegistrationTimeline::setPeriods(const QList<Vtl15::RecordingPeriod>& periods,
                                      qint64 timeShift)
{
    m_timeShift = timeShift;
    // With 5 rows left from before and 3 periods, rows 0 to 2 get new widgets and setRowCount
    // below drops rows 3 and 4.
    for (int row = 0; row < periods.size(); ++row) {
        if (row >= m_ui.registrationTable->rowCount())
            m_ui.registrationTable->insertRow(row);
        // A reused row still holds its previous widget.
        if (QWidget* old = m_ui.registrationTable->cellWidget(row, 0)) {
            m_ui.registrationTable->removeCellWidget(row, 0);
            old->deleteLater();
        }
        auto* line = new Vtl15::Vtl15CwgTimelineSelectorDate(m_timeShift);
        line->setMinimumWidth(kRowMinimumWidth);
        line->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        line->setStyleSheet(kRowStyle);
        line->setPeriod(periods.at(row));
        m_ui.registrationTable->setCellWidget(row, 0, line);
    }
    // An empty list leaves the table as it was: the window disables the page then.
    if (!periods.isEmpty())
        m_ui.registrationTable->setRowCount(periods.size());
}

void RegistrationTimeline::load()
{
    const Vtl15::Vtl15Cps& recording = Vtl15::Vtl15CagPresenterSettings::instance()->settings(
        Vtl15::Vtl15CagPresenterSettings::SettingsSource_Recording);
    m_ui.registrationTable->setHorizontalHeaderLabels(
        {recording.currentMeasurementPoint().additional().pointName()});
}

void RegistrationTimeline::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl
