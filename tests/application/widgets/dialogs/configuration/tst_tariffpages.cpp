// ctest-labels: gui
// The tariff pages of the data analysis options over a working copy of the tariffs, refreshed on
// every change as their host page does: the rates and currency page, the single-zone page with
// its refused empty name, the multi-zone page's zone count and conflicts (saving refused while
// they last) and the annual page's months.
#include "EditedConfigurationSource.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdfEnergyCostCalculator.h"
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcTariffs.h"
#include "Vtl15CwgBillingZone.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgOneMonthBillingZone.h"
#include "Vtl15CwgRateDataVertical.h"
#include "Vtl15CwgTariffEditWithName.h"
#include "Vtl15CwgTimeFromTo.h"
#include "Vtl15CwgWeeksDays.h"
#include "Vtl15CwgrClock.h"
#include "VtlTest.h"

#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <functional>
#include <memory>

using namespace Vtl15;
using Settings = Vtl15CetfTariffsSettings;
using Days = QSet<Qt::DayOfWeek>;

namespace {

// Zones that use this set share the whole week, so whether two of them conflict depends on their
// dates alone.
const Days kAllDays{Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                    Qt::Friday, Qt::Saturday, Qt::Sunday};

// The open configuration window as the pages find it: the test's working tariffs, or none.
class TariffSource final : public EditedConfigurationSource
{
public:
    // Only tariffs can be reached through this source; the two configurations are answered with
    // null throughout.
    Vtl15Cpc* editedConfiguration() override { return nullptr; }
    Vtl15CpaConfiguration* editedPresentationConfiguration() override { return nullptr; }
    Vtl15CpcTariffs* editedTariffs() override { return tariffs; }
    // Borrowed, not owned: init() aims it at the tariffs of the current test and cleanup() clears
    // it again. Null stands for a configuration window that is not open.
    Vtl15CpcTariffs* tariffs = nullptr;
};

// A zone as the multi-zone tests set it up: dates in 2023, days, morning 08-11, evening off.
struct ZoneSetup
{
    QDate from;
    QDate to;
    Days days;
};
using ZoneSetups = QList<ZoneSetup>;

// The morning is given by its start and lasts three hours, so a start of 12:00 gives 12:00 to
// 15:00. The evening hours and the evening switch are not written here; they stay as the zone had
// them. The dates passed in must lie in 2023 to match the year set first.
void setZone(Vtl15CpcBillingZone& zone, const ZoneSetup& setup, const QTime& morningStart)
{
    zone.setYear(2023);
    zone.setDates(setup.from, setup.to);
    zone.setDays(setup.days);
    zone.setTime(Settings::TimeType_FromMorning, morningStart);
    zone.setTime(Settings::TimeType_ToMorning, morningStart.addSecs(3 * 3600));
}

// Works through key events because the pages store on a finished edit: Return makes a line edit
// emit editingFinished, which a plain setText() would not do. The old text is selected first, so
// the typed text replaces it instead of being added to it.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty string would send no key at all and leave the selected old text standing, so
    // the selection is removed with Delete.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Each rate row names its spin box "value", so the caller passes the row and not the box. The
// price counts as entered with the final Return.
void typePrice(QWidget* row, double price)
{
    auto* box = row->findChild<QDoubleSpinBox*>("value");
    box->setFocus();
    box->selectAll();
    // Formatted with the default locale so that the decimal separator is one the box can read, and
    // always with four decimals: 0.41 is typed as "0.4100".
    QTest::keyClicks(box, QLocale().toString(price, 'f', 4));
    QTest::keyClick(box, Qt::Key_Return);
}

// Answers every text with a marked copy, as a catalogue of another language would.
class MarkingTranslator final : public QTranslator
{
public:
    // The context is ignored, so texts of every class come back marked: "January" becomes
    // "<January>". A text that reaches the screen without the brackets was not translated again.
    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("<%1>").arg(QLatin1String(sourceText));
    }
    // A translator that has loaded no catalogue counts as empty, and Qt sends no language change
    // event when an empty one is installed. Without this override the pages would never be told to
    // rewrite their texts.
    bool isEmpty() const override { return false; }
};

} // namespace

// The data tables carry the list inside a QVariant, which needs the type declared. The macro has
// to stand at global scope, outside the unnamed namespace, and before the first addColumn or
// QFETCH that uses it.
Q_DECLARE_METATYPE(ZoneSetups)

class TstTariffPages : public QObject
{
    Q_OBJECT

    TariffSource m_source;
    // Owned by the fixture and replaced in init(), so no test sees the edits of an earlier one.
    // Pages are locals of the test functions and are gone before the replacement.
    std::unique_ptr<Vtl15CpcTariffs> m_tariffs;
    QList<std::function<void()>> m_refreshers;

