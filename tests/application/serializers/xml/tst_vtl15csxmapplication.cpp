// ctest-links: vtl_models_operations vtl_engines_systems
// ctest-variants: de_DE
// The program configuration file "VantrelConfiguration": its layout, a round trip of every group
// into fresh objects, the version and group counting rules, reading one group, and the texts it
// refuses without touching anything.

#include "VtlTest.h"

#include "ApplicationGroups.h"

#include "Vtl15CsxmApplication.h"
#include "Vtl15CsxpcConfiguration.h"
#include "Vtl15CsxplLiveMode.h"

#include "Vtl15CpaConfiguration.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcBillingZone.h"
#include "Vtl15Cpd.h"
#include "Vtl15Cpe.h"
#include "Vtl15Cpl.h"

#include "ReportAdditionalData.h"

#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

using Settings = Vtl15CetfTariffsSettings;

using Objects = ApplicationGroups;

// A value other than the default in every field the file keeps.
void fill(Objects& o)
{
    // Seven values set here are looked up as text by unreadableFieldsTakeTheirFallbacks: full
    // screen, country, calibration period, zone year, phasor angle, line thickness and rows per
    // CSV file. Each must be written exactly once in that form, so a change here needs the
    // matching change in its rows.
    Vtl15Cpc& c = o.configuration;
    c.defaultNorm().setNormName(QStringLiteral("EN 50160 LV <PL> & \"more\""));
    c.display().setFullscreen(true);
    c.display().setTextUnderIconOnToolBar(false);
    c.display().setShowStartupWindow(false);
    c.display().setShowAnalyzerSettingsModesWindow(false);
    c.language().setCountry(QLocale::France);
    c.analyzer().setType(QStringLiteral("OQT-R35"));
    c.analyzerBase().setWarning(true);
    c.analyzerBase().setCalibrationPeriod(Vtl15CpcAnalyzerBase::CalibrationPeriod_24Months);
    c.analyzerBase().setRemainderPeriod(Vtl15CpcAnalyzerBase::RemainderPeriod_2Weeks);
    c.updates().setEnabled(false);
    c.updates().setFirmware(false);
    c.updates().setIgnoredUpdateVersion(QStringLiteral("3.10.2"));
    // Emptied first so that the list holds exactly the two paths below, whatever a new object
    // starts with.
    c.importConfig().clearExcludedPaths();
    c.importConfig().addExcludedPath(QStringLiteral("E:\\"));
    c.importConfig().addExcludedPath(QStringLiteral("/media/card"));
    c.importConfig().setTimeZone(Vtl15CpiConfig::kTimeZoneUtc);
    c.settingsDefault().clearPathItems();
    c.settingsDefault().appendPathItem(
        Vtl15CpcSettingsPathItem(QStringLiteral("OQT-R35"), QStringLiteral("C:/a.settings"), true));
    // An item without a path and with its flag off, so that both forms of an item go through the
    // file.
    c.settingsDefault().appendPathItem(
        Vtl15CpcSettingsPathItem(QStringLiteral("OQT-R26"), QString(), false));
    // The countries get CUR1, CUR2 and so on, each a text of its own, so currencies swapped
    // between two countries would be noticed. keys() returns a separate list, which lets the loop
    // body change the table it came from.
    int n = 0;
    for (const QLocale::Country country : c.tariffs().currencies().keys())
        c.tariffs().setCurrencyFor(country, QStringLiteral("CUR%1").arg(++n));
    c.tariffs().singleZone().setName(QStringLiteral("C11"));
    c.tariffs().singleZone().setRate(Settings::TariffRateType_AllDay, 0.3668);
    c.tariffs().multiZone().setName(QStringLiteral("C12a"));
    c.tariffs().multiZone().setRate(Settings::TariffRateType_OffPeak, 0.3189);
    c.tariffs().multiZone().setVisibleBillingZoneCount(2);
    // A reference into the multi-zone tariff, so the calls below change the configuration
    // directly.
    Vtl15CpcBillingZone& zone = c.tariffs().multiZone().billingZone(Settings::ZoneType_Multi1);
    zone.setYear(2025);
    zone.setDates(QDate(2025, 1, 1), QDate(2025, 3, 31));
    // Monday and Sunday are the two ends of Qt's numbering of weekdays, 1 and 7.
    zone.setDays({Qt::Monday, Qt::Sunday});
    // The four times all differ, so two of them exchanged on the way would show. The last has
    // minutes other than zero.
    zone.setTime(Settings::TimeType_FromMorning, QTime(8, 0));
    zone.setTime(Settings::TimeType_ToMorning, QTime(11, 0));
    zone.setTime(Settings::TimeType_FromEvening, QTime(17, 0));
    zone.setTime(Settings::TimeType_ToEvening, QTime(21, 30));
    zone.setEnabled(true);
    c.tariffs().annual().setName(QStringLiteral("C22a"));
    c.tariffs().annual().setRate(Settings::TariffRateType_Morning, 0.4601);

    o.liveMode.phasor().user().setAngle(120);
    o.analysis.plotLine().setThickness(5);

    o.report.setReportNumber(QStringLiteral("R-7"));
    o.report.setPlace(QStringLiteral("Station 4"));
    o.report.setPlaceState(false);
    // The note must come back with both characters of its line end, although XML parsers replace a
    // raw carriage return and line feed when they read.
    o.report.setNote(QStringLiteral("first\r\nsecond"));
    o.report.setNoteState(true);
    o.report.setLogo(QStringLiteral("/logo.png"));

    Reports::ReportsModelSettingsCsv csv;
    csv.setSeparatorType(Reports::ReportsModelSettingsCsv::Tab);
    csv.setTextDelimiterType(Reports::ReportsModelSettingsCsv::QuotationMark);
    csv.setSplitRows(true);
    // This count is what the file keeps in its attribute "splitrows", which despite its name holds
    // 1000 here and not the flag above.
    csv.setRowsPerFile(1000);
    // The settings are put together in a local object and handed over in one call, so this line
    // must come after the setters.
    o.exportModel.setReportSettings(csv);

    o.media.wifi().setActive(true);
}

