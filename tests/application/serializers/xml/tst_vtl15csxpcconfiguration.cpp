// ctest-variants: de_DE
// The "Configuration" group and its children: the reading rules of each child (absent
// attributes, texts outside the tables, counts, list replacement, currencies, tariffs), the import
// options and the signals the groups emit while they are read.

#include "VtlTest.h"

#include "ConfigurationTexts.h"
#include "Vtl15CsxmgrCurveLimits.h"
#include "Vtl15CsxpcConfiguration.h"
#include "Vtl15CsxpcTariffs.h"
#include "Vtl15CsxpiConfig.h"

#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15Cpc.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// The body goes in as raw XML and is not escaped, so a caller may pass several sibling elements,
// one element or none.
QByteArray group(const QByteArray& body)
{
    return "<Configuration>" + body + "</Configuration>";
}

// The serializer is a temporary built over the caller's object, and what it reads lands in that
// object. Calling this twice on one configuration therefore reads the second document on top of
// the state left by the first, which defaultNorm and settingsListIsReplaced depend on.
Status readConfiguration(Vtl15Cpc& configuration, const QByteArray& body)
{
    return Vtl15CsxpcConfiguration(&configuration, 4, nullptr).deserialize(group(body));
}

} // namespace

// Tests the reading and writing of the configuration group and its children through the
// serializers. A slot ending in _data fills the table for the slot of the same name, which runs
// once for each row. The models are built inside the test functions, so no state passes from one
// test or row to the next. The usual pattern is to preset a model with values unlike the expected
// ones, read a small document into it, and check which values changed and which were kept.
class TstVtl15CsxpcConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void display_data();
    void display();
    void missingOrRepeatedChildKeepsGroup();
    void curvesWithoutOneLimitsKeepUserCurves_data();
    void curvesWithoutOneLimitsKeepUserCurves();
    void defaultNorm();
    void analyzerBase_data();
    void analyzerBase();
    void settingsListIsReplaced();
    void currencies();
    void tariffsReadSeparately();
    void tariffsOnTheirOwn();
    void import_data();
    void import();
    void importWithoutElementKeepsOptions();
    void importRoundTrip();
};

// The text that is written and the text that is read are separate columns because the fallback
// rows use different ones: Italy is written as "System", while the text then read is "Italia".
void TstVtl15CsxpcConfiguration::tables_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("readBack");
    QTest::newRow("France") << int(QLocale::France) << "France"
                            << "France" << int(QLocale::France);
    // The text in the file need not be the country's name: Macau goes out as "China2" and the same
    // text leads back to Macau.
    QTest::newRow("Macau") << int(QLocale::Macau) << "China2"
                           << "China2" << int(QLocale::Macau);
    QTest::newRow("system") << int(QLocale::AnyCountry) << "System"
                            << "System" << 0;
    // A country without a text of its own is written as "System", and an unknown text reads as 0,
    // which is QLocale::AnyCountry.
    QTest::newRow("Italy outside") << int(QLocale::Italy) << "System"
                                   << "Italia" << 0;
    // Poland has its own text, but the lookup is exact, so "poland" ends at 0 like any unknown
    // text.
    QTest::newRow("case matters") << int(QLocale::Poland) << "Poland"
                                  << "poland" << 0;
}

// Checks both directions separately: first the country set in a model against the text written,
// then a given text against the country that a second model ends up with.
void TstVtl15CsxpcConfiguration::tables()
{
    QFETCH(int, country);
    QFETCH(QString, written);
    QFETCH(QString, read);
    QFETCH(int, readBack);

    Vtl15Cpc configuration;
    configuration.language().setCountry(QLocale::Country(country));
    const QByteArray text = Vtl15CsxpcConfiguration(&configuration, 4, nullptr).serialize();
    // The match runs to the closing "/>", so it also fails if the element gains another attribute
    // or a child.
    QVERIFY(text.contains("<Language Country=\"" + written.toUtf8() + "\"/>"));

    Vtl15Cpc target;
    // Germany is expected by none of the rows, so a result of 0 must come from the reading and
    // cannot be a value left in place.
    target.language().setCountry(QLocale::Germany);
    QCOMPARE(readConfiguration(target, "<Language Country=\"" + read.toUtf8() + "\"/>"), Status_Ok);
    QCOMPARE(int(target.language().country()), readBack);
}