    // Every change of the working tariffs refreshes the page, as the host page does.
    template <typename Page>
    std::unique_ptr<Page> makePage()
    {
        auto page = std::make_unique<Page>();
        // The plain pointer serves the lambda and is also the context object of the connections.
        // Qt drops those connections when the page is destroyed, so a later change of the tariffs
        // cannot call into a deleted page.
        Page* raw = page.get();
        auto refresh = [raw] { raw->refresh(); };
        // The set of tariffs and each of its three tariffs have a change signal of their own, so
        // all four are connected to the same refresh.
        connect(m_tariffs.get(), &Vtl15CpcTariffs::signalDataChanged, raw, refresh);
        for (int type = 0; type < 3; ++type)
            connect(&m_tariffs->tariff(type), &Vtl15IpcTariff::signalDataChanged, raw, refresh);
        // Shown before it is handed out because the tests give its fields focus and send them
        // keys. No refresh is made here; a test that needs one after attaching a signal spy calls
        // it itself.
        page->show();
        return page;
    }

private slots:
    // The source is installed once for the whole class, and the single tests switch only the
    // tariffs pointer inside it. It is taken out at the end because it is a member of the test
    // object and goes away with it.
    void initTestCase() { EditedConfigurationSource::setInstalled(&m_source); }
    void cleanupTestCase() { EditedConfigurationSource::setInstalled(nullptr); }

    // Qt Test calls this before each data row, not just before each function, so every row starts
    // from the same names, rates and zones.
    void init()
    {
        // The currency is looked up by the country of the default locale, so this locale and the
        // entry made for the United Kingdom below belong together. With another country set, the
        // expected EUR would not be found.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_tariffs = std::make_unique<Vtl15CpcTariffs>();
        m_tariffs->setCurrencyFor(QLocale::UnitedKingdom, QStringLiteral("EUR"));
        m_tariffs->singleZone().setName(QStringLiteral("C11"));
        m_tariffs->singleZone().setRate(Settings::TariffRateType_AllDay, 0.3668);
        Vtl15CpcTariffMultiZone& multi = m_tariffs->multiZone();
        multi.setName(QStringLiteral("C12a"));
        // The three zones follow each other without gap or overlap (January to March, April to
        // September, October to December) but share their weekdays and hours. Moving one date is
        // therefore enough to create a conflict.
        setZone(multi.billingZone(Settings::ZoneType_Multi1),
                {QDate(2023, 1, 1), QDate(2023, 3, 31), kAllDays}, QTime(8, 0));
        setZone(multi.billingZone(Settings::ZoneType_Multi2),
                {QDate(2023, 4, 1), QDate(2023, 9, 30), kAllDays}, QTime(8, 0));
        setZone(multi.billingZone(Settings::ZoneType_Multi3),
                {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}, QTime(8, 0));
        m_tariffs->annual().setName(QStringLiteral("C22a"));
        // Pages find the working copy through this pointer, so it must lead to the new object
        // before a test makes its first page.
        m_source.tariffs = m_tariffs.get();
    }