void compareZones(const Vtl15CpcBillingZone& a, const Vtl15CpcBillingZone& b)
{
    QCOMPARE(a.dateFrom(), b.dateFrom());
    QCOMPARE(a.dateTo(), b.dateTo());
    QCOMPARE(a.year(), b.year());
    QCOMPARE(a.days(), b.days());
    // Goes through the time types by number, so both morning and both evening limits are covered.
    for (int t = 0; t < Vtl15CpcBillingZone::kTimeTypeCount; ++t)
        QCOMPARE(a.time(t), b.time(t));
    QCOMPARE(a.isEnabled(), b.isEnabled());
    QCOMPARE(a.isVisible(), b.isVisible());
}

void compareTariff(const Vtl15IpcTariff& a, const Vtl15IpcTariff& b)
{
    QCOMPARE(a.name(), b.name());
    // Once the types are known to be equal, those of the first tariff are enough to look up the
    // rates of both.
    QCOMPARE(a.rateTypes(), b.rateTypes());
    for (const Settings::TariffRateType type : a.rateTypes())
        QCOMPARE(a.rate(type), b.rate(type));
    // Must come before the loop, which uses the indexes of the first list on the second. A failed
    // QCOMPARE returns here, so a shorter second list is never read past its end.
    QCOMPARE(a.billingZones().size(), b.billingZones().size());
    for (int i = 0; i < a.billingZones().size(); ++i)
        compareZones(*a.billingZones().at(i), *b.billingZones().at(i));
}

