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
};

VTL_TEST_MAIN_CORE(TstVtl15Cpe)
#include "tst_vtl15cpe.moc"