    // The pointer is cleared while the tariffs still exist; the object itself stays until the next
    // init() replaces it. The default locale is process-wide state and has to be put back as well.
    void cleanup()
    {
        m_source.tariffs = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    // Follows values in both directions: stored rates appear in the rows, typed ones arrive in the
    // tariffs, and the refresh after that carries a change to rows nobody touched. The panels
    // repeat the same child names, so a lookup goes through tariff_1, tariff_2 or tariff_3 first.
    void ratesPageShowsAndStoresEveryTariffsRates()
    {
        auto page = makePage<Vtl15CdfEnergyCostCalculator>();
        QSignalSpy currency(page.get(), &Vtl15CdfEnergyCostCalculator::signalCurrencyChanged);
        // Anything announced while the page was being built came before the spy was attached, so a
        // refresh is asked for here. It must announce the currency exactly once.
        page->refresh();
        QCOMPARE(currency.count(), 1);
        // Taking the entry out leaves the spy empty, so the later check for a non-empty spy can be
        // met only by announcements made after this point.
        QCOMPARE(currency.takeFirst().at(0).toString(), QStringLiteral("EUR"));
        auto* single = page->findChild<QWidget*>("tariff_1");
        QCOMPARE(single->findChild<QGroupBox*>("groupBox")->title(), QStringLiteral("C11"));
        QCOMPARE(single->findChild<QDoubleSpinBox*>("value")->value(), 0.3668);
        QCOMPARE(single->findChild<QLabel*>("name")->text(), QStringLiteral("Hour rate"));

        typePrice(page->findChild<QWidget*>("tariff_3")->findChild<QWidget*>("rateOffPeak"),
                  0.2939);
        QCOMPARE(m_tariffs->annual().rate(Settings::TariffRateType_OffPeak), 0.2939);
        auto* symbol = page->findChild<QLineEdit*>("currencySymbol");
        QCOMPARE(symbol->maxLength(), 4);
        symbol->setFocus();
        symbol->selectAll();
        QTest::keyClicks(symbol, QStringLiteral("GBP"));
        // Typing alone stores nothing: the letters are in the field, but the tariffs keep EUR
        // until Return finishes the edit.
        QCOMPARE(m_tariffs->currency(), QStringLiteral("EUR"));
        QTest::keyClick(symbol, Qt::Key_Return);
        QCOMPARE(m_tariffs->currency(), QStringLiteral("GBP"));
        // The working copy's change refreshed the page, which announced the new currency.
        QVERIFY(!currency.isEmpty());
        QCOMPARE(currency.last().at(0).toString(), QStringLiteral("GBP"));
        // The multi-zone panel was not edited, so its label can show GBP only because the page was
        // refreshed from the tariffs.
        QCOMPARE(page->findChild<QWidget*>("tariff_2")->findChild<QLabel*>("currency")->text(),
                 QStringLiteral("GBP"));
    }

    // The calculator tables listen to the program's own tariffs: the currency being edited is
    // announced there at once, while the program's tariffs keep theirs until the options are
    // saved.
    void theEditedCurrencyIsAnnouncedToTheProgramsTariffs()
    {
        // This is the program's own object and not the working copy in m_tariffs, so the test only
        // reads it and listens to it.
        Vtl15CpcTariffs& live =
            Vtl15CagPresenterConfiguration::instance()->configuration()->tariffs();
        // Read before the edit, because the value depends on the program's configuration and is
        // not set by this test.
        const QString liveCurrency = live.currency();
        auto page = makePage<Vtl15CdfEnergyCostCalculator>();
        // Attached after the page is made, so that announcements from building the page are not
        // taken for the result of the typing.
        QSignalSpy announced(&live, &Vtl15CpcTariffs::signalCurrencyChanged);
        typeInto(page->findChild<QLineEdit*>("currencySymbol"), QStringLiteral("GBP"));
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().at(0).toString(), QStringLiteral("GBP"));
        // The signal was sent in the name of the program's tariffs, yet their stored value must be
        // the one read at the start.
        QCOMPARE(live.currency(), liveCurrency);
    }

    // A language whose country has no entry in the currency table shows no currency and keeps
    // none that is typed.
    void aCountryWithoutACurrencyKeepsNone()
    {
        // init() made an entry for the United Kingdom only, so under a French locale the same
        // tariffs answer with an empty currency. The locale is changed before the page is made, so
        // the page meets this state from its first load.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        auto page = makePage<Vtl15CdfEnergyCostCalculator>();
        auto* symbol = page->findChild<QLineEdit*>("currencySymbol");
        QVERIFY(symbol->text().isEmpty());
        typeInto(symbol, QStringLiteral("EUR"));
        // The finished edit is dropped on both sides: nothing is stored for the country, and the
        // field goes back to empty instead of keeping the typed letters.
        QVERIFY(m_tariffs->currency().isEmpty());
        QVERIFY(symbol->text().isEmpty());
        // The currency follows the default locale at the moment of the call, so switching back is
        // enough for the same object to answer EUR again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(m_tariffs->currency(), QStringLiteral("EUR"));
    }

    void pagesWithoutWorkingTariffsChangeNothing()
    {
        // With the pointer null the source answers as if no configuration window were open. The
        // pages are made directly here, as makePage() would only connect them to tariffs they
        // cannot see.
        m_source.tariffs = nullptr;
        auto rates = std::make_unique<Vtl15CdfEnergyCostCalculator>();
        // Each call allows for one message, and Qt Test fails the function if an announced message
        // does not arrive. Building the single-zone page must therefore give this warning twice,
        // and both calls have to come before it.
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        auto single = std::make_unique<Vtl15CdfEnergyCostCalculatorSingleZone>();
        QVERIFY(rates->findChild<QLineEdit*>("currencySymbol")->text().isEmpty());
        QVERIFY(single->findChild<QLineEdit*>("tariffSymbol")->text().isEmpty());
    }

