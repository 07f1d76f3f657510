// ctest-labels: gui
// The measurements page of an analysis: unbound it offers no plot or report.
#include "Vtl15CwvMeasurementsPreview.h"

#include "VtlTest.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

class TstVtl15CwvMeasurementsPreview : public QObject
{
    Q_OBJECT

private slots:
    void unboundOffersNothing();
};

void TstVtl15CwvMeasurementsPreview::unboundOffersNothing()
{
    Vtl15CwvMeasurementsPreview preview;
    QVERIFY(preview.historyProjection() == nullptr);
    QCOMPARE(preview.aggregationPointIndex(), int(Vtl15CwvMeasurementsPreview::kPointUser));
    QVERIFY(preview.isReady());
    QVERIFY(!preview.harmonicsAction()->isEnabled());
    QVERIFY(!preview.interharmonicsAction()->isEnabled());
    QVERIFY(preview.form().radioButton_aggregationData_all->isHidden());
    QCOMPARE(preview.timePlotAction()->text(), QStringLiteral("Time plot"));
    QCOMPARE(preview.form().toolButton_Report->actions().size(), 5);
    QCOMPARE(preview.form().toolButton_Plot->actions().size(), 3);
}

VTL_TEST_MAIN(TstVtl15CwvMeasurementsPreview)
#include "tst_vtl15cwvmeasurementspreview.moc"
