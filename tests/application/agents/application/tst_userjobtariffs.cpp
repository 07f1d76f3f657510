// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney
// The energy tariffs as the user sets them up in the program options: the data analysis page's
// tariff pages take a single-zone, a multi-zone and an annual tariff; the multi-zone zones that
// claim the same days show one message per conflicting pair and keep Save disabled until the
// last overlap is gone; an empty tariff name is refused with its message; Save keeps the
// tariffs, and the reopened options show them.
#include "UserJourney.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15CdfImport.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgBillingZone.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDayAndMonthFromTo.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgTariffEditWithName.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgWeeksDays.h"
#include "Vtl15CwiConfiguration.h"
#include "Vtl15CwsConfig.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;

namespace {

// Serves both as the index of the tariff entry among the tree's top-level items and as the page
// number that showTariffPage expects for it. The child constants below count from 0 under that
// entry, and their pages follow directly after its own.
constexpr int kTariffsRow = 4;
constexpr int kSingleZoneChild = 0;
constexpr int kMultiZoneChild = 1;
constexpr int kAnnualChild = 2;
// The three rates have at most four decimals because typePrice types exactly four. A fifth would
// be lost while typing, and the comparisons after Save would fail.
constexpr double kHourRate = 0.5125;
constexpr double kMorningRate = 0.4475;
constexpr double kOffPeakRate = 0.2939;

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

// Replaces the whole text by key presses, so the edit's own handling of typing and of Return runs,
// which a plain setText would bypass.
void typeText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty string sends no key and would leave the selected old text in place, so
    // clearing needs the Delete key.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The row is the widget that holds one rate; its spin box is found by the name "value", which the
// rows share, so the search has to start from the right row.
void typePrice(QWidget* row, double price)
{
    auto* box = row->findChild<QDoubleSpinBox*>(QStringLiteral("value"));
    box->setFocus();
    box->selectAll();
    // The number is written with the default locale's decimal sign, so 0.5125 is typed as "0,5125"
    // under a German locale. A fixed point could be rejected by a spin box that uses such a
    // locale.
    QTest::keyClicks(box, QLocale().toString(price, 'f', 4));
    QTest::keyClick(box, Qt::Key_Return);
}

// The zone's part of the year, the last day first so that no step puts it before the first.
void setZoneDates(Vtl15CwgBillingZone* zone, int fromMonth, int toMonth)
{
    auto* range = zone->findChild<Vtl15CwgDayAndMonthFromTo*>(QStringLiteral("dayAndMonthFromTo"));
    const int year = range->year();
    // Moving a zone from March-May to June-August shows the need: with the end still at 31 May, a
    // start of 1 June would lie after it. With the end at 31 December first, any start month fits,
    // and the end is then drawn back to 31 August.
    range->toEdit()->setDate(QDate(year, 12, 31));
    range->fromEdit()->setDate(QDate(year, fromMonth, 1));
    // Goes to the first of the next month and one day back, which gives the last day whatever the
    // month's length: 5 gives 1 June, then 31 May; 12 gives 1 January of the next year, then 31
    // December of this one.
    range->toEdit()->setDate(QDate(year, toMonth, 1).addMonths(1).addDays(-1));
}

void tickAllDays(Vtl15CwgBillingZone* zone)
{
    auto* days = zone->findChild<Vtl15CwgWeeksDays*>(QStringLiteral("weeksDays"));
    for (int position = 0; position < 7; ++position) {
        // A click toggles the box, so a day that is already ticked must be skipped or it would be
        // cleared.
        if (!days->dayBox(position)->isChecked())
            days->dayBox(position)->click();
    }
}

} // namespace