    void singleZoneStoresTheRateBeforeRefusingAnEmptyName()
    {
        auto page = makePage<Vtl15CdfEnergyCostCalculatorSingleZone>();
        auto* name = page->findChild<QLineEdit*>("tariffSymbol");
        QCOMPARE(name->text(), QStringLiteral("C11"));
        QCOMPARE(name->maxLength(), 12);
        // Listens to the tariff and not to the page, because it is the tariff that reports a
        // refused change.
        QSignalSpy refused(&m_tariffs->singleZone(), &Vtl15IpcTariff::signalFailDataChanged);
        typePrice(page->findChild<QWidget*>("rateHourRate"), 0.41);
        QCOMPARE(m_tariffs->singleZone().rate(Settings::TariffRateType_AllDay), 0.41);
        // Delete and Return finish the edit with an empty name. One failure signal is expected,
        // the stored name stands, and the page writes it back into the field.
        typeInto(name, QString());
        QCOMPARE(refused.count(), 1);
        QCOMPARE(m_tariffs->singleZone().name(), QStringLiteral("C11"));
        QCOMPARE(name->text(), QStringLiteral("C11"));
        // The single-zone price applies around the clock, so the dial shows one undivided day.
        QVERIFY(page->findChild<Vtl15CwgrClock*>("clock")->isWholeDay());
    }

    // One finished edit that empties the name and changes a price: the name is refused with its
    // failure signal and shown again, the price is kept, whatever order the page stores them in.
    void anEmptyNameDoesNotLoseThePriceOfTheSameEdit_data()
    {
        // "type" selects both the page and the tariff behind it, "row" is the object name of a
        // price row on that page, and "rate" is the rate that row must store. The enumerators
        // travel as plain int and are cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("rate");
        QTest::newRow("single-zone") << int(Settings::TariffType_SingleZone) << "rateHourRate"
                                     << int(Settings::TariffRateType_AllDay);
        QTest::newRow("multi-zone") << int(Settings::TariffType_MultiZone) << "rateEvening"
                                    << int(Settings::TariffRateType_Evening);
        QTest::newRow("annual") << int(Settings::TariffType_Annual) << "rateOffPeak"
                                << int(Settings::TariffRateType_OffPeak);
    }
    void anEmptyNameDoesNotLoseThePriceOfTheSameEdit()
    {
        QFETCH(int, type);
        QFETCH(QString, row);
        QFETCH(int, rate);
        // The base type can hold any of the three pages. Their fields are looked up by object
        // name, so the rest of the test needs no page class.
        std::unique_ptr<QWidget> page;
        if (type == Settings::TariffType_SingleZone)
            page = makePage<Vtl15CdfEnergyCostCalculatorSingleZone>();
        else if (type == Settings::TariffType_MultiZone)
            page = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        else
            page = makePage<Vtl15CdfEnergyCostCalculatorAnnual>();
        Vtl15IpcTariff& tariff = m_tariffs->tariff(type);
        const QString name = tariff.name();
        const auto rateType = static_cast<Settings::TariffRateType>(rate);
        // Derived from the stored rate so that it differs from it whatever the tariff starts with:
        // 0.3668 becomes 0.3791. Rounding to four decimals removes the digits a binary sum may
        // add.
        const double price = std::round((tariff.rate(rateType) + 0.0123) * 1e4) / 1e4;
        auto* box = page->findChild<QWidget*>(row)->findChild<QDoubleSpinBox*>("value");
        {
            // With the box's signals blocked the page does not hear of the new price; it just sits
            // in the box. The finished name edit is then the one event on which the page has to
            // store both values. Without the blocker the price could be stored earlier and the
            // test would show nothing.
            const QSignalBlocker quiet(box);
            box->setValue(price);
        }
        QSignalSpy refused(&tariff, &Vtl15IpcTariff::signalFailDataChanged);
        auto* nameEdit = page->findChild<QLineEdit*>("tariffSymbol");
        typeInto(nameEdit, QString());
        QCOMPARE(refused.count(), 1);
        QCOMPARE(tariff.name(), name);
        QCOMPARE(nameEdit->text(), name);
        // Both the tariff and the box must hold the new price. A page that rewrote its fields from
        // the tariff on the refused name, before storing the price, would bring the old value
        // back.
        QCOMPARE(tariff.rate(rateType), price);
        QCOMPARE(box->value(), price);
    }

