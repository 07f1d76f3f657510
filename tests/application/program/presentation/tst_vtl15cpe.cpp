#include "Vtl15Cpe.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// The export presentation model and its CSV options.
class TstVtl15Cpe : public QObject
{
    Q_OBJECT

private slots:
    void holdsDefaultCsvOptions()
    {
        const Vtl15Cpe model;
        QCOMPARE(model.reportSettings().separator(), QStringLiteral(";"));
        QCOMPARE(model.reportSettings().rowsPerFile(), 65000);
    }

    void replacingOptionsSignalsConfigChange()
    {
        QObject parent;
        Vtl15Cpe model(&parent);
        QCOMPARE(model.parent(), &parent);
        QSignalSpy config(&model, &Vtl15Ipg::signalConfigChanged);
        QSignalSpy data(&model, &Vtl15Ipg::signalDataChanged);

        Reports::ReportsModelSettingsCsv edited;
        edited.setSeparatorType(Reports::ReportsModelSettingsCsv::Tab);
        edited.setSplitColumns(true);
        model.setReportSettings(edited);

        QCOMPARE(config.count(), 1);
        QCOMPARE(data.count(), 0);
        QCOMPARE(model.reportSettings().separator(), QStringLiteral("\t"));
        QVERIFY(model.reportSettings().splitColumns());
        QVERIFY(&model.reportSettings() != &edited);
    }

    // Options equal to the held ones are no change, whatever their record.
    void equalOptionsDoNotSignal()
    {
        Vtl15Cpe model;
        QSignalSpy config(&model, &Vtl15Ipg::signalConfigChanged);
        model.setReportSettings(Reports::ReportsModelSettingsCsv());
        QCOMPARE(config.count(), 0);

        Reports::ReportsModelSettingsCsv edited;
        edited.setRowsPerFile(1000);
        model.setReportSettings(edited);
        model.setReportSettings(edited);
        QCOMPARE(config.count(), 1);
    }

    // The configuration reader edits the options in place: the edits of one pass are announced
    // once, from the event loop; an in-place pass that changes nothing, or only reads, is silent.
    void inPlaceEditsSignalOnce()
    {
        Vtl15Cpe model;
        QSignalSpy config(&model, &Vtl15Ipg::signalConfigChanged);
        Reports::ReportsModelSettingsCsv& options = model.reportSettings();
        options.setSeparatorType(Reports::ReportsModelSettingsCsv::Tab);
        options.setSplitRows(true);
        QTRY_COMPARE_WITH_TIMEOUT(config.count(), 1, VtlTest::kWaitTimeoutMs);

        model.reportSettings().setSplitRows(true);
        QCOMPARE(model.reportSettings().separatorType(), Reports::ReportsModelSettingsCsv::Tab);
        QCoreApplication::processEvents();
        QCOMPARE(config.count(), 1);

        // Setting back what an in-place edit changed before it was announced is no change.
        model.reportSettings().setColumnsPerFile(12);
        Reports::ReportsModelSettingsCsv same;
        same = model.reportSettings();
        same.setColumnsPerFile(Reports::ReportsModelSettingsCsv::kDefaultColumnsPerFile);
        model.setReportSettings(same);
        QCoreApplication::processEvents();
        QCOMPARE(config.count(), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Cpe)
#include "tst_vtl15cpe.moc"
