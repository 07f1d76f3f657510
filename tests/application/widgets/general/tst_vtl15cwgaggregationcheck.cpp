// ctest-labels: gui
// The aggregation checks: the click rules of "All" around forced aggregates, the masks and the
// state signal (also while the widget is not on screen), visibility without losing the choice, the
// binding to the aggregation section, and the texts of both variants.
#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwgAggregationCheck.h"
#include "Vtl15CwgAggregationCheckAvgMax.h"
#include "Vtl15CwgCheckBox.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>

using namespace Vtl15;

namespace {

using Check = Vtl15CwgAggregationCheckPrivate;

// Exercises the column of aggregate check boxes through its masks, in which one bit stands for one
// box, and through real clicks on the boxes found by object name. Three masks work together: the
// forced mask takes boxes out of the user's hands, the enabled mask covers what remains available,
// and the visible mask limits what "All" and the state signal take into account. The order of
// calls matters, since setting the forced mask enables the other boxes again. The load and store
// tests add an aggregation section as the data side, where availability decides which choices may
// be written.
constexpr int kAll = Check::Check_All;
constexpr int kMin = Check::Check_Min;
constexpr int kAvg = Check::Check_Avg;
constexpr int kMax = Check::Check_Max;
constexpr int kInst = Check::Check_Inst;
constexpr int kAggregates = kMin | kAvg | kMax | kInst;
constexpr int kEverything = kAll | kAggregates;

// Searches by object name, also among nested children, and returns null when there is no such box.
// Callers use the result unchecked, so a renamed box ends the test with a crash rather than a
// failed comparison.
Vtl15CwgCheckBox* box(const QWidget& widget, const char* name)
{
    return widget.findChild<Vtl15CwgCheckBox*>(QString::fromLatin1(name));
}

Vtl15CwgCheckBox* allBox(const Vtl15CwgAggregationCheck& check)
{
    return box(check, "Check_All");
}

// Clicks near the top left corner instead of the centre that mouseClick() takes by default,
// because the centre may be empty space beside the label when the layout stretches the box.
void clickAll(Vtl15CwgAggregationCheck& check)
{
    QTest::mouseClick(allBox(check), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
}

} // namespace

class TstVtl15CwgAggregationCheck : public QObject
{
    Q_OBJECT

private:
    FakeRecordingAnalyzer m_analyzer;

private slots:
    // One box per enumerator under its key, "All" on top and tri-state, the separator under it.
    void boxesInScreenOrder()
    {
        Vtl15CwgAggregationCheck check;
        auto* layout = qobject_cast<QVBoxLayout*>(check.layout());
        QVERIFY(layout);
        // The empty name marks the place of the separator line, so the index doubles as the
        // position in the layout.
        const QStringList names{QStringLiteral("Check_All"), QString(),
                                QStringLiteral("Check_Min"), QStringLiteral("Check_Avg"),
                                QStringLiteral("Check_Max"), QStringLiteral("Check_Inst")};
        const QStringList texts{QStringLiteral("All"),     QString(),
                                QStringLiteral("Minimum"), QStringLiteral("Average"),
                                QStringLiteral("Maximum"), QStringLiteral("Instantaneous")};
        QCOMPARE(layout->count(), names.size());
        for (int index = 0; index < names.size(); ++index) {
            QWidget* widget = layout->itemAt(index)->widget();
            if (names.at(index).isEmpty()) {
                auto* line = qobject_cast<QFrame*>(widget);
                QVERIFY(line);
                QCOMPARE(line->frameShape(), QFrame::HLine);
                QCOMPARE(line->frameShadow(), QFrame::Sunken);
                continue;
            }
            auto* checkBox = qobject_cast<Vtl15CwgCheckBox*>(widget);
            QVERIFY(checkBox);
            QCOMPARE(checkBox->objectName(), names.at(index));
            QCOMPARE(checkBox->text(), texts.at(index));
            // The third state exists for "All" alone, which has to show a partly checked column.
            // An aggregate is either taken or not.
            QCOMPARE(checkBox->isTristate(), index == 0);
        }
        QCOMPARE(check.enabledMask(), kEverything);
        QCOMPARE(check.checkedMask(), 0);
        QCOMPARE(check.forcedMask(), 0);
        QCOMPARE(allBox(check)->checkState(), Qt::Unchecked);
    }

