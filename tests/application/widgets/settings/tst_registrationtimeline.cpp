// ctest-labels: gui
// The recording periods of an opened recording: one row per period, only this recording's rows,
// the header naming the recording's point whatever the page's source, and nothing written.
#include "RegistrationTimeline.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgTimelineSelectorDate.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QTableWidget>

using namespace Vtl15;

namespace {

QList<RecordingPeriod> periods(int count)
{
    QList<RecordingPeriod> list;
    const qint64 hour = 3600LL * 1000000000LL;
    for (int i = 0; i < count; ++i)
        list << RecordingPeriod(i * 2 * hour, (i * 2 + 1) * hour);
    return list;
}

} // namespace

class TstRegistrationTimeline : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheLatestList()
    {
        Vtl::RegistrationTimeline page;
        page.setPeriods(periods(5), 0);
        QCOMPARE(page.table()->rowCount(), 5);
        QWidget* fourth = page.table()->cellWidget(3, 0);
        QVERIFY(qobject_cast<Vtl15CwgTimelineSelectorDate*>(fourth));
        QCOMPARE(fourth->minimumWidth(), Vtl::RegistrationTimeline::kRowMinimumWidth);

        // A shorter list of another recording: its rows only, each a new line.
        QWidget* first = page.table()->cellWidget(0, 0);
        page.setPeriods(periods(3), 0);
        QCOMPARE(page.table()->rowCount(), 3);
        QVERIFY(page.table()->cellWidget(0, 0) != first);
        QVERIFY(page.table()->cellWidget(2, 0) != nullptr);

        // No periods: the table stays as it was (the window disables the page).
        page.setPeriods({}, 0);
        QCOMPARE(page.table()->rowCount(), 3);
    }

    void headerNamesTheRecordingsPointAndNothingIsWritten()
    {
        Vtl15CagPresenterSettings* presenter = Vtl15CagPresenterSettings::instance();
        presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
            .currentMeasurementPoint()
            .additional()
            .setPointName(QStringLiteral("Substation T2"));
        presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
            .currentMeasurementPoint()
            .additional()
            .setPointName(QStringLiteral("edited"));
        Vtl::RegistrationTimeline page;
        page.setEditable(Vtl15IwvSettings::SourceType_Local);
        QSignalSpy written(&page, &Vtl15IwvSettings::signalDataChanged);
        page.refresh();
        QCOMPARE(page.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Substation T2"));
        page.storeAndRefresh();
        QCOMPARE(presenter->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                     .currentMeasurementPoint()
                     .additional()
                     .pointName(),
                 QStringLiteral("edited"));
        QCOMPARE(written.count(), 0);
    }
};

QTEST_MAIN(TstRegistrationTimeline)
#include "tst_registrationtimeline.moc"