class TstUserJobTariffs : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobTariffs(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;

    Vtl15CwsMain* window() { return ui()->mainWindow(); }

    // The program options from the main window on their data analysis page; null when they did
    // not open.
    Vtl15CdfImport* openDataAnalysisOptions()
    {
        window()->action(QStringLiteral("actionConfiguration"))->trigger();
        Vtl15CwsConfig* screen = nullptr;
        if (!QTest::qWaitFor(
                [&screen] {
                    // The screen is looked up again at each poll, as it may not exist right after
                    // the action. It is captured by reference so that the pointer found here is
                    // still there after the wait.
                    screen = qobject_cast<Vtl15CwsConfig*>(ui()->existingScreen(ScreenType_Config));
                    return screen && screen->isVisible();
                },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        screen->configuration()->findChild<QAction*>(QStringLiteral("actionTB5"))->trigger();
        Vtl15CdfImport* page = screen->configuration()->importPage();
        // Callers search the page for its tree by name straight away, so the wait asks for the
        // child objects as well as for visibility.
        return QTest::qWaitFor([page] { return page->hasChildObjects() && page->isVisible(); },
                               VtlTest::kWaitTimeoutMs)
            ? page
            : nullptr;
    }

    // Clicks the tree's tariff entry (child -1) or one of its children.
    static bool showTariffPage(Vtl15CdfImport* page, int child)
    {
        auto* tree = page->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        QTreeWidgetItem* item = tree->topLevelItem(kTariffsRow);
        // An item under a collapsed parent has no valid rectangle, so without this the wait below
        // would time out for a child entry.
        item->setExpanded(true);
        if (child >= 0)
            item = item->child(child);
        tree->scrollToItem(item);
        // Laid out: the entry lies inside the tree's viewport.
        if (!QTest::qWaitFor(
                [tree, item] {
                    const QRect rect = tree->visualItemRect(item);
                    return rect.isValid() && tree->viewport()->rect().contains(rect.center());
                },
                VtlTest::kWaitTimeoutMs)) {
            // The caller's QVERIFY only reports a false result; the two rectangles tell an entry
            // that was not laid out from one that is scrolled out of view.
            qWarning() << "tree entry not shown" << tree->visualItemRect(item)
                       << tree->viewport()->rect();
            return false;
        }
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the tree widget itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
        // The pages are numbered as the expanded tree reads: the tariff entry is 4, its children
        // 0, 1 and 2 are 5, 6 and 7.
        const int wanted = child < 0 ? kTariffsRow : kTariffsRow + 1 + child;
        return QTest::qWaitFor([page, wanted] { return page->currentStackPage() == wanted; },
                               VtlTest::kWaitTimeoutMs);
    }

    // Needs the options screen to be open. The button is looked up at each call and not kept,
    // because the screen is closed and opened again during the test.
    static QToolButton* saveButton()
    {
        return ui()->configScreen()->configuration()->findChild<QToolButton*>(
            QStringLiteral("toolButton_save"));
    }

private slots:
    // One slot holds the whole journey because each part builds on the last: the Save button
    // depends on the zones set before, and the reopened pages on what was saved.
    void setUpSaveAndReopenTheTariffs()
    {
        // Declared before the options open, so that it is in place for every message up to the end
        // of the slot.
        VtlTest::MessageAnswers messages;
        Vtl15CdfImport* options = openDataAnalysisOptions();
        QVERIFY(options);

        // Single-zone: a price and a name; an emptied name is refused with its message.
        QVERIFY(showTariffPage(options, kSingleZoneChild));
        Vtl15CdfEnergyCostCalculatorSingleZone* single = options->singleZonePage();
        auto* singleName = single->findChild<QLineEdit*>(QStringLiteral("tariffSymbol"));
        typePrice(single->findChild<QWidget*>(QStringLiteral("rateHourRate")), kHourRate);
        typeText(singleName, QStringLiteral("S-11"));
        typeText(singleName, QString());
        // The list holds exactly one entry, so neither the price nor the first name caused a
        // message, and the empty name caused just one.
        QCOMPARE(messages.asked(), QList<int>{Message_EmptyTariffName});
        QCOMPARE(singleName->text(), QStringLiteral("S-11"));
        VtlTest::screenshot(QStringLiteral("tariffs-single-zone"));

        // Multi-zone: three zones over the same days conflict pair by pair.
        QVERIFY(showTariffPage(options, kMultiZoneChild));
        Vtl15CdfEnergyCostCalculatorMultiZone* multi = options->multiZonePage();
        Vtl15CwgTariffEditWithName* multiEditor = multi->tariffEditor();
        auto* count = multiEditor->findChild<Vtl15CwgComboBox*>(QStringLiteral("tariffCountValue"));
        count->setFocus();
        // The number of key presses depends on the zone count the page starts with; with three or
        // more zones no key is sent.
        while (multiEditor->zoneCount() < 3)
            QTest::keyClick(count, Qt::Key_Down);
        typeText(multiEditor->findChild<QLineEdit*>(QStringLiteral("tariffSymbol")),
                 QStringLiteral("M-12"));
        typePrice(multiEditor->findChild<QWidget*>(QStringLiteral("rateMorning")), kMorningRate);
        const QList<Settings::ZoneType> zones = Settings::multiZoneTypes();
        for (Settings::ZoneType type : zones) {
            // isHidden tells whether the zone itself was hidden, independently of whether its
            // parents are on screen.
            QVERIFY(!multi->billingZone(type)->isHidden());
            setZoneDates(multi->billingZone(type), 3, 5);
            tickAllDays(multi->billingZone(type));
        }
        // Three zones that all cover March to May on all seven days give three pairs. The texts
        // are compared by position, so the order is checked too: I,II, then II,III, then I,III.
        QStringList shown = multi->shownConflicts();
        QCOMPARE(shown.size(), 3);
        const QStringList pairs{QStringLiteral("I,II"), QStringLiteral("II,III"),
                                QStringLiteral("I,III")};
        for (int i = 0; i < pairs.size(); ++i)
            QVERIFY2(shown.at(i).contains(QStringLiteral("zones %1 period").arg(pairs.at(i))),
                     qPrintable(shown.at(i)));
        QVERIFY(!saveButton()->isEnabled());
        VtlTest::screenshot(QStringLiteral("tariffs-multi-zone-conflicts"));

        // Zone II moves to the summer: only zones I and III still share days.
        setZoneDates(multi->billingZone(Settings::ZoneType_Multi2), 6, 8);
        shown = multi->shownConflicts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QStringLiteral("zones I,III period")),
                 qPrintable(shown.first()));
        // One remaining conflict is enough to keep Save disabled.
        QVERIFY(!saveButton()->isEnabled());
        // The zones now cover months 3-5, 6-8 and 9-12, so no pair shares a day although every
        // weekday is still ticked in each.
        setZoneDates(multi->billingZone(Settings::ZoneType_Multi3), 9, 12);
        QVERIFY(multi->shownConflicts().isEmpty());
        QVERIFY(saveButton()->isEnabled());

        // Annual: a name, an off-peak price and no evening peak in March.
        QVERIFY(showTariffPage(options, kAnnualChild));
        Vtl15CdfEnergyCostCalculatorAnnual* annual = options->annualPage();
        typeText(annual->tariffEditor()->findChild<QLineEdit*>(QStringLiteral("tariffSymbol")),
                 QStringLiteral("A-22"));
        typePrice(annual->tariffEditor()->findChild<QWidget*>(QStringLiteral("rateOffPeak")),
                  kOffPeakRate);
        Vtl15CwgOneMonthBillingZone* march = annual->billingZone(Settings::ZoneType_Month3);
        auto* marchEvening =
            march->findChild<Vtl15CwgTimeFromTo*>(QStringLiteral("timeFromToEvening"));
        // The starting state is remembered because the click below toggles the box: the expected
        // result is the opposite of this value, not a fixed one. April is not touched and shows
        // that the edit stays within its month.
        const bool marchEveningWas = marchEvening->isRangeEnabled();
        const bool aprilEveningWas =
            annual->billingZone(Settings::ZoneType_Month4)->isEveningActive();
        marchEvening->findChild<QCheckBox*>(QStringLiteral("topEvening"))->click();
        VtlTest::screenshot(QStringLiteral("tariffs-annual"));

        // Before Save the program's tariffs are untouched.
        const Vtl15CpcTariffs& live =
            Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
        // live is a reference into the program's configuration, so the same name reads the old
        // values here and the saved ones after the click.
        QVERIFY(live.singleZone().name() != QStringLiteral("S-11"));
        QVERIFY(saveButton()->isEnabled());
        saveButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_Config), VtlTest::kWaitTimeoutMs);
        QCOMPARE(live.singleZone().name(), QStringLiteral("S-11"));
        QCOMPARE(live.singleZone().rate(Settings::TariffRateType_AllDay), kHourRate);
        QCOMPARE(live.multiZone().name(), QStringLiteral("M-12"));
        QCOMPARE(live.multiZone().visibleBillingZoneCount(), 3);
        // The saved tariff's own check must agree with the page, which showed no conflicts before
        // Save.
        QVERIFY(live.multiZone().warnings().isEmpty());
        QCOMPARE(live.annual().name(), QStringLiteral("A-22"));
        QCOMPARE(live.annual().billingZone(Settings::ZoneType_Month3).isEnabled(),
                 !marchEveningWas);
        QCOMPARE(live.annual().billingZone(Settings::ZoneType_Month4).isEnabled(), aprilEveningWas);

        // Reopened, the pages show what was saved.
        options = openDataAnalysisOptions();
        // The pointers taken before Save belong to the screen that was closed, so options, multi
        // and annual are each fetched again before use.
        QVERIFY(options);
        QVERIFY(showTariffPage(options, kSingleZoneChild));
        QCOMPARE(options->singleZonePage()
                     ->findChild<QLineEdit*>(QStringLiteral("tariffSymbol"))
                     ->text(),
                 QStringLiteral("S-11"));
        QCOMPARE(options->singleZonePage()
                     ->findChild<QWidget*>(QStringLiteral("rateHourRate"))
                     ->findChild<QDoubleSpinBox*>(QStringLiteral("value"))
                     ->value(),
                 kHourRate);
        QVERIFY(showTariffPage(options, kMultiZoneChild));
        multi = options->multiZonePage();
        QCOMPARE(multi->tariffEditor()->tariffSymbol(), QStringLiteral("M-12"));
        QCOMPARE(multi->tariffEditor()->zoneCount(), 3);
        QCOMPARE(multi->tariffEditor()->rateValue(Settings::TariffRateType_Morning), kMorningRate);
        // One end of each moved zone is enough to tell it from its first range: zone II would
        // start in month 3 and zone III would end in month 5 if the later moves had not been
        // saved.
        QCOMPARE(multi->billingZone(Settings::ZoneType_Multi2)->dateFrom().month(), 6);
        QCOMPARE(multi->billingZone(Settings::ZoneType_Multi3)->dateTo().month(), 12);
        QVERIFY(multi->shownConflicts().isEmpty());
        QVERIFY(showTariffPage(options, kAnnualChild));
        annual = options->annualPage();
        QCOMPARE(annual->tariffEditor()->tariffSymbol(), QStringLiteral("A-22"));
        QCOMPARE(annual->tariffEditor()->rateValue(Settings::TariffRateType_OffPeak), kOffPeakRate);
        QCOMPARE(annual->billingZone(Settings::ZoneType_Month3)->isEveningActive(),
                 !marchEveningWas);
        VtlTest::screenshot(QStringLiteral("tariffs-reopened"));
        // Nothing was edited since reopening, so the screen is closed without Save, and the wait
        // makes sure it is gone before the slot ends.
        ui()->closeConfigScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->isScreenOpen(ScreenType_Config), VtlTest::kWaitTimeoutMs);
    }
};

VTL_JOURNEY_MAIN(TstUserJobTariffs)
#include "tst_userjobtariffs.moc"