    // The user clicks "All" once or twice; forced boxes never change.
    void clickOnAll_data()
    {
        // The rows agree on one rule. An unchecked "All" checks the free boxes and a checked one
        // clears them. A partially checked one checks them if there are forced boxes and these are
        // all checked, and clears them otherwise.
        QTest::addColumn<int>("forced");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("allBefore");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("checkedAfter");
        QTest::addColumn<int>("allAfter");
        QTest::newRow("all free unchecked")
            << 0 << 0 << int(Qt::Unchecked) << 1 << kAggregates << int(Qt::Checked);
        QTest::newRow("all free unchecked, twice")
            << 0 << 0 << int(Qt::Unchecked) << 2 << 0 << int(Qt::Unchecked);
        QTest::newRow("free mixed")
            << 0 << (kMin | kMax) << int(Qt::PartiallyChecked) << 1 << 0 << int(Qt::Unchecked);
        // Min is checked and the sole forced box, Avg, is checked too, so the click completes the
        // column. The row before has the same mixed look without a forced box and is cleared.
        QTest::newRow("free mixed, forced checked")
            << kAvg << (kAvg | kMin) << int(Qt::PartiallyChecked) << 1 << kAggregates
            << int(Qt::Checked);
        QTest::newRow("only the forced box checked")
            << kAvg << kAvg << int(Qt::PartiallyChecked) << 1 << kAggregates << int(Qt::Checked);
        QTest::newRow("everything checked, one forced")
            << kAvg << kAggregates << int(Qt::Checked) << 1 << kAvg << int(Qt::PartiallyChecked);
        // The click checks the three free boxes, but Avg stays unchecked, so "All" can reach no
        // more than the partial state.
        QTest::newRow("forced box unchecked") << kAvg << 0 << int(Qt::Unchecked) << 1
                                              << (kMin | kMax | kInst) << int(Qt::PartiallyChecked);
        // After the first click "All" is partial with its forced box unchecked. The second click
        // therefore clears the free boxes instead of trying to complete a column that cannot be
        // completed.
        QTest::newRow("forced box unchecked, twice")
            << kAvg << 0 << int(Qt::Unchecked) << 2 << 0 << int(Qt::Unchecked);
        QTest::newRow("only the forced box checked, twice")
            << kAvg << kAvg << int(Qt::PartiallyChecked) << 2 << kAvg << int(Qt::PartiallyChecked);
        // Avg is forced and unchecked, so the forced boxes are not all checked. The click clears
        // the free boxes, which were clear already, and the mask stays at Max.
        QTest::newRow("two forced, one checked")
            << (kAvg | kMax) << kMax << int(Qt::PartiallyChecked) << 1 << kMax
            << int(Qt::PartiallyChecked);
    }

    void clickOnAll()
    {
        QFETCH(int, forced);
        QFETCH(int, checked);
        QFETCH(int, allBefore);
        QFETCH(int, clicks);
        QFETCH(int, checkedAfter);
        QFETCH(int, allAfter);
        Vtl15CwgAggregationCheck check;
        // The forced mask comes first because setting it enables the boxes that are not forced;
        // the enabled mask has to be applied on top of that.
        check.setForcedMask(forced);
        check.setEnabledMask(kEverything);
        // Setting the mask from code reaches forced boxes as well, and this is how the rows with a
        // checked forced box get their start.
        check.setCheckedMask(checked);
        check.show();
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        QCOMPARE(int(allBox(check)->checkState()), allBefore);
        // Attached after the setup, so the signals of the three masks are not counted.
        QSignalSpy state(&check, &Check::signalStateChanged);

        for (int click = 0; click < clicks; ++click)
            clickAll(check);

        QCOMPARE(check.checkedMask(), checkedAfter);
        QCOMPARE(int(allBox(check)->checkState()), allAfter);
        QCOMPARE(check.checkedMask() & forced, checked & forced);
        // One click may change four boxes but must be reported once, after the last change, or an
        // owner would store half-finished choices.
        QCOMPARE(state.count(), clicks);
        QCOMPARE(state.last().at(0).toInt(), checkedAfter);
    }