    // Each row describes three zones, even when fewer are in use, because the test writes one
    // setup to each zone type. "pairs" lists the expected conflicts in the order in which the page
    // shows them.
    void multiZoneConflicts_data()
    {
        QTest::addColumn<int>("zoneCount");
        QTest::addColumn<ZoneSetups>("zones");
        QTest::addColumn<QStringList>("pairs");
        const ZoneSetup spring{QDate(2023, 3, 1), QDate(2023, 5, 31), kAllDays};
        // The three zones are identical, so with more of them in use they would all collide; with
        // a count of one there is no pair to compare.
        QTest::newRow("one zone in use never conflicts")
            << 1 << ZoneSetups{spring, spring, spring} << QStringList();
        // The dates are the same from the first to the last day, but Monday and Tuesday never meet
        // Saturday and Sunday. A conflict needs a shared date and a shared weekday.
        QTest::newRow("same dates, disjoint weekdays")
            << 2
            << ZoneSetups{{spring.from, spring.to, {Qt::Monday, Qt::Tuesday}},
                          {spring.from, spring.to, {Qt::Saturday, Qt::Sunday}},
                          {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}}
            << QStringList();
        QTest::newRow("same weekday conflicts whatever the hours")
            << 2
            << ZoneSetups{{spring.from, spring.to, {Qt::Monday}},
                          {spring.from, spring.to, {Qt::Monday, Qt::Sunday}},
                          {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}}
            << QStringList{QStringLiteral("I,II")};
        // The first and the last date of a zone belong to it; the next day does not.
        QTest::newRow("a shared last day conflicts")
            << 2
            << ZoneSetups{{QDate(2023, 1, 1), QDate(2023, 3, 31), kAllDays},
                          {QDate(2023, 3, 31), QDate(2023, 9, 30), kAllDays},
                          {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}}
            << QStringList{QStringLiteral("I,II")};
        QTest::newRow("adjacent zones do not conflict")
            << 3
            << ZoneSetups{{QDate(2023, 1, 1), QDate(2023, 3, 31), kAllDays},
                          {QDate(2023, 4, 1), QDate(2023, 9, 30), kAllDays},
                          {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}}
            << QStringList();
        QTest::newRow("a zone not in use does not conflict")
            << 2 << ZoneSetups{spring, {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}, spring}
            << QStringList();
        // Zone II overlaps both neighbours, I and III do not meet: the third row stays hidden.
        QTest::newRow("two of three pairs conflict")
            << 3
            << ZoneSetups{{QDate(2023, 1, 1), QDate(2023, 3, 31), kAllDays},
                          {QDate(2023, 3, 1), QDate(2023, 10, 31), kAllDays},
                          {QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays}}
            << QStringList{QStringLiteral("I,II"), QStringLiteral("II,III")};
        // The order matters, because messages are compared by position: the two neighbouring pairs
        // come first and the outer pair I,III last.
        QTest::newRow("three overlapping zones")
            << 3 << ZoneSetups{spring, spring, spring}
            << QStringList{QStringLiteral("I,II"), QStringLiteral("II,III"),
                           QStringLiteral("I,III")};
    }
    void multiZoneConflicts()
    {
        QFETCH(int, zoneCount);
        QFETCH(ZoneSetups, zones);
        QFETCH(QStringList, pairs);
        Vtl15CpcTariffMultiZone& tariff = m_tariffs->multiZone();
        const QList<Settings::ZoneType> types = Settings::multiZoneTypes();
        // The mornings start at 08:00, 12:00 and 16:00 and last three hours each, so they never
        // overlap. A reported conflict must come from dates and weekdays.
        for (int i = 0; i < types.size(); ++i)
            setZone(tariff.billingZone(types.at(i)), zones.at(i), QTime(8 + 4 * i, 0));
        tariff.setVisibleBillingZoneCount(zoneCount);

        auto page = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        QSignalSpy accept(page.get(), &Vtl15CdfEnergyCostCalculatorMultiZone::signalEnableAccept);
        page->refresh();
        // The last signal counts, since it carries the state the page has settled on: saving is
        // allowed exactly when no pair is expected.
        QCOMPARE(accept.last().at(0).toBool(), pairs.isEmpty());
        const QStringList shown = page->shownConflicts();
        QCOMPARE(shown.size(), pairs.size());
        // The word after the pair is part of the search text on purpose of precision: "zones I,II"
        // alone would also be found in a message about "zones I,III".
        for (int i = 0; i < pairs.size(); ++i)
            QVERIFY2(shown.at(i).contains(QStringLiteral("zones %1 period").arg(pairs.at(i))),
                     qPrintable(shown.at(i)));
        QCOMPARE(page->findChild<QGroupBox*>("settingsConflicts")->isHidden(), pairs.isEmpty());
        // Each shown message has its warning picture beside it.
        for (int row = 0; row < 3; ++row) {
            // The name is spelled as the page's label has it. The lookup compares the exact
            // string, so a corrected spelling here would find no label.
            auto* icon = page->findChild<QLabel*>(QStringLiteral("worning_Icon_%1").arg(row + 1));
            QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
            // Without conflicts the whole group is hidden, so the state of the single icons is
            // compared only when there are messages. With two pairs, rows 0 and 1 show an icon and
            // row 2 does not.
            if (!pairs.isEmpty())
                QCOMPARE(icon->isHidden(), row >= pairs.size());
        }
        // Zones are shown from the first one on: with a count of two, the panels at index 0 and 1
        // are shown and the one at index 2 is hidden.
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(page->billingZone(types.at(i))->isHidden(), i >= zoneCount);
    }