// Gives the four flags expected after reading one Display element. The flags do not share a
// default: the first two fall to false, the last two to true.
void TstVtl15CsxpcConfiguration::display_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<bool>("textUnderIcon");
    QTest::addColumn<bool>("startup");
    QTest::addColumn<bool>("modes");
    // An element that is present but bare sets every flag to its default, unlike an absent
    // element, which leaves the group as it was.
    QTest::newRow("no attributes") << QByteArray("<Display/>") << false << false << true << true;
    QTest::newRow("empty same as absent")
        << QByteArray("<Display ShowStartupWindow=\"\" Fullscreen=\"\"/>") << false << false << true
        << true;
    // The default applies to an absent or empty attribute. Any other text is compared with "TRUE"
    // exactly, so "true" gives false, and "1" turns the modes window off although its default is
    // on.
    QTest::newRow("only TRUE is true")
        << QByteArray("<Display Fullscreen=\"true\" TextUnderIconOnToolBar=\"TRUE\" "
                      "ShowStartupWindow=\"FALSE\" ShowAnalyzerSettingsModesWindow=\"1\"/>")
        << false << true << false << false;
}

void TstVtl15CsxpcConfiguration::display()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, fullscreen);
    QFETCH(bool, textUnderIcon);
    QFETCH(bool, startup);
    QFETCH(bool, modes);

    Vtl15Cpc configuration;
    // Both presets are the opposite of the defaults. If absent attributes kept the old value, the
    // first two rows would see fullscreen true and the startup window false.
    configuration.display().setFullscreen(true);
    configuration.display().setShowStartupWindow(false);
    QCOMPARE(readConfiguration(configuration, element), Status_Ok);
    QCOMPARE(configuration.display().isFullscreen(), fullscreen);
    QCOMPARE(configuration.display().isTextUnderIconOnToolBar(), textUnderIcon);
    QCOMPARE(configuration.display().showStartupWindow(), startup);
    QCOMPARE(configuration.display().showAnalyzerSettingsModesWindow(), modes);
}

// A child is read when exactly one element of its name is found. With none or several, its part of
// the model stays as it was, a debug message is logged, and the reading still ends with Status_Ok.
void TstVtl15CsxpcConfiguration::missingOrRepeatedChildKeepsGroup()
{
    // The two messages expected below are debug messages, so their category has to be switched on
    // while this test runs; an expected message that never arrives fails the test.
    const VtlTest::DebugOutputOn debugOutput("vtl.serializers.xml");
    Vtl15Cpc configuration;
    configuration.display().setFullscreen(true);
    configuration.analyzer().setType(QStringLiteral("kept"));
    // Display is absent here, a count of zero, while Analyzer is found twice; both cases lead to
    // the same kind of message.
    QTest::ignoreMessage(QtDebugMsg, "invalid nodes count in display");
    QTest::ignoreMessage(QtDebugMsg, "invalid nodes count in analyzer");
    // One "Analyzer" beside the group and one nested deeper make two; "AnalyzerBase" is no match.
    QCOMPARE(readConfiguration(configuration,
                               "<Analyzer Type=\"a\"/><Updates><Analyzer Type=\"b\"/></Updates>"
                               "<AnalyzerBase Warning=\"ENABLED\"/>"),
             Status_Ok);
    // The preset values survive, and the AnalyzerBase element in the same document is still
    // applied, so a wrong count in one child does not stop the reading of another.
    QVERIFY(configuration.display().isFullscreen());
    QCOMPARE(configuration.analyzer().type(), QStringLiteral("kept"));
    QVERIFY(configuration.analyzerBase().isWarning());
}

// The first column is how many copies of the limits the file holds. The second is the resulting
// number of points: 3 when the file's curve is taken, 1 when the user's stays.
void TstVtl15CsxpcConfiguration::curvesWithoutOneLimitsKeepUserCurves_data()
{
    QTest::addColumn<int>("limitsCount");
    QTest::addColumn<int>("upperPoints");
    QTest::newRow("one is read") << 1 << 3;
    QTest::newRow("none keeps the user's curves") << 0 << 1;
    QTest::newRow("two keep the user's curves") << 2 << 1;
}