    // Each click on an aggregate box reports once, with the checked aggregates, and shows "All"
    // for the column; setting the mask already shown reports nothing.
    void clickOnAggregate()
    {
        Vtl15CwgAggregationCheck check;
        check.show();
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        QSignalSpy state(&check, &Check::signalStateChanged);
        // The rows build on one another: each click acts on the boxes left by the row before, and
        // the last one takes Min away again from the full column.
        const struct
        {
            const char* box;
            int mask;
            Qt::CheckState all;
        } clicks[] = {
            {"Check_Min", kMin, Qt::PartiallyChecked},
            {"Check_Avg", kMin | kAvg, Qt::PartiallyChecked},
            {"Check_Max", kMin | kAvg | kMax, Qt::PartiallyChecked},
            {"Check_Inst", kAggregates, Qt::Checked},
            {"Check_Min", kAvg | kMax | kInst, Qt::PartiallyChecked},
        };
        for (const auto& click : clicks) {
            QTest::mouseClick(box(check, click.box), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            QCOMPARE(state.count(), 1);
            // takeFirst() also empties the spy, so the count of 1 above holds for each click
            // separately.
            QCOMPARE(state.takeFirst().at(0).toInt(), click.mask);
            QCOMPARE(allBox(check)->checkState(), click.all);
        }
        // This is the mask the last click left behind, so nothing changes and nothing is reported.
        check.setCheckedMask(kAvg | kMax | kInst);
        QCOMPARE(state.count(), 0);
        check.setCheckedMask(kAvg);
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.takeFirst().at(0).toInt(), kAvg);
    }

    // A column that is not on screen (never shown, or on a hidden page) shows and reports the same
    // as one on screen: an owner storing on the signal stores the real choice.
    void sameChoiceWhenNotOnScreen_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("never shown") << QStringLiteral("never shown");
        QTest::newRow("hidden page") << QStringLiteral("hidden page");
        QTest::newRow("on screen") << QStringLiteral("on screen");
    }

    void sameChoiceWhenNotOnScreen()
    {
        QFETCH(QString, where);
        QWidget page;
        auto* check = new Vtl15CwgAggregationCheck(&page);
        // The hidden page is shown first and hidden afterwards, so its column has been through a
        // show, unlike the one that was never shown.
        if (where != QLatin1String("never shown")) {
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
        }
        if (where == QLatin1String("hidden page"))
            page.hide();
        QCOMPARE(check->isVisible(), where == QLatin1String("on screen"));
        QSignalSpy state(check, &Check::signalStateChanged);

        check->setCheckedMask(kMin | kMax);
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.takeFirst().at(0).toInt(), kMin | kMax);
        QCOMPARE(allBox(*check)->checkState(), Qt::PartiallyChecked);
        // The visible mask tells which boxes the owner wants shown, not what is on screen. Taking
        // it from isVisible() would make it empty for a column on a hidden page.
        QCOMPARE(check->visibleMask(), kEverything);

        check->setCheckedMask(kAggregates);
        QCOMPARE(state.takeFirst().at(0).toInt(), kAggregates);
        QCOMPARE(allBox(*check)->checkState(), Qt::Checked);

