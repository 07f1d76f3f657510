#include "FakeWaveform.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <memory>
#include <vector>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

constexpr quint8 kVoltage = 0;
constexpr quint8 kCurrent = 1;

} // namespace

// The vertical-range commander: grouping by unit, the banks' default selection, the range each
// waveform is painted with, and its registration faults.
class TstVtl15CmgrVerticalRangeCommander : public QObject
{
    Q_OBJECT

private:
    // 164 series as a year's time plot has them, voltages and currents in turn, each of its own
    // bounds.
    static std::vector<std::unique_ptr<FakeWaveform>> manySeries()
    {
        std::vector<std::unique_ptr<FakeWaveform>> series;
        for (int i = 0; i < 164; ++i) {
            series.push_back(std::make_unique<FakeWaveform>(i, 2 * i + 10));
            series.back()->withInfo(i % 2 ? kCurrent : kVoltage);
        }
        return series;
    }

    // What the commander gives of the waveforms: every range (its waveform's place, name,
    // interval, members), each bank's range and the interval each waveform is painted with.
    static QStringList state(Vtl15CmgrVerticalRangeCommander& commander,
                             const std::vector<std::unique_ptr<FakeWaveform>>& series)
    {
        const auto place = [&](const Vtl15ImgrWaveform* waveform) {
            for (std::size_t i = 0; i < series.size(); ++i) {
                if (series[i].get() == waveform)
                    return int(i);
            }
            return -1;
        };
        commander.updateRanges();
        QStringList lines;
        for (Vtl15CmgrVerticalRange* range : commander.ranges()) {
            const auto* common = dynamic_cast<Vtl15CmgrVerticalCommonRange*>(range);
            lines << QStringLiteral("%1 %2 %3..%4 %5")
                         .arg(place(range->waveform()))
                         .arg(range->name())
                         .arg(range->range().from())
                         .arg(range->range().to())
                         .arg(common ? common->rangeCount() : -1);
        }
        for (const Bank bank : {Bank_Left, Bank_Right})
            lines << QStringLiteral("bank %1").arg(
                commander.ranges().indexOf(commander.selectedRange(bank)));
        for (const std::unique_ptr<FakeWaveform>& waveform : series) {
            const Vtl15CmgrDoubleRange painted = commander.verticalRange(waveform.get());
            lines << QStringLiteral("%1..%2").arg(painted.from()).arg(painted.to());
        }
        return lines;
    }

private slots:
    // A graph of many series registers them at once: the ranges and banks are those of the
    // series added one at a time, regrouped once; the same for taking many off.
    void manyAtOnceAreOneAtATime()
    {
        const std::vector<std::unique_ptr<FakeWaveform>> series = manySeries();
        QVector<Vtl15ImgrWaveform*> all;
        for (const std::unique_ptr<FakeWaveform>& waveform : series)
            all.append(waveform.get());
        Vtl15CmgrVerticalRangeCommander single;
        for (Vtl15ImgrWaveform* waveform : all)
            single.addWaveform(waveform);
        Vtl15CmgrVerticalRangeCommander batch;
        QSignalSpy selection(&batch, &Vtl15CmgrVerticalRangeCommander::signalRangeSelectionChanged);
        batch.addWaveforms(all);
        // One regrouping: each bank announces its range once.
        QCOMPARE(selection.count(), 2);
        const QStringList built = state(single, series);
        QCOMPARE(state(batch, series), built);
        // 164 own ranges, then "All U" of 82 voltages (0 to 334) and "All I" of 82 currents (1
        // to 336): a tenth of the span above, not below zero, in steps of 50.
        QCOMPARE(built.size(), 166 + 2 + 164);
        QCOMPARE(built.at(164), QStringLiteral("-1 All U 0..400 82"));
        QCOMPARE(built.at(165), QStringLiteral("-1 All I 0..400 82"));
        QCOMPARE(built.at(166), QStringLiteral("bank 164"));
        QCOMPARE(built.at(167), QStringLiteral("bank 165"));

        // Every third series taken off, and a series never added.
        FakeWaveform stranger(0, 1);
        stranger.withInfo(kVoltage);
        QVector<Vtl15ImgrWaveform*> taken{&stranger};
        for (int i = 0; i < all.size(); i += 3)
            taken.append(all.at(i));
        for (Vtl15ImgrWaveform* waveform : taken)
            single.removeWaveform(waveform);
        batch.removeWaveforms(taken);
        QCOMPARE(state(batch, series), state(single, series));
        QCOMPARE(batch.ranges().size(), 164 - 55 + 2);
    }

