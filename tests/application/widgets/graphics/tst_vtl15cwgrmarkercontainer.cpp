// ctest-labels: gui
// The marker read-out panel: nothing until three markers are given, then read-outs and
// comparisons stacked 1, 1-2, 2, 2-3, 3, 1-3 and titled, rebinding on later calls, the horizontal
// quantity handed to all six, and a language change that renames them.
#include "FakeWaveform.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CwgrMarker.h"
#include "Vtl15CwgrMarkerComparison.h"
#include "Vtl15CwgrMarkerContainer.h"
#include "Vtl15CwgrMarkerPrivate.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QLayout>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// Three markers on one waveform at x = 10, 20 and 30, all at the value 100. The x values differ,
// so a position read back from a widget tells which marker it is bound to. The waveform is
// declared first and so outlives the markers that point to it.
struct Markers
{
    Markers()
    {
        // The name "U" is what a read-out's title shows behind its own label, as in "Value 2: U".
        waveform.withInfo(0, QStringLiteral("U"));
        for (int i = 0; i < 3; ++i) {
            markers[i].setWaveform(&waveform);
            markers[i].setPosition({qint64(i + 1) * 10, 100.0});
        }
    }
    FakeWaveform waveform{0.0, 225.0};
    Vtl15CmgrMarker markers[3];
};

} // namespace

class TestVtl15CwgrMarkerContainer : public QObject
{
    Q_OBJECT

private slots:
    void nullMarkerBuildsNothing()
    {
        Markers m;
        Vtl15CwgrMarkerContainer panel(0);
        // The first and third markers are valid, so this shows that a single null one stops the
        // whole build rather than leaving a partial stack.
        panel.setMarkers(&m.markers[0], nullptr, &m.markers[2]);
        QVERIFY(panel.markerWidgets().isEmpty());
        QVERIFY(panel.comparisons().isEmpty());
        QCOMPARE(panel.layout()->count(), 0);
        // Without read-outs to ask, the title font is the panel's own font.
        QCOMPARE(panel.titleFont(), panel.font());
    }

    void firstCallStacksAndTitlesTheWidgets()
    {
        Markers m;
        Vtl15CwgrMarkerContainer panel(0);
        panel.setMarkers(&m.markers[0], &m.markers[1], &m.markers[2]);
        QCOMPARE(panel.markerWidgets().size(), 3);
        QCOMPARE(panel.comparisons().size(), 3);
        const QStringList differences = {"Difference 1-2", "Difference 2-3", "Difference 1-3"};
        // Indices of the markers each comparison joins, in stacking order. The outer pair 1-3
        // comes last, as {0, 2}.
        const int pairs[3][2] = {{0, 1}, {1, 2}, {0, 2}};
        for (int i = 0; i < 3; ++i) {
            // Read-outs take the even places of the layout and comparisons the odd ones: for i = 1
            // these are places 2 and 3.
            QCOMPARE(panel.layout()->itemAt(2 * i)->widget(), panel.markerWidgets().at(i));
            QCOMPARE(panel.layout()->itemAt(2 * i + 1)->widget(), panel.comparisons().at(i));
            QCOMPARE(panel.markerWidgets().at(i)->marker(), &m.markers[i]);
            QCOMPARE(panel.markerWidgets().at(i)->name(), QStringLiteral("Value %1: ").arg(i + 1));
            QCOMPARE(panel.comparisons().at(i)->title(), differences.at(i));
            // For the last pair, {0, 2}, the positions have to be 10 and 30. A comparison bound to
            // neighbouring markers would be caught here.
            QCOMPARE(panel.comparisons().at(i)->firstPosition().x,
                     m.markers[pairs[i][0]].position().x);
            QCOMPARE(panel.comparisons().at(i)->secondPosition().x,
                     m.markers[pairs[i][1]].position().x);
            QCOMPARE(panel.markerWidgets().at(i)->sizePolicy().verticalPolicy(),
                     QSizePolicy::Fixed);
        }
        QCOMPARE(panel.markerWidgets().at(1)->titleText(), QStringLiteral("Value 2: U"));
    }