// Applies the rule of exactly one element to CurveLimits inside Curves. Two copies are refused
// even when they are identical, since the reader goes by the count.
void TstVtl15CsxpcConfiguration::curvesWithoutOneLimitsKeepUserCurves()
{
    const VtlTest::DebugOutputOn debugOutput("vtl.serializers.xml");
    QFETCH(int, limitsCount);
    QFETCH(int, upperPoints);

    // The limits a file carries: three points on the ANSI upper curve.
    Vtl15Cpc written;
    // Gives the points (0, 1.5), (0.5, 1.5) and (1, 1.5): three, so that the count alone tells
    // this curve from the user's single point.
    for (int i = 0; i < 3; ++i) {
        written.curves().curveLimits().ansi().upperCurve().appendPoint(
            Vtl15CmgrCurvePoint(0.5f * float(i), 1.5f));
    }
    // The fragment comes from the limits' own serializer, so the test follows the written format
    // without repeating it here.
    const QByteArray limits =
        Vtl15CsxmgrCurveLimits(&written.curves().curveLimits(), nullptr).serialize();

    // The user's own curve: one point, which a file without exactly one "CurveLimits" keeps.
    Vtl15Cpc configuration;
    configuration.curves().curveLimits().ansi().upperCurve().appendPoint(
        Vtl15CmgrCurvePoint(0.25f, 0.75f));
    QByteArray body = "<Curves>";
    for (int i = 0; i < limitsCount; ++i)
        body += limits;
    body += "</Curves>";
    // The message may be announced only for the counts 0 and 2. With one CurveLimits none is
    // logged, and an announced message that does not come would fail the row.
    if (limitsCount != 1) {
        // The pattern is anchored at the start and leaves the end open, so any text that follows
        // "curves" in the message is accepted.
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("^invalid nodes count in curves")));
    }
    QCOMPARE(readConfiguration(configuration, body), Status_Ok);
    const Vtl15ImgrCurve& upper = configuration.curves().curveLimits().ansi().upperCurve();
    // In the first row 3, and not 4, shows that the curve from the file replaces the user's point
    // and is not appended to it.
    QCOMPARE(upper.pointCount(), upperPoints);
    if (limitsCount != 1)
        QCOMPARE(upper.pointAt(0), Vtl15CmgrCurvePoint(0.25f, 0.75f));
}

// Reads three documents into one configuration. An empty name and the name already set must leave
// the norm alone and stay silent; a new name is stored and announced once.
void TstVtl15CsxpcConfiguration::defaultNorm()
{
    Vtl15Cpc configuration;
    configuration.defaultNorm().setNormName(QStringLiteral("EN 50160"));
    // The spy is attached after the name is set, so the signal of that preparation, if there is
    // one, is not counted.
    QSignalSpy changed(&configuration.defaultNorm(), SIGNAL(signalConfigChanged()));
    QCOMPARE(readConfiguration(configuration, "<DefaultNorm DefaultNorm=\"\"/>"), Status_Ok);
    QCOMPARE(readConfiguration(configuration, "<DefaultNorm DefaultNorm=\"EN 50160\"/>"),
             Status_Ok);
    QCOMPARE(configuration.defaultNorm().normName(), QStringLiteral("EN 50160"));
    // The count covers both readings above, so neither the empty text nor the repeated name may
    // emit.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(readConfiguration(configuration, "<DefaultNorm DefaultNorm=\"IEEE 519\"/>"),
             Status_Ok);
    QCOMPARE(configuration.defaultNorm().normName(), QStringLiteral("IEEE 519"));
    // The spy adds up over all three readings; a total of 1 belongs to the change from "EN 50160"
    // to "IEEE 519".
    QCOMPARE(changed.count(), 1);
}

// The periods are compared as plain numbers, which lets a row state the fallback, 1 for
// calibration and 2 for the reminder, without naming an enumerator.
void TstVtl15CsxpcConfiguration::analyzerBase_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<int>("calibration");
    QTest::addColumn<int>("reminder");
    // The texts must match to the letter: "2WEEKS" is written without a space, and the next row
    // shows that "2 WEEKS" is unknown.
    QTest::newRow("written texts")
        << QByteArray("<AnalyzerBase Warning=\"ENABLED\" CalibrationPeriod=\"6 MONTHS\" "
                      "RemainderPeriod=\"2WEEKS\"/>")
        << true << 0 << 1;
    // The warning flag here has its own word, "ENABLED". "TRUE", which switches on the Display
    // flags, counts as off.
    QTest::newRow("TRUE is off, 36 months and 2 WEEKS unknown")
        << QByteArray("<AnalyzerBase Warning=\"TRUE\" CalibrationPeriod=\"36 MONTHS\" "
                      "RemainderPeriod=\"2 WEEKS\"/>")
        << false << 1 << 2;
    QTest::newRow("absent") << QByteArray("<AnalyzerBase/>") << false << 1 << 2;
}

