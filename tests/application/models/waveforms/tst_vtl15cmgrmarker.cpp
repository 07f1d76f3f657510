/*
 * These tests cover a marker that sits on a waveform, a view marker held inside fixed limits, and
 * two small area types that keep a range and a type. The waveform marker follows the display
 * information of its waveform: a change there is passed on as a state change, and hiding the
 * waveform makes the marker let go of it. Several checks count signals, so the order of spy
 * creation, clear() and the calls under test matters.
 */
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmgrStartStopArea.h"
#include "Vtl15CmgrTariffTopArea.h"
#include "Vtl15CmgrViewMarker.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

// Has just enough behaviour to be instantiated; the marker tests need only its identity and its
// display information.
class PlainWaveform : public Vtl15ImgrWaveform
{
public:
    void paint(QPainter*, const Vtl15CegrCoordinateMatrix&, int, int, int, int, bool) override { }
    Vtl15CmgrRect bounds() const override { return {}; }
    int quantityType() const override { return 0; }
};

// The shared pointer lets a test keep hold of the information and change it after handing it to a
// waveform.
QSharedPointer<Vtl15CpcWaveformInfo> info(bool visible)
{
    return QSharedPointer<Vtl15CpcWaveformInfo>::create(Vtl15CmgValueTypeWithUnit(), visible,
                                                        QColor(Qt::red), 1, 1, "L1");
}

} // namespace

// Markers on waveforms, view markers and the start-stop and tariff areas.
class TstVtl15CmgrMarker : public QObject
{
    Q_OBJECT

private slots:
    void positionSignalsOnlyChanges()
    {
        Vtl15CmgrMarker marker;
        QCOMPARE(marker.position().x, qint64(0));
        // A new marker has a position in x but no value yet, which is expressed as NaN and has to
        // be tested with isnan, since NaN does not equal itself.
        QVERIFY(std::isnan(marker.position().y));
        QVERIFY(!marker.waveform());
        QCOMPARE(marker.logarithmicValue(), qint64(0));
        QSignalSpy changed(&marker, &Vtl15CmgrMarker::signalStateChanged);
        marker.setPosition({5, 1.5});
        QCOMPARE(changed.count(), 1);
        marker.setPosition({5, 1.5});
        QCOMPARE(changed.count(), 1);
        // A NaN value is never equal to the stored one.
        marker.setPosition({5, qQNaN()});
        marker.setPosition({5, qQNaN()});
        QCOMPARE(changed.count(), 3);
        // The logarithmic value is stored without a state change, so the count stays at 3.
        marker.setLogarithmicValue(9);
        QCOMPARE(changed.count(), 3);
    }

    void markerLeavesAHiddenWaveform()
    {
        PlainWaveform waveform;
        const QSharedPointer<Vtl15CpcWaveformInfo> shown = info(true);
        waveform.setWaveformInfo(shown);
        Vtl15CmgrMarker marker;
        QSignalSpy changed(&marker, &Vtl15CmgrMarker::signalStateChanged);
        marker.setWaveform(&waveform);
        QCOMPARE(marker.waveform(), &waveform);
        QCOMPARE(changed.count(), 1);
        // Any change of the information reaches the marker through its connection, not just a
        // change of visibility.
        shown->setName("L2");
        QCOMPARE(changed.count(), 2);

        // The position is set before the spy is cleared, so its own signal is not counted. It must
        // survive the loss of the waveform, as checked below.
        marker.setPosition({3, 2.0});
        changed.clear();
        shown->setVisible(false);
        QVERIFY(!marker.waveform());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(marker.position().x, qint64(3));
        // The connection is gone with the waveform.
        shown->setName("L3");
        QCOMPARE(changed.count(), 1);

        // A hidden waveform is left at once; null still signals.
        marker.setWaveform(&waveform);
        QVERIFY(!marker.waveform());
        QCOMPARE(changed.count(), 2);
        marker.setWaveform(nullptr);
        QCOMPARE(changed.count(), 3);
    }

    void replacedWaveformIsNoLongerFollowed()
    {
        PlainWaveform first;
        PlainWaveform second;
        const QSharedPointer<Vtl15CpcWaveformInfo> firstInfo = info(true);
        first.setWaveformInfo(firstInfo);
        second.setWaveformInfo(info(true));
        Vtl15CmgrMarker marker;
        marker.setWaveform(&first);
        // The first waveform got another info; its old one is still disconnected.
        first.setWaveformInfo(info(true));
        marker.setWaveform(&second);
        // Created after both setWaveform calls, because those signal as well and would spoil the
        // expected count of 0.
        QSignalSpy changed(&marker, &Vtl15CmgrMarker::signalStateChanged);
        firstInfo->setVisible(false);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(marker.waveform(), &second);

        // A destroyed waveform reads as none.
        auto gone = std::make_unique<PlainWaveform>();
        marker.setWaveform(gone.get());
        gone.reset();
        QVERIFY(!marker.waveform());
        // Calls the handler by hand with the waveform already destroyed; it has to return without
        // touching the lost object.
        marker.slotWaveformInfoChanged();
    }

    void viewMarkerIsBounded_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QPointF>("held");
        QTest::newRow("inside") << 0.25 << -0.1 << QPointF(0.25, -0.1);
        // Each coordinate is limited on its own to -0.5 .. 0.5: 0.7 becomes 0.5 and -2.0 becomes
        // -0.5.
        QTest::newRow("outside") << 0.7 << -2.0 << QPointF(0.5, -0.5);
        // NaN is held as the lower limit, so a view marker has a usable position even then; the
        // other coordinate is kept.
        QTest::newRow("NaN") << qQNaN() << 0.1 << QPointF(-0.5, 0.1);
    }

    void viewMarkerIsBounded()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QPointF, held);
        // The limits must hold on all three ways in: the constructor, the single setters and
        // setPosition.
        QCOMPARE(Vtl15CmgrViewMarker(x, y).position(), held);
        Vtl15CmgrViewMarker marker;
        marker.setX(x);
        marker.setY(y);
        QCOMPARE(marker.position(), held);
        marker.setPosition(QPointF(x, y));
        QCOMPARE(marker.position(), held);
    }

    void viewMarkerDefaults()
    {
        Vtl15CmgrViewMarker marker;
        QCOMPARE(marker.position(), QPointF(0, 0));
        QVERIFY(!marker.marker());
        QVERIFY(!marker.isSelected());
        QVERIFY(marker.handleRectangle().isNull());
        // A null rectangle contains no point, not even its own origin, so a marker whose handle
        // was not laid out yet cannot be hit.
        QVERIFY(!marker.handleRectangle().contains(QPoint(0, 0)));
        // The non-const accessors return references that are written through; the const overloads
        // below read the same members back.
        marker.handleRectangle() = QRect(1, 2, 3, 4);
        marker.handleIndex() = 2;
        const Vtl15CmgrViewMarker& view = marker;
        QCOMPARE(view.handleRectangle(), QRect(1, 2, 3, 4));
        QCOMPARE(view.handleIndex(), 2);
    }

    void areasKeepRangeAndType()
    {
        const Vtl15CmgrStartStopArea stop({10, 20}, 1);
        QCOMPARE(stop.range(), qMakePair(qint64(10), qint64(20)));
        QCOMPARE(stop.type(), 1);
        const Vtl15CmgrTariffTopArea tariff({-5, 5}, 0);
        QCOMPARE(tariff.range(), qMakePair(qint64(-5), qint64(5)));
        QCOMPARE(tariff.type(), 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrMarker)
#include "tst_vtl15cmgrmarker.moc"