    void laterCallsRebindWithoutNewWidgets()
    {
        Markers first;
        Markers second;
        Vtl15CwgrMarkerContainer panel(0);
        panel.setMarkers(&first.markers[0], &first.markers[1], &first.markers[2]);
        const auto readOuts = panel.markerWidgets();
        // Passes the other set in reverse order, so that both the new objects and their new order
        // show in the read-outs.
        panel.setMarkers(&second.markers[2], &second.markers[1], &second.markers[0]);
        // Compares pointers: the very same widgets must have been kept, not equal ones built anew.
        // The layout likewise stays at 3 + 3 = 6 items.
        QCOMPARE(panel.markerWidgets(), readOuts);
        QCOMPARE(panel.layout()->count(), 6);
        QCOMPARE(panel.markerWidgets().at(0)->marker(), &second.markers[2]);
        // The third comparison joins the first and third markers given, now at 30 and 10, which
        // makes 20.
        QCOMPARE(panel.comparisons().at(2)->horizontalDistance(), qint64(20));
    }

    void quantityReachesAllSixOnlyAtTheirNextRefresh()
    {
        Markers m;
        Vtl15CwgrMarkerContainer panel(0);
        panel.setMarkers(&m.markers[0], &m.markers[1], &m.markers[2]);
        panel.setHorizontalQuantity(3, 1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(panel.markerWidgets().at(i)->horizontalQuantity(), 3);
            QCOMPARE(panel.comparisons().at(i)->horizontalScaleType(), 1);
        }
        auto* box = panel.markerWidgets().at(0)->box();
        // The quantity has been stored, but the box still shows its earlier text. In the new form
        // the marker at 10 would read "10".
        QVERIFY(box->positionText() != QStringLiteral("10"));
        // Moving the first marker refreshes the read-out and the comparisons that use it: the box
        // reads 11 and the comparison 1-2 gives 20 - 11 = 9.
        m.markers[0].setPosition({11, 100.0});
        QCOMPARE(box->positionText(), QStringLiteral("11"));
        QCOMPARE(panel.comparisons().at(0)->lineText(0), QStringLiteral("9"));
    }

    void titleFontGoesToTheThreeReadOuts()
    {
        Markers m;
        Vtl15CwgrMarkerContainer panel(0);
        panel.setMarkers(&m.markers[0], &m.markers[1], &m.markers[2]);
        // Starts from the panel's own font and changes just the size, so that 17 can only come
        // from the call below.
        QFont font = panel.font();
        font.setPointSize(17);
        panel.setTitleFont(font);
        QCOMPARE(panel.titleFont().pointSize(), 17);
        for (auto* readOut : panel.markerWidgets())
            QCOMPARE(readOut->titleFont().pointSize(), 17);
    }

    void readOutStateIsRelayed()
    {
        Markers m;
        Vtl15CwgrMarkerContainer panel(0);
        panel.setMarkers(&m.markers[0], &m.markers[1], &m.markers[2]);
        QSignalSpy relayed(&panel, &Vtl15CwgrMarkerContainer::signalStateChanged);
        // Emitted by hand on the last read-out, so the test depends on the panel's connection
        // alone and not on what makes a read-out send it. A count of exactly one also rules out a
        // doubled connection.
        emit panel.markerWidgets().at(2)->signalStateChanged();
        QCOMPARE(relayed.count(), 1);
    }

    void languageChangeRenamesTheReadOuts()
    {
        Markers m;
        Vtl15CwgrMarkerContainer panel(0);
        panel.setMarkers(&m.markers[0], &m.markers[1], &m.markers[2]);
        // The texts are already the expected ones after setMarkers, so they are spoiled first.
        // Otherwise the test would pass even if the event did nothing.
        panel.markerWidgets().at(0)->setName(QStringLiteral("stale"));
        panel.comparisons().at(1)->setTitle(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the texts can be compared without running the event loop.
        // No translator is installed, hence the English source texts.
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(panel.markerWidgets().at(0)->name(), QStringLiteral("Value 1: "));
        QCOMPARE(panel.comparisons().at(1)->title(), QStringLiteral("Difference 2-3"));
    }
};

VTL_TEST_MAIN(TestVtl15CwgrMarkerContainer)
#include "tst_vtl15cwgrmarkercontainer.moc"