void compare(Objects& a, Objects& b)
{
    // Constant references, so that the comparison goes through the reading accessors of the
    // configuration and cannot change it.
    const Vtl15Cpc& x = a.configuration;
    const Vtl15Cpc& y = b.configuration;
    QCOMPARE(x.defaultNorm().normName(), y.defaultNorm().normName());
    QCOMPARE(x.display().isFullscreen(), y.display().isFullscreen());
    QCOMPARE(x.display().isTextUnderIconOnToolBar(), y.display().isTextUnderIconOnToolBar());
    QCOMPARE(x.display().showStartupWindow(), y.display().showStartupWindow());
    QCOMPARE(x.display().showAnalyzerSettingsModesWindow(),
             y.display().showAnalyzerSettingsModesWindow());
    QCOMPARE(x.language().country(), y.language().country());
    QCOMPARE(x.analyzer().type(), y.analyzer().type());
    QCOMPARE(x.analyzerBase().isWarning(), y.analyzerBase().isWarning());
    QCOMPARE(x.analyzerBase().calibrationPeriod(), y.analyzerBase().calibrationPeriod());
    QCOMPARE(x.analyzerBase().remainderPeriod(), y.analyzerBase().remainderPeriod());
    QCOMPARE(x.updates().isEnabled(), y.updates().isEnabled());
    QCOMPARE(x.updates().isFirmware(), y.updates().isFirmware());
    QCOMPARE(x.updates().ignoredUpdateVersion(), y.updates().ignoredUpdateVersion());
    QCOMPARE(x.importConfig().excludedPaths(), y.importConfig().excludedPaths());
    QCOMPARE(x.importConfig().timeZone(), y.importConfig().timeZone());
    // Protects the loop below in the same way: with unequal counts the function returns before an
    // item is fetched that one side does not have.
    QCOMPARE(x.settingsDefault().pathItemCount(), y.settingsDefault().pathItemCount());
    for (int i = 0; i < x.settingsDefault().pathItemCount(); ++i)
        QVERIFY(x.settingsDefault().pathItem(i) == y.settingsDefault().pathItem(i));
    // Compares the whole table at once, countries as well as texts.
    QCOMPARE(x.tariffs().currencies(), y.tariffs().currencies());
    compareTariff(x.tariffs().singleZone(), y.tariffs().singleZone());
    compareTariff(x.tariffs().multiZone(), y.tariffs().multiZone());
    QCOMPARE(x.tariffs().multiZone().visibleBillingZoneCount(),
             y.tariffs().multiZone().visibleBillingZoneCount());
    compareTariff(x.tariffs().annual(), y.tariffs().annual());

    QCOMPARE(a.liveMode.phasor().user().angle(), b.liveMode.phasor().user().angle());
    QCOMPARE(a.analysis.plotLine().thickness(), b.analysis.plotLine().thickness());

    QCOMPARE(a.report.reportNumber(), b.report.reportNumber());
    QCOMPARE(a.report.place(), b.report.place());
    QCOMPARE(a.report.placeState(), b.report.placeState());
    QCOMPARE(a.report.note(), b.report.note());
    QCOMPARE(a.report.noteState(), b.report.noteState());
    QCOMPARE(a.report.logo(), b.report.logo());

    const Reports::ReportsModelSettingsCsv& p = a.exportModel.reportSettings();
    const Reports::ReportsModelSettingsCsv& q = b.exportModel.reportSettings();
    QCOMPARE(p.separatorType(), q.separatorType());
    QCOMPARE(p.textDelimiterType(), q.textDelimiterType());
    QCOMPARE(p.splitRows(), q.splitRows());
    QCOMPARE(p.rowsPerFile(), q.rowsPerFile());

    QCOMPARE(a.media.wifi().isActive(), b.media.wifi().isActive());
}

QByteArray wrap(const QByteArray& body)
{
    // Puts the given elements directly under the expected root, so that a row of test data holds
    // only what it is about.
    return "<VantrelConfiguration>" + body + "</VantrelConfiguration>";
}

} // namespace

// The codec works straight on the objects behind groups(). The tests therefore compare the objects
// themselves, or the text they give when written again, and each builds its own set so that no
// state passes between tests.
class TstVtl15CsxmApplication : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void roundTrip();
    void versionAndGroupCounts_data();
    void versionAndGroupCounts();
    void unreadableFieldsTakeTheirFallbacks_data();
    void unreadableFieldsTakeTheirFallbacks();
    void refusedTextChangesNothing_data();
    void refusedTextChangesNothing();
    void readGroup();
};