void TstVtl15CsxpcConfiguration::analyzerBase()
{
    QFETCH(QByteArray, element);
    QFETCH(bool, warning);
    QFETCH(int, calibration);
    QFETCH(int, reminder);

    Vtl15Cpc configuration;
    // The preset is the reverse of the expected flag, so a reader that left the flag alone would
    // fail in every row.
    configuration.analyzerBase().setWarning(!warning);
    configuration.analyzerBase().setCalibrationPeriod(
        Vtl15CpcAnalyzerBase::CalibrationPeriod_18Months);
    configuration.analyzerBase().setRemainderPeriod(Vtl15CpcAnalyzerBase::RemainderPeriod_Week);
    QCOMPARE(readConfiguration(configuration, element), Status_Ok);
    QCOMPARE(configuration.analyzerBase().isWarning(), warning);
    QCOMPARE(int(configuration.analyzerBase().calibrationPeriod()), calibration);
    QCOMPARE(int(configuration.analyzerBase().remainderPeriod()), reminder);
    // A value outside the table is written as the default text.
    QCOMPARE(calibrationPeriodToText(7), QStringLiteral("12 MONTHS"));
    QCOMPARE(remainderPeriodToText(-1), QStringLiteral("MONTH"));
}

void TstVtl15CsxpcConfiguration::settingsListIsReplaced()
{
    Vtl15Cpc configuration;
    // Five items are more than the three in the document, so a reader that overwrote them by
    // position would leave two old ones at the end.
    for (int i = 0; i < 5; ++i)
        configuration.settingsDefault().appendPathItem(
            Vtl15CpcSettingsPathItem(QString::number(i), QString(), true));
    QCOMPARE(readConfiguration(configuration,
                               "<Settings><PathUnit Type=\"B\" Path=\"/b\" UsePath=\"TRUE\"/>"
                               "<PathUnit Type=\"A\"/><PathUnit Type=\"A\"/></Settings>"),
             Status_Ok);
    // The two equal "A" entries both count: this list does not merge duplicates.
    QCOMPARE(configuration.settingsDefault().pathItemCount(), 3);
    // The items keep the order of the document, with B ahead of A. A missing path reads as an
    // empty string and a missing UsePath as false.
    QVERIFY(configuration.settingsDefault().pathItem(0)
            == Vtl15CpcSettingsPathItem("B", "/b", true));
    QVERIFY(configuration.settingsDefault().pathItem(1)
            == Vtl15CpcSettingsPathItem("A", QString(), false));
    QVERIFY(configuration.settingsDefault().pathItem(2)
            == configuration.settingsDefault().pathItem(1));

    // An element that is present but has no entries empties the list.
    QCOMPARE(readConfiguration(configuration, "<Settings/>"), Status_Ok);
    QCOMPARE(configuration.settingsDefault().pathItemCount(), 0);
}

// Currency entries are merged into the existing map by country, and the reader stops after ten
// elements. The document is built to hit that limit while covering an ignored, a redirected and a
// repeated country.
void TstVtl15CsxpcConfiguration::currencies()
{
    Vtl15Cpc configuration;
    // Germany does not occur in the document, so its text shows that countries the file leaves out
    // keep their value.
    configuration.tariffs().setCurrencyFor(QLocale::Germany, QStringLiteral("kept"));
    QByteArray body = "<Tariffs>"
                      "<Currency country=\"es_ES\" text=\"ignored\"/>"
                      "<Currency country=\"en_US\" text=\"USD\"/>"
                      "<Currency country=\"fr_FR\" text=\"Polish now\"/>";
    // The three entries above and these seven make ten. The limit counts elements and not
    // countries, so the repeats of uk_UA use it up.
    for (int i = 0; i < 7; ++i)
        body += "<Currency country=\"uk_UA\" text=\"UAH\"/>";
    // The eleventh and twelfth are not read.
    body += "<Currency country=\"nl_NL\" text=\"late\"/><Currency country=\"nl_NL\" text=\"x\"/>";
    body += "</Tariffs>";
    // The text for fr_FR is stored under Poland, and this warning goes with it. The es_ES entry
    // stores nothing.
    QTest::ignoreMessage(QtWarningMsg, "value not handled: \"fr_FR\"");
    QCOMPARE(readConfiguration(configuration, body), Status_Ok);
    const auto& currencies = configuration.tariffs().currencies();
    QCOMPARE(currencies.value(QLocale::UnitedStates), QStringLiteral("USD"));
    QCOMPARE(currencies.value(QLocale::Poland), QStringLiteral("Polish now"));
    QCOMPARE(currencies.value(QLocale::Ukraine), QStringLiteral("UAH"));
    QCOMPARE(currencies.value(QLocale::Germany), QStringLiteral("kept"));
    // QMap and QHash return an empty string for a missing key, which is what must be found when
    // neither of the last two entries is read.
    QCOMPARE(currencies.value(QLocale::Netherlands), QString());
    // Asks for the key itself, because value() would give the same empty string for a missing
    // entry and for one stored with empty text.
    QVERIFY(!currencies.contains(QLocale::Spain));
}