    // The message names the first and last shared day and the shared weekdays in the order of
    // the locale's week.
    void conflictMessageNamesTheSharedDays_data()
    {
        // "message" is either the whole text, when it begins with "Caution", or just its ending.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<ZoneSetups>("zones");
        QTest::addColumn<QString>("message");
        // A QSet keeps no order, so the order of the days in the message cannot come from here; it
        // has to follow the first day of the locale's week.
        const Days sundayMonday{Qt::Monday, Qt::Sunday};
        const ZoneSetup year{QDate(2023, 1, 1), QDate(2023, 12, 31), sundayMonday};
        const ZoneSetup autumn{QDate(2023, 10, 1), QDate(2023, 12, 31), kAllDays};
        QTest::newRow("US week starts on Sunday")
            << QLocale(QLocale::English, QLocale::UnitedStates) << ZoneSetups{year, year, autumn}
            << "Caution! There has been conflict zones I,II period 01/01 to 12/31 the days of "
               "the week : Sunday, Monday.";
        // Both zones run on all weekdays, but 31 March 2023 is their only common date and was a
        // Friday, so Friday is the one day named.
        QTest::newRow("one shared Friday")
            << QLocale(QLocale::English, QLocale::UnitedStates)
            << ZoneSetups{{QDate(2023, 1, 1), QDate(2023, 3, 31), kAllDays},
                          {QDate(2023, 3, 31), QDate(2023, 9, 30), kAllDays},
                          autumn}
            << "Caution! There has been conflict zones I,II period 03/31 to 03/31 the days of "
               "the week : Friday.";
        // Only the ending is compared, which leaves the dates in the German format out. The day
        // names stay English because no translator is installed; the locale decides their order,
        // not their language.
        QTest::newRow("German week starts on Monday")
            << QLocale(QLocale::German, QLocale::Germany) << ZoneSetups{year, year, autumn}
            << "the days of the week : Monday, Sunday.";
    }
    void conflictMessageNamesTheSharedDays()
    {
        QFETCH(QLocale, locale);
        QFETCH(ZoneSetups, zones);
        QFETCH(QString, message);
        // Set before the page is made, since dates and weekdays are written according to the
        // default locale. init() sets the British locale again for the next row.
        QLocale::setDefault(locale);
        Vtl15CpcTariffMultiZone& tariff = m_tariffs->multiZone();
        const QList<Settings::ZoneType> types = Settings::multiZoneTypes();
        for (int i = 0; i < types.size(); ++i)
            setZone(tariff.billingZone(types.at(i)), zones.at(i), QTime(8, 0));
        // With two zones in use exactly one pair exists. In the full-year rows zone III overlaps
        // the other two as well and would add messages of its own.
        tariff.setVisibleBillingZoneCount(2);
        auto page = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        page->refresh();
        const QStringList shown = page->shownConflicts();
        QCOMPARE(shown.size(), 1);
        if (message.startsWith(QLatin1String("Caution")))
            QCOMPARE(shown.first(), message);
        else
            QVERIFY2(shown.first().endsWith(message), qPrintable(shown.first()));
    }

    void removingTheOverlapReenablesSaving()
    {
        Vtl15CpcTariffMultiZone& tariff = m_tariffs->multiZone();
        setZone(tariff.billingZone(Settings::ZoneType_Multi2),
                {QDate(2023, 3, 1), QDate(2023, 9, 30), {Qt::Monday}}, QTime(8, 0));
        tariff.setVisibleBillingZoneCount(2);
        auto page = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        QSignalSpy accept(page.get(), &Vtl15CdfEnergyCostCalculatorMultiZone::signalEnableAccept);
        page->refresh();
        QCOMPARE(accept.last().at(0).toBool(), false);
        QCOMPARE(page->shownConflicts().size(), 1);

        // The user unticks Monday in zone II: stored, rechecked, shown, saving allowed again.
        Vtl15CwgBillingZone* zone = page->billingZone(Settings::ZoneType_Multi2);
        auto* days = zone->findChild<Vtl15CwgWeeksDays*>("weeksDays");
        // The boxes are ordered by position and dayOfWeek() tells which day stands where, so
        // Monday is searched for and not assumed to be the first box.
        for (int position = 0; position < 7; ++position) {
            if (Vtl15CwgWeeksDays::dayOfWeek(position) == Qt::Monday)
                days->dayBox(position)->click();
        }
        // Monday was the zone's only day, so none is left. The dates still overlap in March, but a
        // zone without days shares no weekday with any other. The page is not refreshed by hand
        // here; the change signal connected in makePage() does it.
        QVERIFY(tariff.billingZone(Settings::ZoneType_Multi2).days().isEmpty());
        QVERIFY(tariff.warnings().isEmpty());
        QCOMPARE(accept.last().at(0).toBool(), true);
        QVERIFY(page->findChild<QGroupBox*>("settingsConflicts")->isHidden());
    }