void TstVtl15CsxmApplication::layout()
{
    // The objects are left at their defaults, so the layout below is what is written even when
    // nobody has changed a setting.
    Objects o;
    const QByteArray text = Vtl15CsxmApplication(o.groups()).serialize();
    QVERIFY(!text.startsWith("<?xml"));
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("VantrelConfiguration"));
    QCOMPARE(root.attributes().count(), 0);
    QStringList children;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    // The complete list is compared, so a new, missing or moved group fails here.
    QCOMPARE(children,
             QStringList({"DocumentVersion", "Configuration", "LiveMode", "Analysis",
                          "ReportAdditionalData", "Export", "Media"}));
    QCOMPARE(root.firstChildElement().attribute("number"), QStringLiteral("1.0.3"));
    // Fixes the form of the text too: each child on a line of its own, indented by one space, and
    // closed in the same tag when it has no content.
    QVERIFY(text.contains("\n <DocumentVersion number=\"1.0.3\"/>\n"));

    QStringList configuration;
    const QDomElement group = root.firstChildElement("Configuration");
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        configuration << e.tagName();
    QCOMPARE(configuration,
             QStringList({"DefaultNorm", "Display", "Language", "Analyzer", "AnalyzerBase",
                          "Updates", "Import", "Curves", "Settings", "Tariffs"}));
    // All ten currency countries, in their fixed order.
    QStringList countries;
    const QDomElement tariffs = group.firstChildElement("Tariffs");
    // Searching by name passes over the other children of Tariffs, so the list holds only
    // currencies, in file order.
    for (QDomElement e = tariffs.firstChildElement("Currency"); !e.isNull();
         e = e.nextSiblingElement("Currency"))
        countries << e.attribute("country");
    QCOMPARE(countries,
             QStringList({"pl_PL", "en_GB", "en_US", "de_DE", "ru_RU", "uk_UA", "es_MX", "zh_CN",
                          "zh_MO", "nl_NL"}));
    // The count of visible zones belongs to the multi-zone tariff and is looked for inside that
    // element, not beside it.
    QVERIFY(!tariffs.firstChildElement("TariffMultiZone")
                 .firstChildElement("VisibleBillingZoneCount")
                 .isNull());
}

void TstVtl15CsxmApplication::roundTrip()
{
    Objects written;
    fill(written);
    const QByteArray text = Vtl15CsxmApplication(written.groups()).serialize();

    Objects read;
    // Given a name because the version is asked for after reading, while the other tests mostly
    // use a codec for a single call.
    Vtl15CsxmApplication codec(read.groups());
    QCOMPARE(codec.deserialize(text), Status_Ok);
    // The text number "1.0.3" is reported as 4. In the rows further down "1.0.1" gives 2, and a
    // text that is not known gives 0.
    QCOMPARE(codec.documentVersion(), 4);
    // The values are compared before the bytes because the bytes alone would not be enough: a
    // field missing from the file would be missing both times, and the texts would still agree.
    compare(written, read);
    // Written again, the same bytes: nothing is lost or reordered on the way.
    QCOMPARE(Vtl15CsxmApplication(read.groups()).serialize(), text);
}

void TstVtl15CsxmApplication::versionAndGroupCounts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("analyzerRead");
    QTest::addColumn<bool>("reportRead");

    const QByteArray configuration = "<Configuration><Analyzer Type=\"X\"/></Configuration>";
    const QByteArray report = "<ReportAdditionalData reportnumber=\"9\"/>";
    // A root without children is accepted: the version is 0, and both groups keep what they had.
    QTest::newRow("no children") << QByteArray() << 0 << false << false;
    QTest::newRow("version 1.0.1")
        << "<DocumentVersion number=\"1.0.1\"/>" + configuration << 2 << true << false;
    // One version element of this kind would give 4. Two of them give 0, but this does not stop
    // the groups from being read.
    QTest::newRow("two versions, groups still read")
        << "<DocumentVersion number=\"1.0.3\"/><DocumentVersion number=\"1.0.3\"/>" + configuration
            + report
        << 0 << true << true;
    // This text begins with "1.0.1", so a comparison of the beginning alone would report 2. The
    // whole text must match, and the report is read in spite of the unknown version.
    QTest::newRow("later version text")
        << "<DocumentVersion number=\"1.0.10\"/>" + report << 0 << false << true;
    // With the same group present twice neither copy is read, not even the first. The
    // configuration occurs once and is read as usual.
    QTest::newRow("report twice kept, configuration read")
        << configuration + report + report << 0 << true << false;
}