    void voltsAndAmperesGiveTwoCommonRangesInUnitOrder()
    {
        FakeWaveform current(0, 20);
        current.withInfo(kCurrent, QStringLiteral("I L1"));
        FakeWaveform u1(200, 240);
        u1.withInfo(kVoltage, QStringLiteral("U L1"));
        FakeWaveform u2(220, 260);
        u2.withInfo(kVoltage, QStringLiteral("U L2"));
        Vtl15CmgrVerticalRangeCommander commander;
        QSignalSpy selection(&commander,
                             &Vtl15CmgrVerticalRangeCommander::signalRangeSelectionChanged);
        commander.addWaveform(&current);
        commander.addWaveform(&u1);
        commander.addWaveform(&u2);
        commander.updateRanges();

        QCOMPARE(commander.ranges().size(), 5);
        QCOMPARE(commander.ranges().at(0)->waveform(), &current);
        QCOMPARE(commander.ranges().at(3)->name(), QStringLiteral("All U"));
        QCOMPARE(commander.ranges().at(4)->name(), QStringLiteral("All I"));
        QCOMPARE(commander.selectedRange(Bank_Left),
                 commander.commonRange(MeasureUnitKey::Unit_Volt));
        QCOMPARE(commander.selectedRange(Bank_Right),
                 commander.commonRange(MeasureUnitKey::Unit_Ampere));
        QCOMPARE(commander.commonRange(MeasureUnitKey::Unit_Volt)->rangeCount(), 2);
        // Every add regroups, and every bank that gets a range announces it.
        QCOMPARE(selection.count(), 2 + 2 + 2);

        // Both voltages are painted with the common volt range, the current with its own unit's.
        QCOMPARE(commander.verticalRange(&u1).from(), 190.0);
        QCOMPARE(commander.verticalRange(&u1).to(), 270.0);
        QCOMPARE(commander.verticalRange(&u2).to(), 270.0);
        QCOMPARE(commander.verticalRange(&current).to(), 25.0);

        // Once a bank shows u1's own range, u1 is painted with it; no bank shows the volt range
        // any more, so u2 falls back to its own range as well.
        commander.selectRange(Bank_Left, &u1);
        QCOMPARE(commander.verticalRange(&u1).to(), 245.0);
        QCOMPARE(commander.verticalRange(&u2).from(), 215.0);
        QCOMPARE(commander.verticalRange(&u2).to(), 265.0);
    }

    void aSingleUnitShowsItsCommonRangeOnBothBanks()
    {
        FakeWaveform u1(0, 10);
        u1.withInfo(kVoltage);
        FakeWaveform u2(0, 10);
        u2.withInfo(kVoltage);
        Vtl15CmgrVerticalRangeCommander commander;
        commander.addWaveform(&u1);
        commander.addWaveform(&u2);
        Vtl15CmgrVerticalRange* common = commander.commonRange(MeasureUnitKey::Unit_Volt);
        QVERIFY(common);
        QCOMPARE(commander.selectedRange(Bank_Left), common);
        QCOMPARE(commander.selectedRange(Bank_Right), common);
    }

    // A regrouping keeps a range chosen for a bank while it exists; a bank without one shows
    // its default, and a bank whose chosen range is gone returns to its default.
    void quantityChangeRegroupsAndKeepsTheChosenBank()
    {
        FakeWaveform u1(0, 10);
        u1.withInfo(kVoltage);
        FakeWaveform other(0, 10);
        other.withInfo(kVoltage);
        Vtl15CmgrVerticalRangeCommander commander;
        commander.addWaveform(&u1);
        commander.addWaveform(&other);
        commander.setSelectedRange(Bank_Right, commander.rangeOf(&u1));
        QSignalSpy quantity(&commander,
                            &Vtl15CmgrVerticalRangeCommander::signalQuantityTypeChanged);

        other.setWaveformInfo(FakeWaveform::info(kCurrent));
        emit other.signalQuantityTypeChanged();
        QCOMPARE(quantity.count(), 1);
        QCOMPARE(commander.selectedRange(Bank_Left),
                 commander.commonRange(MeasureUnitKey::Unit_Volt));
        QCOMPARE(commander.selectedRange(Bank_Right), commander.rangeOf(&u1));

        commander.removeWaveform(&u1);
        QCOMPARE(commander.selectedRange(Bank_Left),
                 commander.commonRange(MeasureUnitKey::Unit_Ampere));
        QCOMPARE(commander.selectedRange(Bank_Right),
                 commander.commonRange(MeasureUnitKey::Unit_Ampere));
    }

