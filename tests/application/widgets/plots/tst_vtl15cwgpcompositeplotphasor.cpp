// ctest-labels: gui
// The phasor composite plot: strip, rotate buttons and viewport in their grid cells with their
// object names, the strip following the phasor graph's waveforms, the rotate buttons turning the
// diagram, and a language change that retitles the buttons.
#include "FakeWaveform.h"
#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CegrPhasorDraw.h"
#include "Vtl15CwgeViewportPhasor.h"
#include "Vtl15CwgpCompositePlotPhasor.h"
#include "Vtl15CwgrVisibilityAndColorModifier.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// Two waveforms on one phasor graph. Members are destroyed in reverse order, so the struct lets go
// of its waveforms before the draw they point to. The tests declare the scene before the plot, so
// the plot is gone before the graph it shows.
struct Scene
{
    Scene()
    {
        for (auto& waveform : waveforms) {
            waveform = std::make_shared<FakeWaveform>(0.0, 240.0, 0, 5760);
            waveform->withInfo(0);
            // Both waveforms get the address of the same draw, so one rotation turns the whole
            // diagram, and the tests can read it from `draw` alone.
            waveform->setDraw(&draw);
            graph.addWaveform(waveform);
        }
    }
    Vtl15CegrGraphPhasor graph{0, Qt::transparent, Qt::black, nullptr};
    Vtl15CegrPhasorDraw draw;
    std::shared_ptr<FakeWaveform> waveforms[2];
};

} // namespace

class TestVtl15CwgpCompositePlotPhasor : public QObject
{
    Q_OBJECT

private slots:
    void laysOutStripButtonsAndViewport()
    {
        Vtl15CwgpCompositePlotPhasor plot;
        // The cast gives null for a layout of another kind, and the QVERIFY then leaves the test
        // before the grid is used.
        auto* grid = qobject_cast<QGridLayout*>(plot.layout());
        QVERIFY(grid);
        QCOMPARE(grid->itemAtPosition(0, 1)->widget(), plot.modifier());
        QCOMPARE(grid->itemAtPosition(1, 1)->widget()->objectName(),
                 QStringLiteral("buttonsContainer"));
        QCOMPARE(grid->itemAtPosition(2, 1)->widget(), plot.viewport());
        QCOMPARE(plot.viewport()->objectName(), QStringLiteral("viewport"));
        QCOMPARE(plot.rotateLeftButton()->objectName(), QStringLiteral("ButtonPhasorRotateLeft"));
        QCOMPARE(plot.rotateRightButton()->objectName(), QStringLiteral("ButtonPhasorRotateRight"));
        QCOMPARE(plot.rotateLeftButton()->text(), QStringLiteral("Rotate left"));
        QCOMPARE(plot.rotateRightButton()->text(), QStringLiteral("Rotate right"));
    }

    void stripShowsThePhasorGraphsWaveforms()
    {
        Scene scene;
        Vtl15CwgpCompositePlotPhasor plot;
        QVERIFY(!plot.phasorGraph());
        plot.setScene(&scene.graph);
        QCOMPARE(plot.phasorGraph(), &scene.graph);
        QCOMPARE(plot.modifier()->count(), 2);
        // Index 1 is the waveform added second, so this fixes the order of the strip as well as
        // its content.
        QCOMPARE(plot.modifier()->waveformInfoAt(1), scene.waveforms[1]->waveformInfo());
        // Taking the graph away has to empty the strip, not leave the two old entries standing.
        plot.setScene(nullptr);
        QCOMPARE(plot.modifier()->count(), 0);
    }

    void rotateButtonsTurnTheDiagram()
    {
        Scene scene;
        Vtl15CwgpCompositePlotPhasor plot;
        plot.setScene(&scene.graph);
        // Only a difference from this value is asked for after the right turn, so the size of a
        // step is left open. The left turn has to undo it exactly.
        const auto before = scene.draw.rotation();
        plot.rotateRightButton()->click();
        QVERIFY(scene.draw.rotation() != before);
        plot.rotateLeftButton()->click();
        QCOMPARE(scene.draw.rotation(), before);
    }

    void modifierVisibility()
    {
        Vtl15CwgpCompositePlotPhasor plot;
        // In Qt a child widget does not count as visible until its window is shown, so the plot is
        // shown before its strip is asked about.
        plot.show();
        QVERIFY(plot.isModifierVisible());
        plot.setModifierVisible(false);
        QVERIFY(!plot.isModifierVisible());
    }

    void languageChangeRetitlesTheButtonsOnly()
    {
        Vtl15CwgpCompositePlotPhasor plot;
        // The constructor has already set the right text. Without this wrong one the check below
        // would pass even if the event did nothing.
        plot.rotateLeftButton()->setText(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and does not take ownership, so the event can live on the
        // stack and the text can be read on the next line.
        QCoreApplication::sendEvent(&plot, &change);
        QCOMPARE(plot.rotateLeftButton()->text(), QStringLiteral("Rotate left"));
    }
};

VTL_TEST_MAIN(TestVtl15CwgpCompositePlotPhasor)
#include "tst_vtl15cwgpcompositeplotphasor.moc"