// The three tariffs are independent of each other: with one element cut from the text, the other
// two are still read and the third keeps what the model held.
void TstVtl15CsxpcConfiguration::tariffsReadSeparately()
{
    Vtl15Cpc written;
    written.tariffs().singleZone().setName(QStringLiteral("S"));
    written.tariffs().multiZone().setName(QStringLiteral("M"));
    written.tariffs().annual().setName(QStringLiteral("A"));
    QByteArray text = Vtl15CsxpcTariffs(&written.tariffs(), nullptr).serialize();
    const int annual = text.indexOf("<TariffAnnual>");
    // Adds the length of the closing tag, so that the cut takes the whole element and leaves the
    // rest well formed.
    const int end = text.indexOf("</TariffAnnual>") + int(qstrlen("</TariffAnnual>"));
    QVERIFY(annual > 0 && end > annual);
    text.remove(annual, end - annual);

    Vtl15Cpc read;
    // Neither the written name "A" nor an empty default, so the final check can tell a kept name
    // from one read or reset.
    read.tariffs().annual().setName(QStringLiteral("kept"));
    QCOMPARE(Vtl15CsxpcTariffs(&read.tariffs(), nullptr).deserialize(text), Status_Ok);
    QCOMPARE(read.tariffs().singleZone().name(), QStringLiteral("S"));
    QCOMPARE(read.tariffs().multiZone().name(), QStringLiteral("M"));
    QCOMPARE(read.tariffs().annual().name(), QStringLiteral("kept"));
}

void TstVtl15CsxpcConfiguration::tariffsOnTheirOwn()
{
    // The built-in tariff file has "Tariffs" as its top element. A zone year that does not read
    // (beyond 32 bits) reads as 0, and the tariff and the currencies are read all the same.
    Vtl15Cpc configuration;
    configuration.tariffs().singleZone().setName(QStringLiteral("kept"));
    // The year 99999999999 is above 2147483647, the largest signed 32-bit value. The currency
    // stands after the faulty zone to show that the reading goes on past it.
    const QByteArray wide =
        "<Tariffs><TariffSingleZone><TariffBase name=\"new\"><BillingZones>"
        "<BillingZone year=\"99999999999\"/></BillingZones></TariffBase></TariffSingleZone>"
        "<Currency country=\"pl_PL\" text=\"PLN\"/></Tariffs>";
    QCOMPARE(Vtl15CsxpcTariffs(&configuration.tariffs(), nullptr).deserialize(wide), Status_Ok);
    QCOMPARE(configuration.tariffs().singleZone().name(), QStringLiteral("new"));
    // The zone itself is kept with the year 0; it is not dropped for its unreadable attribute.
    QCOMPARE(configuration.tariffs().singleZone().billingZones().first()->year(), 0);
    QCOMPARE(configuration.tariffs().currencies().value(QLocale::Poland), QStringLiteral("PLN"));

    // Read into the same model as the document before, so the name has to change from "new" to
    // "C11".
    const QByteArray accepted = "<Tariffs><TariffSingleZone><TariffBase name=\"C11\">"
                                "<Rates AllDay=\"0.3668\"/></TariffBase></TariffSingleZone>"
                                "<Currency country=\"pl_PL\" text=\"PLN\"/></Tariffs>";
    QCOMPARE(Vtl15CsxpcTariffs(&configuration.tariffs(), nullptr).deserialize(accepted), Status_Ok);
    QCOMPARE(configuration.tariffs().singleZone().name(), QStringLiteral("C11"));
    QCOMPARE(
        configuration.tariffs().singleZone().rate(Vtl15CetfTariffsSettings::TariffRateType_AllDay),
        0.3668);
    QCOMPARE(configuration.tariffs().currencies().value(QLocale::Poland), QStringLiteral("PLN"));
}