    // The common range of a unit that stays through a regrouping keeps a range fixed by hand and
    // stays on the banks it was chosen for.
    void regroupingKeepsAFixedCommonRangeAndItsBanks()
    {
        FakeWaveform u1(0, 10);
        u1.withInfo(kVoltage);
        FakeWaveform i1(0, 10);
        i1.withInfo(kCurrent);
        Vtl15CmgrVerticalRangeCommander commander;
        commander.addWaveform(&u1);
        commander.addWaveform(&i1);
        Vtl15CmgrVerticalCommonRange* volts = commander.commonRange(MeasureUnitKey::Unit_Volt);
        volts->setAutoScale(false);
        volts->setZeroBased(true);
        volts->setRange(Vtl15CmgrDoubleRange(-400.0, 400.0));
        commander.selectCommonRange(Bank_Left, MeasureUnitKey::Unit_Volt);
        commander.selectCommonRange(Bank_Right, MeasureUnitKey::Unit_Volt);

        FakeWaveform u2(0, 1000);
        u2.withInfo(kVoltage);
        commander.addWaveform(&u2);
        commander.updateRanges();
        Vtl15CmgrVerticalCommonRange* after = commander.commonRange(MeasureUnitKey::Unit_Volt);
        QVERIFY(after);
        QVERIFY(!after->isAutoScale());
        QVERIFY(after->isZeroBased());
        QCOMPARE(after->range().from(), -400.0);
        QCOMPARE(after->range().to(), 400.0);
        QCOMPARE(after->rangeCount(), 2);
        QVERIFY(after->contains(commander.rangeOf(&u2)));
        QCOMPARE(commander.selectedRange(Bank_Left), after);
        QCOMPARE(commander.selectedRange(Bank_Right), after);
        QCOMPARE(commander.ranges().size(), 5);
    }

    void removingAndDestroyingWaveformsRegroups()
    {
        FakeWaveform u1(0, 10);
        u1.withInfo(kVoltage);
        auto* current = new FakeWaveform(0, 10);
        current->withInfo(kCurrent);
        Vtl15CmgrVerticalRangeCommander commander;
        commander.addWaveform(&u1);
        commander.addWaveform(current);
        delete current;
        QCOMPARE(commander.ranges().size(), 2);
        QCOMPARE(commander.commonRange(MeasureUnitKey::Unit_Ampere), nullptr);

        QSignalSpy selection(&commander,
                             &Vtl15CmgrVerticalRangeCommander::signalRangeSelectionChanged);
        commander.removeWaveform(&u1);
        QVERIFY(commander.ranges().isEmpty());
        QCOMPARE(commander.selectedRange(Bank_Left), nullptr);
        QCOMPARE(commander.selectedRange(Bank_Right), nullptr);
        // The banks lost their ranges: the scales must hear of it.
        QCOMPARE(selection.count(), 2);
        // A removed waveform no longer regroups.
        QSignalSpy quantity(&commander,
                            &Vtl15CmgrVerticalRangeCommander::signalQuantityTypeChanged);
        emit u1.signalQuantityTypeChanged();
        QCOMPARE(quantity.count(), 0);
        commander.removeWaveform(&u1);
    }

    void registrationFaultsChangeNothing()
    {
        Vtl15CmgrVerticalRangeCommander commander;
        QTest::ignoreMessage(QtWarningMsg, "waveform is NULL");
        commander.addWaveform(nullptr);
        FakeWaveform bare;
        QTest::ignoreMessage(QtWarningMsg, "waveform info is NULL");
        commander.addWaveform(&bare);
        QVERIFY(commander.ranges().isEmpty());
        FakeWaveform u1;
        u1.withInfo(kVoltage);
        commander.addWaveform(&u1);
        QTest::ignoreMessage(QtWarningMsg, "waveform already added");
        commander.addWaveform(&u1);
        QCOMPARE(commander.ranges().size(), 2);
    }

    void lookupFaultsGiveZero_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("null") << 0 << QStringLiteral("no waveform");
        QTest::newRow("no info") << 1 << QStringLiteral("no waveform info");
        QTest::newRow("unregistered") << 2 << QStringLiteral("vertical range not found");
    }

    void lookupFaultsGiveZero()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        const VtlTest::DebugOutputOn debug("vtl.models.waveforms");
        FakeWaveform registered(0, 10);
        registered.withInfo(kVoltage);
        FakeWaveform bare(0, 10);
        FakeWaveform current(0, 10);
        current.withInfo(kCurrent);
        Vtl15CmgrVerticalRangeCommander commander;
        commander.addWaveform(&registered);
        commander.updateRanges();
        Vtl15ImgrWaveform* asked[] = {nullptr, &bare, &current};
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        const Vtl15CmgrDoubleRange range = commander.verticalRange(asked[which]);
        QCOMPARE(range.from(), 0.0);
        QCOMPARE(range.to(), 0.0);
    }

    void bankValuesAreKept()
    {
        Vtl15CmgrVerticalRangeCommander commander;
        QCOMPARE(commander.bankValue(Bank_Right), -1);
        commander.setBankValue(Bank_Right, 4);
        QCOMPARE(commander.bankValue(Bank_Right), 4);
        QCOMPARE(commander.bankValue(Bank_Left), -1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrVerticalRangeCommander)
#include "tst_vtl15cmgrverticalrangecommander.moc"