    void multiZoneEditsReachTheTariff()
    {
        auto page = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        Vtl15CwgTariffEditWithName* editor = page->tariffEditor();
        QCOMPARE(editor->tariffSymbol(), QStringLiteral("C12a"));
        QCOMPARE(editor->title(), QStringLiteral("Multi-zone rate"));
        QCOMPARE(page->billingZone(Settings::ZoneType_Multi3)->title(),
                 QStringLiteral("Billing zone III"));
        QCOMPARE(page->billingZone(Settings::ZoneType_Multi2)->dateFrom(), QDate(2023, 4, 1));

        auto* count = editor->findChild<Vtl15CwgComboBox*>("tariffCountValue");
        // The list counts from zero, so index 1 stands for two zones, and the third panel has to
        // disappear.
        count->setCurrentIndex(1);
        QCOMPARE(m_tariffs->multiZone().visibleBillingZoneCount(), 2);
        QVERIFY(page->billingZone(Settings::ZoneType_Multi3)->isHidden());
        QVERIFY(!page->billingZone(Settings::ZoneType_Multi2)->isHidden());

        typePrice(editor->findChild<QWidget*>("rateMorning"), 0.4475);
        QCOMPARE(m_tariffs->multiZone().rate(Settings::TariffRateType_Morning), 0.4475);
        // The evening switched on in zone I with hours clear of the morning.
        Vtl15CwgBillingZone* zone = page->billingZone(Settings::ZoneType_Multi1);
        auto* evening = zone->findChild<Vtl15CwgTimeFromTo*>("timeFromToEvening");
        // The hours are entered while the evening is still off and the box is ticked last, so the
        // evening starts with hours that keep clear of the morning, 08:00 to 11:00.
        evening->setTimeFrom(QTime(17, 0));
        evening->setTimeTo(QTime(21, 0));
        evening->findChild<QCheckBox*>("topEvening")->click();
        const Vtl15CpcBillingZone& stored =
            qAsConst(m_tariffs->multiZone()).billingZone(Settings::ZoneType_Multi1);
        // isEnabled() tells whether the evening is switched on. Whether the zone itself is in use
        // is a separate matter, decided by the visible zone count.
        QVERIFY(stored.isEnabled());
        QCOMPARE(stored.time(Settings::TimeType_FromEvening), QTime(17, 0));
        QCOMPARE(stored.time(Settings::TimeType_ToEvening), QTime(21, 0));
        // The dial in the zone's panel must follow the stored hours too, not just the tariff.
        QVERIFY(zone->clock()->isZoneShown(Vtl15CwgrClock::Top_Evening));
        QCOMPARE(zone->clock()->zoneBegin(Vtl15CwgrClock::Top_Evening), QTime(17, 0));
    }

    void aLanguageChangeRewritesTitlesAndConflicts()
    {
        Vtl15CpcTariffMultiZone& tariff = m_tariffs->multiZone();
        setZone(tariff.billingZone(Settings::ZoneType_Multi2),
                {QDate(2023, 3, 1), QDate(2023, 9, 30), kAllDays}, QTime(8, 0));
        tariff.setVisibleBillingZoneCount(2);
        auto multi = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        auto annual = makePage<Vtl15CdfEnergyCostCalculatorAnnual>();
        QCOMPARE(multi->shownConflicts().size(), 1);

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The change reaches the pages through the event loop, so pending events are handled
        // before any text is read.
        QCoreApplication::processEvents();
        // The texts are copied while the translator is installed and compared after its removal. A
        // failing check leaves the function at once and would otherwise skip the removal.
        const QStringList conflicts = multi->shownConflicts();
        const QString zoneTitle = multi->billingZone(Settings::ZoneType_Multi1)->title();
        const QString monthTitle = annual->billingZone(Settings::ZoneType_Month1)->title();
        const QString rateName = multi->tariffEditor()->rateName(Settings::TariffRateType_OffPeak);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();

        QCOMPARE(conflicts.size(), 1);
        // The bracket stands before the first word, so the message was built anew from the
        // translated sentence. The filled-in zones and dates follow later in the text, which is
        // why only the start is compared.
        QVERIFY2(conflicts.first().startsWith(QStringLiteral("<Caution!")),
                 qPrintable(conflicts.first()));
        QCOMPARE(zoneTitle, QStringLiteral("<Billing zone I>"));
        QCOMPARE(monthTitle, QStringLiteral("<January>"));
        QCOMPARE(rateName, QStringLiteral("<Off-peak/night tariff>"));
        // Back in English.
        QVERIFY(multi->shownConflicts().first().startsWith(QStringLiteral("Caution!")));
    }

