// ctest-links: vtl_models_plots
// The preview graph of one oscillogram: one blue waveform over the model, time from the range
// start on a linear axis, the fixed vertical extent, the caller's colours and pen width, and a
// graph that is released before its model without touching it.
#include "FakeBoundedPlotModel.h"
#include "Vtl15CegrGraphAnalysisPreview.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

class TstVtl15CegrGraphAnalysisPreview : public QObject
{
    Q_OBJECT

private slots:
    void oneBlueWaveformOverTheModel();
};

void TstVtl15CegrGraphAnalysisPreview::oneBlueWaveformOverTheModel()
{
    const QSharedPointer<Vtl15ImstBoundedDataPlotModel> model(
        new FakeBoundedPlotModel({{1000, -2.0}, {2000, 3.0}, {3000, 1.0}}));
    auto graph = std::make_unique<Vtl15CegrGraphAnalysisPreview>(
        model, qMakePair(0, 0), QColor(Qt::white), QColor(Qt::black),
        [](bool normal) { return normal ? 3 : 1; });
    QCOMPARE(graph->waveformCount(), 1u);
    QCOMPARE(graph->horizontalQuantity(), Vtl15CegrGraphAnalysisPreview::kHorizontalQuantity);
    QCOMPARE(graph->horizontalScaleType(), 0);
    QCOMPARE(graph->verticalMinimum(), -Vtl15CegrGraphAnalysisPreview::kVerticalLimit);
    QCOMPARE(graph->verticalMaximum(), Vtl15CegrGraphAnalysisPreview::kVerticalLimit);
    QCOMPARE(graph->backgroundColor(), QColor(Qt::white));
    QCOMPARE(graph->dataModel(), model);

    auto waveform = std::dynamic_pointer_cast<Vtl15CmgrBoundedWaveform>(graph->waveform(0));
    QVERIFY(waveform != nullptr);
    QCOMPARE(waveform->dataModel(), model.data());
    QCOMPARE(waveform->waveformInfo()->color(), QColor(Qt::blue));
    QCOMPARE(waveform->waveformInfo()->lineStyle(), 1);

    // The graph lets go of its waveform when it goes, so a waveform kept elsewhere holds no
    // model pointer.
    graph.reset();
    QVERIFY(waveform->dataModel() == nullptr);
}

VTL_TEST_MAIN(TstVtl15CegrGraphAnalysisPreview)
#include "tst_vtl15cegrgraphanalysispreview.moc"