// In the time zone column 1 stands for "Local" and 0 for "UTC", which is also the result for a
// missing or unknown text.
void TstVtl15CsxpcConfiguration::import_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("timeZone");
    QTest::newRow("repeat read once, case kept apart")
        << QByteArray("<Import TimeZone=\"Local\"><Excluded path=\"C:\\\"/>"
                      "<Excluded path=\"C:\\\"/><Excluded path=\"c:\\\"/></Import>")
        << QStringList({"C:\\", "c:\\"}) << 1;
    QTest::newRow("no time zone is UTC") << QByteArray("<Import/>") << QStringList() << 0;
    // An Excluded element without a path is not skipped; it adds an empty path to the list.
    QTest::newRow("utc is no table text")
        << QByteArray("<Import TimeZone=\"utc\"><Excluded/></Import>") << QStringList({""}) << 0;
    QTest::newRow("paths below a nested element, in document order")
        << QByteArray("<Import TimeZone=\"Local\"><Excluded path=\"F:\\\"/><group>"
                      "<Excluded path=\"E:\\\"/></group><Excluded/><Excluded/></Import>")
        << QStringList({"F:\\", "E:\\", ""}) << 1;
}

void TstVtl15CsxpcConfiguration::import()
{
    QFETCH(QByteArray, element);
    QFETCH(QStringList, paths);
    QFETCH(int, timeZone);

    Vtl15CpiConfig config;
    // Here the Import element is the top of the document, without the Configuration group around
    // it.
    QCOMPARE(Vtl15CsxpiConfig(&config, nullptr).deserialize(element), Status_Ok);
    QCOMPARE(config.excludedPaths(), paths);
    QCOMPARE(config.timeZone(), timeZone);
}

// A document with another top element must log a warning and leave both the paths and the time
// zone alone.
void TstVtl15CsxpcConfiguration::importWithoutElementKeepsOptions()
{
    Vtl15CpiConfig config;
    config.clearExcludedPaths();
    config.addExcludedPath(QStringLiteral("X:\\"));
    // A new configuration writes "Local", as importRoundTrip shows, so 0 differs from the starting
    // value and a reset would be noticed.
    config.setTimeZone(0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("element not found"));
    Vtl15CsxpiConfig(&config, nullptr).deserialize("<Export/>");
    QCOMPARE(config.excludedPaths(), QStringList({"X:\\"}));
    QCOMPARE(config.timeZone(), 0);
}

// Goes through an empty and a filled list, reading both into the same object, and ends with a time
// zone outside the known values.
void TstVtl15CsxpcConfiguration::importRoundTrip()
{
    Vtl15CpiConfig config;
    config.clearExcludedPaths();
    const QByteArray empty = Vtl15CsxpiConfig(&config, nullptr).serialize();
    // The comparison covers the whole element, so an empty list must leave no child behind;
    // trimming removes just the white space around it.
    QCOMPARE(empty.trimmed(), QByteArray("<Import TimeZone=\"Local\"/>"));
    Vtl15CpiConfig read;
    QCOMPARE(Vtl15CsxpiConfig(&read, nullptr).deserialize(empty), Status_Ok);
    QCOMPARE(read.excludedPaths(), QStringList());
    QCOMPARE(read.timeZone(), 1);

    config.addExcludedPath(QStringLiteral("B:\\"));
    config.addExcludedPath(QStringLiteral("A:\\"));
    const QByteArray two = Vtl15CsxpiConfig(&config, nullptr).serialize();
    // B was added first and must be written first: the list keeps the order of insertion and is
    // not sorted.
    QVERIFY(two.indexOf("B:\\") < two.indexOf("A:\\"));
    QCOMPARE(Vtl15CsxpiConfig(&read, nullptr).deserialize(two), Status_Ok);
    QCOMPARE(read.excludedPaths(), config.excludedPaths());

    // A number without a text of its own is written as "UTC", the same value that unknown texts
    // fall to when read.
    config.setTimeZone(7);
    QVERIFY(Vtl15CsxpiConfig(&config, nullptr).serialize().contains("TimeZone=\"UTC\""));
}

// The test class is defined in this source file, so the moc output has to be included after it;
// without that the meta-object of the class would be undefined at link time.
VTL_TEST_MAIN_CORE(TstVtl15CsxpcConfiguration)
#include "tst_vtl15csxpcconfiguration.moc"