void TstVtl15CsxmApplication::versionAndGroupCounts()
{
    QFETCH(QByteArray, body);
    QFETCH(int, version);
    QFETCH(bool, analyzerRead);
    QFETCH(bool, reportRead);

    Objects o;
    // Both fields get a mark of their own, so a group that was skipped can be told from one that
    // was read and from one that was reset.
    o.configuration.analyzer().setType(QStringLiteral("kept"));
    o.report.setReportNumber(QStringLiteral("kept"));
    Vtl15CsxmApplication codec(o.groups());
    // None of the rows is an error: an odd count or version only decides what is read.
    QCOMPARE(codec.deserialize(wrap(body)), Status_Ok);
    QCOMPARE(codec.documentVersion(), version);
    QCOMPARE(o.configuration.analyzer().type(),
             analyzerRead ? QStringLiteral("X") : QStringLiteral("kept"));
    QCOMPARE(o.report.reportNumber(), reportRead ? QStringLiteral("9") : QStringLiteral("kept"));
}

// A field that does not read takes the fallback its format gives and refuses neither its group
// nor the file: every other value of the file is read, so the file saved again differs from the
// user's only in that field.
void TstVtl15CsxmApplication::unreadableFieldsTakeTheirFallbacks_data()
{
    // A row names the text to find in the saved file, the damaged text put in its place, and the
    // text expected when the file is saved again.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<QByteArray>("fallback");
    // An unsigned decimal that does not read (beyond 32 bits among them) reads as 0.
    QTest::newRow("CSV row count beyond 32 bits")
        << QByteArray("splitrows=\"1000\"") << QByteArray("splitrows=\"4294967296\"")
        << QByteArray("splitrows=\"0\"");
    // This value shows that nothing wraps round: 99999999999 less 23 times 2^32 leaves 1215752191,
    // which would be written instead of 0.
    QTest::newRow("billing zone year beyond 32 bits")
        << QByteArray("year=\"2025\"") << QByteArray("year=\"99999999999\"")
        << QByteArray("year=\"0\"");
    // 4294967296 is 2^32, one more than 32 bits can hold.
    QTest::newRow("phasor angle beyond 32 bits")
        << QByteArray("angle=\"120\"") << QByteArray("angle=\"4294967296\"")
        << QByteArray("angle=\"0\"");
    QTest::newRow("plot line thickness beyond 32 bits")
        << QByteArray("PlotLineThickness=\"5\"") << QByteArray("PlotLineThickness=\"4294967296\"")
        << QByteArray("PlotLineThickness=\"0\"");
    // Texts outside their tables read as the table's fallback, without a message.
    QTest::newRow("calibration period outside its table")
        << QByteArray("CalibrationPeriod=\"24 MONTHS\"")
        << QByteArray("CalibrationPeriod=\"36 MONTHS\"")
        << QByteArray("CalibrationPeriod=\"12 MONTHS\"");
    // The table is searched for the exact name it holds, and a country spelled in another language
    // falls back to "System".
    QTest::newRow("language outside its table")
        << QByteArray("Country=\"France\"") << QByteArray("Country=\"Frankreich\"")
        << QByteArray("Country=\"System\"");
    // The words are compared with regard to case, so "true" is not TRUE and reads as the fallback.
    QTest::newRow("flag in another case")
        << QByteArray("Fullscreen=\"TRUE\"") << QByteArray("Fullscreen=\"true\"")
        << QByteArray("Fullscreen=\"FALSE\"");
}

void TstVtl15CsxmApplication::unreadableFieldsTakeTheirFallbacks()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, damaged);
    QFETCH(QByteArray, fallback);

    Objects saved;
    fill(saved);
    const QByteArray text = Vtl15CsxmApplication(saved.groups()).serialize();
    // Without this check a row could prove nothing: if its text were not found, neither
    // replacement would change anything and the two results would still agree. A second occurrence
    // would damage more than one field.
    QCOMPARE(text.count(written), 1);
    QByteArray file = text;
    file.replace(written, damaged);

    // A fresh set of objects, so every value other than a default in the final text must have come
    // from the damaged file.
    Objects read;
    QCOMPARE(Vtl15CsxmApplication(read.groups()).deserialize(file), Status_Ok);
    // Built from the undamaged text, so the comparison allows exactly one difference: the fallback
    // in place of the value.
    QByteArray expected = text;
    expected.replace(written, fallback);
    QCOMPARE(Vtl15CsxmApplication(read.groups()).serialize(), expected);
}