        // A click on "All" (by keyboard or mouse alike) clears the column.
        allBox(*check)->click();
        QCOMPARE(check->checkedMask(), 0);
        QCOMPARE(state.takeFirst().at(0).toInt(), 0);
        QCOMPARE(allBox(*check)->checkState(), Qt::Unchecked);
    }

    // Hidden boxes leave "All" and the report, but keep their checked state; changing the
    // visibility rewrites no choice.
    void visibleMask_data()
    {
        QTest::addColumn<int>("forced");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("all");
        QTest::addColumn<int>("reported");
        // Max and Inst are hidden, so the two checked boxes make up the whole visible column and
        // "All" is checked.
        QTest::newRow("hidden boxes unchecked")
            << 0 << (kMin | kAvg) << (kAll | kMin | kAvg) << int(Qt::Checked) << (kMin | kAvg);
        // Inst is checked but hidden: "All" sees three unchecked boxes, and 0 is reported while
        // the checked mask keeps Inst.
        QTest::newRow("hidden box checked")
            << 0 << kInst << (kAll | kMin | kAvg | kMax) << int(Qt::Unchecked) << 0;
        QTest::newRow("everything checked")
            << 0 << kAggregates << kEverything << int(Qt::Checked) << kAggregates;
        QTest::newRow("only the forced box checked")
            << kAvg << kAvg << kEverything << int(Qt::PartiallyChecked) << kAvg;
        // With no aggregate left to judge by, "All" still reads partially checked, as it did with
        // Min alone among the four.
        QTest::newRow("no aggregate shown") << 0 << kMin << kAll << int(Qt::PartiallyChecked) << 0;
    }

    void visibleMask()
    {
        QFETCH(int, forced);
        QFETCH(int, checked);
        QFETCH(int, visible);
        QFETCH(int, all);
        QFETCH(int, reported);
        Vtl15CwgAggregationCheck check;
        check.setForcedMask(forced);
        check.setCheckedMask(checked);
        QSignalSpy state(&check, &Check::signalStateChanged);

        check.setVisibleMask(visible);
        QCOMPARE(check.visibleMask(), visible);
        QCOMPARE(check.checkedMask(), checked);
        QCOMPARE(int(allBox(check)->checkState()), all);
        // A signal is due when hiding boxes changes the reported mask. Hiding the checked Inst
        // turns the report into 0 and gives one signal; hiding unchecked boxes leaves the report
        // as it was and gives none.
        QCOMPARE(state.count(), reported == checked ? 0 : 1);
        if (!state.isEmpty())
            QCOMPARE(state.first().at(0).toInt(), reported);

        // Showing a parent also shows children that were not hidden explicitly, so the visible
        // mask is checked again after the column has appeared.
        check.show();
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        QCOMPARE(check.visibleMask(), visible);
        QCOMPARE(check.checkedMask(), checked);
    }

    void enabledAndForcedMasks_data()
    {
        QTest::addColumn<int>("forced");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("forcedMask");
        QTest::addColumn<int>("enabledAfterForcing");
        QTest::addColumn<int>("enabledMask");
        QTest::newRow("All is never forced")
            << kAll << kEverything << 0 << kEverything << kEverything;
        // 32 and 64 belong to no box and must not come back from forcedMask().
        QTest::newRow("foreign bits dropped") << (kAvg | 32 | 64) << kEverything << kAvg
                                              << (kEverything & ~kAvg) << (kEverything & ~kAvg);
        // "All" follows the mask like the other boxes: its bit is absent here, so it ends up
        // disabled although three aggregates are available.
        QTest::newRow("three of four available")
            << 0 << (kMin | kAvg | kMax) << 0 << kEverything << (kMin | kAvg | kMax);
        // Inst is in both masks and being forced wins, so it is missing from the enabled mask:
        // All, Min and Inst requested leave All and Min.
        QTest::newRow("forced and unavailable")
            << kInst << (kAll | kMin | kInst) << kInst << (kEverything & ~kInst) << (kAll | kMin);
    }

    void enabledAndForcedMasks()
    {
        QFETCH(int, forced);
        QFETCH(int, enabled);
        QFETCH(int, forcedMask);
        QFETCH(int, enabledAfterForcing);
        QFETCH(int, enabledMask);
        Vtl15CwgAggregationCheck check;
        // Everything is disabled first to show that setForcedMask() enables the boxes it does not
        // force. With Avg forced, the mask goes from 0 to everything but Avg.
        check.setEnabledMask(0);
        check.setForcedMask(forced);
        QCOMPARE(check.forcedMask(), forcedMask);
        QCOMPARE(check.enabledMask(), enabledAfterForcing);
        check.setEnabledMask(enabled);
        QCOMPARE(check.enabledMask(), enabledMask);
    }

    // load shows what the section offers, forces and stores; store writes the boxes back.
    void loadAndStore_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("forced");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("all");
        QTest::newRow("voltage, nothing forced")
            << false << 0 << kMin << kEverything << 0 << kMin << int(Qt::PartiallyChecked);
        // The section stores Min alone, but the forced Avg is shown checked as well. Its box is
        // disabled, so its bit is missing from the enabled mask.
        QTest::newRow("voltage, norm forces the average")
            << true << 0 << kMin << (kEverything & ~kAvg) << kAvg << (kMin | kAvg)
            << int(Qt::PartiallyChecked);
        // Min is stored but not available for this measure, so it is not shown as checked. "All"
        // is disabled too, with Inst as the one enabled box.
        QTest::newRow("energy, instantaneous only")
            << false << 12 << (kMin | kInst) << kInst << 0 << kInst << int(Qt::PartiallyChecked);
    }

    void loadAndStore()
    {
        QFETCH(bool, en50160);
        QFETCH(int, measure);
        QFETCH(int, stored);
        QFETCH(int, enabled);
        QFETCH(int, forced);
        QFETCH(int, checked);
        QFETCH(int, all);
        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        general.setEn50160(en50160);
        general.setFirmwareSupported(true);
        general.setAveragingTime(12);
        Vtl15CpsAggregate section(&general);
        // Pairs the section's source numbers with the box bits. The numbers do not follow the
        // order of the boxes: 129 is Max and 130 is Avg.
        const struct
        {
            int source;
            int check;
        } sources[] = {{128, kMin}, {130, kAvg}, {129, kMax}, {131, kInst}};
        for (const auto& row : sources)
            section.setStoredChecked(MeasureType(measure), row.source, (stored & row.check) != 0);

        Vtl15CwgAggregationCheck check;
        check.load(section, quint8(measure));
        QCOMPARE(check.enabledMask(), enabled);
        QCOMPARE(check.forcedMask(), forced);
        QCOMPARE(check.checkedMask(), checked);
        QCOMPARE(int(allBox(check)->checkState()), all);

        // The user takes everything free and stores it; forced and unavailable stay as they were.
        check.setCheckedMask(kAggregates);
        // The mask set above has checked the forced and unavailable boxes too, so the store has to
        // leave them out by itself.
        check.store(section, quint8(measure));
        for (const auto& row : sources) {
            // A free aggregate must now be stored as checked, and another one keeps its old value.
            // In the row with the norm, Avg is shown checked, yet it stays unstored because it was
            // not stored before.
            const bool free = (enabled & row.check) != 0;
            QCOMPARE(section.storedChecked(MeasureType(measure), row.source),
                     free || (stored & row.check) != 0);
        }
        check.setCheckedMask(0);
        // The opposite direction, with nothing checked. In the energy row the stored Min survives
        // this store because it is not free, while Inst is cleared.
        check.store(section, quint8(measure));
        for (const auto& row : sources) {
            const bool free = (enabled & row.check) != 0;
            QCOMPARE(section.storedChecked(MeasureType(measure), row.source),
                     !free && (stored & row.check) != 0);
        }
    }

    void languageChangeRestoresTexts()
    {
        Vtl15CwgAggregationCheck check;
        box(check, "Check_Max")->setText(QStringLiteral("changed"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the event may live on the stack and the text can be
        // compared right after it.
        QCoreApplication::sendEvent(&check, &change);
        QCOMPARE(box(check, "Check_Max")->text(), QStringLiteral("Maximum"));
    }

    void setInteractiveReachesEveryBox()
    {
        Vtl15CwgAggregationCheck check;
        check.setInteractive(false);
        for (Vtl15CwgCheckBox* checkBox : check.findChildren<Vtl15CwgCheckBox*>())
            QVERIFY(!checkBox->isInteractive());
        check.setSeparatorVisible(false);
        // The column has not been shown, so the answer has to reflect the setting and cannot come
        // from whether the line is on screen.
        QVERIFY(!check.isSeparatorVisible());
        check.setSeparatorVisible(true);
        QVERIFY(check.isSeparatorVisible());
    }

    // The two-aggregate variant: its own values and boxes, "All" only with both available, and
    // texts of its owner that survive language changes.
    void averageAndMaximum()
    {
        using AvgMax = Vtl15CwgAggregationCheckAvgMaxPrivate;
        Vtl15CwgAggregationCheckAvgMax check;
        const QStringList names{QStringLiteral("CheckAvgMax_All"),
                                QStringLiteral("CheckAvgMax_Avg"),
                                QStringLiteral("CheckAvgMax_Max")};
        const QStringList texts{QStringLiteral("All"), QStringLiteral("Average"),
                                QStringLiteral("Maximum")};
        for (int index = 0; index < names.size(); ++index)
            QCOMPARE(box(check, qPrintable(names.at(index)))->text(), texts.at(index));
        QCOMPARE(check.enabledMask(),
                 AvgMax::CheckAvgMax_All | AvgMax::CheckAvgMax_Avg | AvgMax::CheckAvgMax_Max);

        Vtl15CpsGeneral general;
        general.setAnalyzer(&m_analyzer);
        general.setAveragingTime(12);
        Vtl15CpsAggregate section(&general);
        // Only Max is stored, so after the load the checked mask has to be Max alone, with the
        // boxes of both aggregates enabled.
        section.setStoredChecked(MeasureType(33), 129, true);
        check.load(section, 33);
        QCOMPARE(check.enabledMask(), 13);
        QCOMPARE(check.checkedMask(), int(AvgMax::CheckAvgMax_Max));
        // With neither aggregate available "All" is disabled as well, and the Max shown for the
        // measure before must not linger.
        check.load(section, 12); // neither available
        QCOMPARE(check.enabledMask(), 0);
        QCOMPARE(check.checkedMask(), 0);

        check.setCheckedMask(AvgMax::CheckAvgMax_Avg);
        // The boxes are still disabled from loading measure 12, but the store is for measure 33,
        // where both are available. It must therefore go by the measure it is given: Avg is
        // written and the Max stored earlier is cleared.
        check.store(section, 33);
        QVERIFY(section.storedChecked(MeasureType(33), 130));
        QVERIFY(!section.storedChecked(MeasureType(33), 129));

        // Turned off first, so that the language change below does not put the default texts back
        // over those of the owner.
        check.setDefaultTextsEnabled(false);
        check.setCheckText(AvgMax::CheckAvgMax_Avg, QStringLiteral("Average (and 3s)"));
        check.setCheckText(AvgMax::CheckAvgMax_Max, QString());
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&check, &change);
        QCOMPARE(box(check, "CheckAvgMax_Avg")->text(), QStringLiteral("Average (and 3s)"));
        QCOMPARE(box(check, "CheckAvgMax_Max")->text(), QStringLiteral("???"));
        check.setDefaultTextsEnabled(true);
        // With the default texts enabled again, the same event brings back the translated
        // "Average" in place of the owner's text.
        QCoreApplication::sendEvent(&check, &change);
        QCOMPARE(box(check, "CheckAvgMax_Avg")->text(), QStringLiteral("Average"));
    }
};

VTL_TEST_MAIN(TstVtl15CwgAggregationCheck)
#include "tst_vtl15cwgaggregationcheck.moc"
