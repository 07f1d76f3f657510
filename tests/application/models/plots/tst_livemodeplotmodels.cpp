// The live-mode plot models. The time plot's window: anchored by the first value, moved by one
// step for a value beyond its end (once, however far), dropping what falls off its left edge,
// re-anchored at the present by clear() and at the first value by setData(). The reduction of
// both the time plot and the waveforms to one sample per bucket with its lowest and highest value
// (NaN buckets, values out of time order, a reversed range). The waveforms' symmetric band that
// follows a higher peak at once and a lower one only after 3 s below 80 %. The phasor ranges.

#include "Vtl15CmstLiveModePhasorPlotModel.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CmstLiveModeWaveformsPlotModel.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;
using Samples = QVector<Vtl15SmgrBoundedDot>;
using Range = QPair<qint64, qint64>;

namespace {

constexpr qint64 kSecond = 1000000000;
constexpr qint64 kT = 1767225600 * kSecond; // 2026-01-01 00:00 UTC

Vtl15CmstLiveModeTimePlotModel* timePlot(QObject* parent)
{
    return new Vtl15CmstLiveModeTimePlotModel(
        Vtl15CmgValueTypeWithUnit(),
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime(quint64(kT - 300 * kSecond)),
                              Vtl15CmtDateTime(quint64(kT))),
        30 * kSecond, parent);
}

} // namespace

class TstLiveModePlotModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QPair<qint64, qint64>>("QPair<qint64,qint64>"); }

    void timePlotWindowSlidesByOneStep()
    {
        QObject owner;
        Vtl15CmstLiveModeTimePlotModel* model = timePlot(&owner);
        QSignalSpy aboutToChange(model, &Vtl15ImstPlotModel::signalDataModelAboutToChange);
        QSignalSpy changed(model, &Vtl15ImstPlotModel::signalDataModelChanged);

        model->append({kT, 1.0});
        QCOMPARE(model->horizontalRange(), Range(kT, kT + 300 * kSecond));
        QCOMPARE(aboutToChange.first().first().value<Range>(), Range(kT - 300 * kSecond, kT));
        model->append({kT + 301 * kSecond, 2.0});
        QCOMPARE(model->horizontalRange(), Range(kT + 30 * kSecond, kT + 330 * kSecond));
        QCOMPARE(model->dots().size(), 1);
        QCOMPARE(model->dots().first().y, 2.0);
        QCOMPARE(model->resolution(), qint64(0));
        // Ten minutes past the end: one step only.
        model->append({kT + 940 * kSecond, 3.0});
        QCOMPARE(model->horizontalRange(), Range(kT + 60 * kSecond, kT + 360 * kSecond));
        QCOMPARE(model->resolution(), 639 * kSecond);
        QCOMPARE(aboutToChange.count(), 3);
        QCOMPARE(changed.count(), 3);

        model->setClock([] { return Vtl15CmtDateTime(quint64(kT + 1000 * kSecond)); });
        model->clear();
        QVERIFY(model->dots().isEmpty());
        QCOMPARE(model->horizontalRange(), Range(kT + 700 * kSecond, kT + 1000 * kSecond));

        // setData anchors at the first value and keeps every value, even beyond the window.
        model->setData({{kT, 1.0}, {kT + 10 * kSecond, 2.0}, {kT + 400 * kSecond, 3.0}});
        QCOMPARE(model->horizontalRange(), Range(kT, kT + 300 * kSecond));
        QCOMPARE(model->dots().size(), 3);
        QCOMPARE(model->resolution(), 10 * kSecond);
        model->setData({});
        QCOMPARE(model->horizontalRange(), Range(kT + 700 * kSecond, kT + 1000 * kSecond));

        // A value at the window's end is inside it: the window stays.
        Vtl15CmstLiveModeTimePlotModel* atEnd = timePlot(&owner);
        atEnd->append({kT, 1.0});
        atEnd->append({kT + 300 * kSecond, 2.0});
        QCOMPARE(atEnd->horizontalRange(), Range(kT, kT + 300 * kSecond));
        QCOMPARE(atEnd->dots().size(), 2);
        QCOMPARE(atEnd->resolution(), 300 * kSecond);
    }

    void valuesAreReducedPerBucket()
    {
        QObject owner;
        Vtl15CmstLiveModeTimePlotModel* model = timePlot(&owner);
        model->setData({{0, 4.0}, {10, 1.0}, {20, 7.0}, {30, 2.0}});
        Samples samples = model->data(0, 30, 3);
        QCOMPARE(samples.size(), 3);
        QCOMPARE(samples.at(0), (Vtl15SmgrBoundedDot{{10, 1.0}, {0, 4.0}, 10, 10}));
        QCOMPARE(samples.at(1), (Vtl15SmgrBoundedDot{{20, 7.0}, {20, 7.0}, 10, 20}));
        QCOMPARE(samples.at(2), (Vtl15SmgrBoundedDot{{30, 2.0}, {30, 2.0}, 10, 30}));
        QVERIFY(model->data(0, 30, 0).isEmpty());
        // from = to: buckets one wide.
        samples = model->data(10, 10, 3);
        QCOMPARE(samples.size(), 1);
        QCOMPARE(samples.first().width, qint64(1));

        // A bucket of NaN values only: both dots (0, NaN).
        model->setData({{100, qQNaN()}, {101, qQNaN()}, {200, 5.0}});
        samples = model->data(100, 200, 2);
        QCOMPARE(samples.size(), 2);
        QCOMPARE(samples.first().lower.x, qint64(0));
        QVERIFY(std::isnan(samples.first().lower.y));
        QVERIFY(std::isnan(samples.first().upper.y));

        // Values out of time order (the analyzer's clock set back) are passed over; the pass ends.
        model->setData({{50, 1.0}, {90, 2.0}, {60, 9.0}, {95, 3.0}});
        samples = model->data(50, 100, 5);
        double highest = 0.0;
        for (const Vtl15SmgrBoundedDot& sample : samples)
            highest = std::max(highest, sample.upper.y);
        QCOMPARE(highest, 3.0);
    }

    void waveformBandFollowsThePeak()
    {
        Vtl15CmstLiveModeWaveformsPlotModel model{Vtl15CmgValueTypeWithUnit()};
        qint64 nowMs = 1000000;
        model.setClock([&nowMs] { return nowMs; });
        const auto peakOf = [&](double peak) {
            model.setData({{kT, -peak / 2}, {kT + 1000, peak}, {kT + 2000, -peak}});
            const Range range = model.horizontalRange();
            const Samples band = model.data(range.first, range.second, 1);
            return qMakePair(band.first().lower.y, band.first().upper.y);
        };
        QCOMPARE(peakOf(100.0), qMakePair(-100.0, 100.0));
        nowMs += 2000;
        QCOMPARE(peakOf(70.0), qMakePair(-100.0, 100.0));
        nowMs += 1500;
        QCOMPARE(peakOf(70.0), qMakePair(-70.0, 70.0));
        nowMs += 10000;
        QCOMPARE(peakOf(60.0), qMakePair(-70.0, 70.0));
        // Exactly 80 % is not below it, and exactly 3 s is not more than 3 s.
        nowMs += 10000;
        QCOMPARE(peakOf(56.0), qMakePair(-70.0, 70.0));
        QCOMPARE(peakOf(75.0), qMakePair(-75.0, 75.0));
        nowMs += 3000;
        QCOMPARE(peakOf(50.0), qMakePair(-75.0, 75.0));
        nowMs += 1;
        QCOMPARE(peakOf(50.0), qMakePair(-50.0, 50.0));
        nowMs += 10000;
        QCOMPARE(peakOf(150.0), qMakePair(-150.0, 150.0));
        // More than one bucket: the plain samples.
        const Samples plain = model.data(kT, kT + 2000, 3);
        QCOMPARE(plain.size(), 3);
        QCOMPARE(plain.at(1).upper.y, 150.0);
        QVERIFY(model.data(kT + 5, kT, 1).isEmpty());
        model.clear();
        QCOMPARE(model.horizontalRange(), Range(0, 0));
        QCOMPARE(model.heldPeak(), 150.0);
    }

    void phasorRangesFollowTheLargestMagnitude()
    {
        Vtl15CmstLiveModePhasorPlotModel model{Vtl15CmgValueTypeWithUnit()};
        QSignalSpy changed(&model, &Vtl15ImstPlotModel::signalDataModelChanged);
        model.setData({{0, 0.4}, {120, 2.2}, {240, qQNaN()}});
        QCOMPARE(model.horizontalRange(), Range(0, 3));
        QCOMPARE(model.verticalRange(), qMakePair(0.0, 2.2));
        QCOMPARE(model.data(5, 1, 0).size(), 3);
        model.setLabels({QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3")});
        model.setData({{0, -1.0}, {120, -2.0}});
        QCOMPARE(model.horizontalRange(), Range(0, 0));
        QCOMPARE(model.verticalRange(), qMakePair(0.0, 0.0));
        model.setData({});
        QVERIFY(model.data(0, 0, 0).isEmpty());
        QCOMPARE(model.labels().size(), 3);
        QCOMPARE(changed.count(), 4);
    }
};

VTL_TEST_MAIN(TstLiveModePlotModels)
#include "tst_livemodeplotmodels.moc"