    // A focused field reports a finished edit while the page is taken down (the options window
    // closed over it): the page must not take it any more.
    void closingAPageOverAFocusedFieldStoresNothing()
    {
        const QString name = m_tariffs->annual().name();
        auto annual = makePage<Vtl15CdfEnergyCostCalculatorAnnual>();
        auto multi = makePage<Vtl15CdfEnergyCostCalculatorMultiZone>();
        auto single = makePage<Vtl15CdfEnergyCostCalculatorSingleZone>();
        auto rates = makePage<Vtl15CdfEnergyCostCalculator>();
        QVERIFY(QTest::qWaitForWindowExposed(annual.get()));
        for (QWidget* page :
             {static_cast<QWidget*>(annual.get()), static_cast<QWidget*>(multi.get()),
              static_cast<QWidget*>(single.get()), static_cast<QWidget*>(rates.get())}) {
            page->activateWindow();
            // No name is given, so this takes the first line edit found on the page, whichever
            // that is.
            auto* field = page->findChild<QLineEdit*>();
            field->setFocus();
            // Setting the text does not finish an edit, so the word stands in the field unsaved.
            // The focused field reports it only when it loses the focus, which is what destroying
            // the page brings about.
            field->setText(QStringLiteral("typed"));
        }
        // The pages are taken down one by one while the tariffs are still alive, so a late store
        // would succeed and show up in the names compared below.
        annual.reset();
        multi.reset();
        single.reset();
        rates.reset();
        QCOMPARE(m_tariffs->annual().name(), name);
        QCOMPARE(m_tariffs->singleZone().name(), QStringLiteral("C11"));
    }

    void annualMonthsAreEditedOneByOne()
    {
        Vtl15CpcTariffAnnual& tariff = m_tariffs->annual();
        // Gives every month the same hours, morning 08:00 to 11:00 and evening 16:00 to 21:00,
        // with the evening on. A later difference between months can then only come from the edits
        // in this test.
        for (Settings::ZoneType month : Settings::annualZoneTypes()) {
            Vtl15CpcBillingZone& zone = tariff.billingZone(month);
            zone.setTime(Settings::TimeType_FromMorning, QTime(8, 0));
            zone.setTime(Settings::TimeType_ToMorning, QTime(11, 0));
            zone.setTime(Settings::TimeType_FromEvening, QTime(16, 0));
            zone.setTime(Settings::TimeType_ToEvening, QTime(21, 0));
            zone.setEnabled(true);
        }
        auto page = makePage<Vtl15CdfEnergyCostCalculatorAnnual>();
        // The months are fixed, so the shared tariff editor hides its zone count on this page.
        QVERIFY(page->tariffEditor()->findChild<QWidget*>("tariffCountValue")->isHidden());
        QCOMPARE(page->billingZone(Settings::ZoneType_Month3)->title(), QStringLiteral("March"));
        QCOMPARE(page->tariffEditor()->tariffSymbol(), QStringLiteral("C22a"));

        Vtl15CwgOneMonthBillingZone* march = page->billingZone(Settings::ZoneType_Month3);
        // The evening is on in March, so this click switches it off.
        march->findChild<Vtl15CwgTimeFromTo*>("timeFromToEvening")
            ->findChild<QCheckBox*>("topEvening")
            ->click();
        for (Settings::ZoneType month : Settings::annualZoneTypes()) {
            const Vtl15CpcBillingZone& zone = qAsConst(tariff).billingZone(month);
            QCOMPARE(zone.isEnabled(), month != Settings::ZoneType_Month3);
            // Switching the evening off clears the switch but not the hours: March keeps 16:00
            // like the others, ready for being switched on again.
            QCOMPARE(zone.time(Settings::TimeType_FromEvening), QTime(16, 0));
        }

        // An evening start inside the morning peak is refused and shown as stored.
        Vtl15CwgOneMonthBillingZone* may = page->billingZone(Settings::ZoneType_Month5);
        // May still has its evening on, and 09:00 falls between its morning hours 08:00 and 11:00.
        // The tariff keeps 16:00, and the panel has to return to it.
        may->findChild<Vtl15CwgTimeFromTo*>("timeFromToEvening")->setTimeFrom(QTime(9, 0));
        QCOMPARE(qAsConst(tariff)
                     .billingZone(Settings::ZoneType_Month5)
                     .time(Settings::TimeType_FromEvening),
                 QTime(16, 0));
        QCOMPARE(may->time(Settings::TimeType_FromEvening), QTime(16, 0));
    }
};

VTL_TEST_MAIN(TstTariffPages)
#include "tst_tariffpages.moc"