void TstVtl15CsxmApplication::refusedTextChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    QTest::newRow("empty") << QByteArray() << int(Status_ReadError);
    QTest::newRow("not XML") << QByteArray("VantrelConfiguration") << int(Status_ReadError);
    // The analyzer element is already complete when the text breaks off. It still must not be
    // applied, because the document as a whole does not parse.
    QTest::newRow("truncated") << QByteArray(
        "<VantrelConfiguration><Configuration><Analyzer Type=\"X\"/>")
                               << int(Status_ReadError);
    // The group inside is valid and would be read under the right root, so the refusal rests on
    // the name of the root alone.
    QTest::newRow("other root") << QByteArray(
        "<Other><Configuration><Analyzer Type=\"X\"/></Configuration></Other>")
                                << int(Status_ReadError);
}

void TstVtl15CsxmApplication::refusedTextChangesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);

    Objects o;
    // Filled with values that differ from the defaults, so a reset to defaults would be seen as
    // well as an overwritten field.
    fill(o);
    const QByteArray before = Vtl15CsxmApplication(o.groups()).serialize();
    // The pattern matches any warning with text in it, but one must come: QtTest fails the test if
    // a message announced this way does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("."));
    QCOMPARE(int(Vtl15CsxmApplication(o.groups()).deserialize(text)), status);
    QCOMPARE(Vtl15CsxmApplication(o.groups()).serialize(), before);
}

void TstVtl15CsxmApplication::readGroup()
{
    Objects saved;
    // Two groups are changed in the saved text, and only one of them is asked for below.
    saved.liveMode.phasor().user().setAngle(45);
    saved.configuration.analyzer().setType(QStringLiteral("saved"));
    QByteArray text = Vtl15CsxmApplication(saved.groups()).serialize();

    // Only the live-mode copy of the dialog changes.
    Objects dialog;
    // The codec handed to readGroup decides both which group is looked for and which object
    // receives it.
    Vtl15CsxplLiveMode liveCodec(&dialog.liveMode, nullptr);
    QCOMPARE(Vtl15CsxmApplication::readGroup(text, liveCodec), Status_Ok);
    QCOMPARE(dialog.liveMode.phasor().user().angle(), 45u);
    // The saved text has an analyzer type in its configuration group. It stays empty here because
    // that group was not asked for.
    QCOMPARE(dialog.configuration.analyzer().type(), QString());
    // The codec belongs to the caller and outlives the call, so readGroup must not leave it
    // attached to a parent element.
    QVERIFY(liveCodec.parentElement() == nullptr);

    // Of several matches the first is read.
    Vtl15Cpc configuration;
    Vtl15CsxpcConfiguration group(&configuration, 4, nullptr);
    // This differs from reading the whole file, where a group present twice is not read at all.
    const QByteArray two = wrap("<Configuration><Analyzer Type=\"first\"/></Configuration>"
                                "<Configuration><Analyzer Type=\"second\"/></Configuration>");
    QCOMPARE(Vtl15CsxmApplication::readGroup(two, group), Status_Ok);
    QCOMPARE(configuration.analyzer().type(), QStringLiteral("first"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("group not read"));
    // The document is valid and only the group is missing, which has a status of its own, apart
    // from a text that cannot be read.
    QCOMPARE(Vtl15CsxmApplication::readGroup(wrap(QByteArray()), group), Status_NotFound);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not readable"));
    // The element has the name of the group but stands as the root. readGroup looks only inside a
    // VantrelConfiguration root, so this is a read error and not a match.
    QCOMPARE(Vtl15CsxmApplication::readGroup("<Configuration/>", group), Status_ReadError);
    // After both failed calls the object still holds the value from the last successful one.
    QCOMPARE(configuration.analyzer().type(), QStringLiteral("first"));
}

VTL_TEST_MAIN_CORE(TstVtl15CsxmApplication)
#include "tst_vtl15csxmapplication.moc"
