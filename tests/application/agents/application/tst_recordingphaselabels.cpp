// The quantities' channel labels follow the opened recording's mains system: the voltages of a
// system without a neutral are named line to line, everything else keeps its plain label.
#include "RecordingPhaseLabels.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Mains.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"

#include <QtTest/QtTest>

#include <future>

using namespace Vtl15;

class TstRecordingPhaseLabels : public QObject
{
    Q_OBJECT

private slots:
    // The setter is static, so the installed function would otherwise stay in the namer after the
    // last test.
    void cleanupTestCase() { Vtl15CegValueTypeNamer::setPhaseLabelFunction(nullptr); }

    void labels_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("mains");
        QTest::addColumn<QString>("label");
        QTest::newRow("delta voltage")
            << int(MeasureChannel_L1) << int(MTVoltage) << int(Mains_Delta) << "L12";
        // Same channel and mains as the row before: only the measure differs, and a current
        // belongs to one conductor, so L1 stays L1.
        QTest::newRow("delta current")
            << int(MeasureChannel_L1) << int(MTCurrent) << int(Mains_Delta) << "L1";
        QTest::newRow("open delta voltage")
            << int(MeasureChannel_L2) << int(MTVoltage) << int(Mains_OpenDelta) << "L23";
        QTest::newRow("wye without V2 voltage")
            << int(MeasureChannel_L2) << int(MTVoltage) << int(Mains_WyeWithoutV2) << "L2";
        QTest::newRow("wye with neutral voltage")
            << int(MeasureChannel_L1) << int(MTVoltage) << int(Mains_WyeN) << "L1";
        QTest::newRow("delta any channel")
            << int(MeasureChannel_Any) << int(MTVoltage) << int(Mains_Delta) << "Any";
        // 255 is the largest value a quint8 holds, so the cast in labels() passes it on unchanged.
        QTest::newRow("no mains read") << int(MeasureChannel_L1) << int(MTVoltage) << 255 << "L1";
    }

    void labels()
    {
        QFETCH(int, channel);
        QFETCH(int, measure);
        QFETCH(int, mains);
        QFETCH(QString, label);
        QCOMPARE(RecordingPhaseLabels::label(quint8(channel), quint8(measure), quint8(mains)),
                 label);
    }

    // The namer, once installed, names the opened recording's channels; a worker thread takes
    // the system the GUI thread read last.
    void namerFollowsTheOpenedRecording()
    {
        RecordingPhaseLabels::install();
        Vtl15CpsGeneral& general =
            Vtl15CagPresenterSettings::instance()->recordingMeasurementPoint().general();
        general.setMainsType(Mains_Delta);
        // This call on the GUI thread also has the delta system read, which the worker below
        // relies on.
        QCOMPARE(Vtl15CegValueTypeNamer::phaseLabel(MeasureChannel_L1, MTVoltage),
                 QStringLiteral("L12"));
        // std::launch::async forces a separate thread, as a deferred call would run on this one
        // inside get(). get() waits for the worker, so the mains type does not change while it
        // runs.
        const QString fromWorker =
            std::async(std::launch::async, [] {
                return Vtl15CegValueTypeNamer::phaseLabel(MeasureChannel_L3, MTVoltage);
            }).get();
        // The last phase pairs with the first: L3 gives L31, as L1 gives L12 and L2 gives L23.
        QCOMPARE(fromWorker, QStringLiteral("L31"));
        // Only the setting changes, with no second install(), so the same channel must go from L12
        // back to L1.
        general.setMainsType(Mains_WyeN);
        QCOMPARE(Vtl15CegValueTypeNamer::phaseLabel(MeasureChannel_L1, MTVoltage),
                 QStringLiteral("L1"));
    }
};

QTEST_MAIN(TstRecordingPhaseLabels)
#include "tst_recordingphaselabels.moc"
