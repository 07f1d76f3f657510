/*
 * Checks a configuration object and the groups it holds: start values, key texts, emitted signals,
 * list edits and assignment. Two tables drive the signal test: one lists edits as function
 * pointers, the other the signal counts expected for them, and they are paired by position alone.
 * The norm tracker is a process-wide instance that starts without a default norm. The set-up
 * therefore builds one norm group before initialising the tracker with a temporary folder, and
 * later tests use both the tracker and that early group. Otherwise the tests build their own
 * objects and depend on no order among themselves.
 */
#include "NormTracker.h"
#include "Vtl15Cpc.h"
#include "Vtl15TariffConflicts.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <iterator>
#include <memory>

using namespace Vtl15;

namespace {

// One change of a configuration field and the group it belongs to.
struct Change
{
    // Becomes the QtTest row tag, so a failing row is reported by this text.
    const char* name;
    // A plain function pointer, which works because the lambdas in the table capture nothing.
    void (*apply)(Vtl15Cpc& configuration);
    // Finds the object whose signals are counted. It is called on the same configuration that is
    // then edited, so a returned reference to a different group would count nothing.
    Vtl15Ipg& (*group)(Vtl15Cpc& configuration);
};

Vtl15Ipg& normGroup(Vtl15Cpc& c)
{
    return c.defaultNorm();
}
Vtl15Ipg& displayGroup(Vtl15Cpc& c)
{
    return c.display();
}
Vtl15Ipg& languageGroup(Vtl15Cpc& c)
{
    return c.language();
}
Vtl15Ipg& analyzerGroup(Vtl15Cpc& c)
{
    return c.analyzer();
}
Vtl15Ipg& analyzerBaseGroup(Vtl15Cpc& c)
{
    return c.analyzerBase();
}
Vtl15Ipg& updatesGroup(Vtl15Cpc& c)
{
    return c.updates();
}
Vtl15Ipg& importGroup(Vtl15Cpc& c)
{
    return c.importConfig();
}
Vtl15Ipg& pathsGroup(Vtl15Cpc& c)
{
    return c.settingsDefault();
}
Vtl15Ipg& tariffsGroup(Vtl15Cpc& c)
{
    return c.tariffs();
}
// The tariff itself rather than the tariffs group above it, because setting a name is reported by
// the tariff that was edited.
Vtl15Ipg& singleZoneTariff(Vtl15Cpc& c)
{
    return c.tariffs().singleZone();
}

// The order here must match the rows of expected counts in changeReporting_data, which are looked
// up by the same index. The "unchanged" entries write the value a new configuration already has,
// so they rely on the defaults: fullscreen is false and the country is AnyCountry. If a default
// changes, those entries become real changes and their expected zeros no longer hold.
const Change kChanges[] = {
    {"fullscreen on", [](Vtl15Cpc& c) { c.display().setFullscreen(true); }, displayGroup},
    {"fullscreen unchanged", [](Vtl15Cpc& c) { c.display().setFullscreen(false); }, displayGroup},
    {"text under icon off", [](Vtl15Cpc& c) { c.display().setTextUnderIconOnToolBar(false); },
     displayGroup},
    {"start-up window off", [](Vtl15Cpc& c) { c.display().setShowStartupWindow(false); },
     displayGroup},
    {"settings modes window off",
     [](Vtl15Cpc& c) { c.display().setShowAnalyzerSettingsModesWindow(false); }, displayGroup},
    {"country", [](Vtl15Cpc& c) { c.language().setCountry(QLocale::Germany); }, languageGroup},
    {"country unchanged", [](Vtl15Cpc& c) { c.language().setCountry(QLocale::AnyCountry); },
     languageGroup},
    {"norm name", [](Vtl15Cpc& c) { c.defaultNorm().setNormName(QStringLiteral("other.xml")); },
     normGroup},
    {"norm name empty", [](Vtl15Cpc& c) { c.defaultNorm().setNormName(QString()); }, normGroup},
    {"norm name unchanged",
     [](Vtl15Cpc& c) { c.defaultNorm().setNormName(c.defaultNorm().normName()); }, normGroup},
    {"analyzer type", [](Vtl15Cpc& c) { c.analyzer().setType(QStringLiteral("OQT-R35")); },
     analyzerGroup},
    {"reminder on", [](Vtl15Cpc& c) { c.analyzerBase().setWarning(true); }, analyzerBaseGroup},
    {"calibration period",
     [](Vtl15Cpc& c) {
         // Differs from the default of 12 months, so the zero signals expected for this entry show
         // that the setter is silent, not that the value stayed the same.
         c.analyzerBase().setCalibrationPeriod(Vtl15CpcAnalyzerBase::CalibrationPeriod_24Months);
     },
     analyzerBaseGroup},
    {"reminder period",
     [](Vtl15Cpc& c) {
         // Also a real change, as a new configuration starts with the month reminder.
         c.analyzerBase().setRemainderPeriod(Vtl15CpcAnalyzerBase::RemainderPeriod_Week);
     },
     analyzerBaseGroup},
    {"program updates off", [](Vtl15Cpc& c) { c.updates().setEnabled(false); }, updatesGroup},
    {"firmware updates off", [](Vtl15Cpc& c) { c.updates().setFirmware(false); }, updatesGroup},
    {"ignored version",
     [](Vtl15Cpc& c) { c.updates().setIgnoredUpdateVersion(QStringLiteral("3.10")); },
     updatesGroup},
    {"time zone", [](Vtl15Cpc& c) { c.importConfig().setTimeZone(Vtl15CpiConfig::kTimeZoneUtc); },
     importGroup},
    {"excluded path", [](Vtl15Cpc& c) { c.importConfig().addExcludedPath(QStringLiteral("C:\\")); },
     importGroup},
    {"excluded paths cleared", [](Vtl15Cpc& c) { c.importConfig().clearExcludedPaths(); },
     importGroup},
    {"default settings path",
     [](Vtl15Cpc& c) { c.settingsDefault().appendPathItem(Vtl15CpcSettingsPathItem()); },
     pathsGroup},
    {"default settings paths cleared", [](Vtl15Cpc& c) { c.settingsDefault().clearPathItems(); },
     pathsGroup},
    {"tariff name", [](Vtl15Cpc& c) { c.tariffs().singleZone().setName(QStringLiteral("G11")); },
     singleZoneTariff},
    {"currency", [](Vtl15Cpc& c) { c.tariffs().setCurrency(QStringLiteral("EUR")); }, tariffsGroup},
};

Vtl15CpcSettingsPathItem item(const char* type, const char* path, bool usePath)
{
    return Vtl15CpcSettingsPathItem(QString::fromLatin1(type), QString::fromLatin1(path), usePath);
}

// On an empty list the two items land at positions 0 and 1, and each append emits one
// signalDataChanged. Callers rely on the R26 item being at position 1 with its flag off.
void fillPaths(Vtl15CpcSettingsDefault& paths)
{
    paths.appendPathItem(item("OQT-R35", "/settings/r35.set", true));
    paths.appendPathItem(item("OQT-R26", "/settings/r26.set", false));
}

} // namespace

// The program configuration: defaults, change reporting, list operations and copying.
class TstVtl15Cpc : public QObject
{
    Q_OBJECT

private slots:
    // The start-up check shows the conflict message only when the multi-zone tariff's zones
    // overlap, with the tariff's own warnings.
    void startUpTariffCheck()
    {
        Vtl15Cpc configuration;
        Vtl15CpcTariffMultiZone& tariff = configuration.tariffs().multiZone();
        const QSet<Qt::DayOfWeek> weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                           Qt::Friday};
        // Both zones get the same dates and the same days, so they share the March weekdays and
        // give exactly one conflict.
        for (auto type : {Vtl15CetfTariffsSettings::ZoneType_Multi1,
                          Vtl15CetfTariffsSettings::ZoneType_Multi2}) {
            Vtl15CpcBillingZone& zone = tariff.billingZone(type);
            zone.setYear(2024);
            zone.setDates(QDate(2024, 3, 1), QDate(2024, 3, 31));
            zone.setDays(weekdays);
        }
        QList<QPair<int, QStringList>> shown;
        // Stands in for the message window by recording each call, which lets the test count the
        // messages and compare their texts.
        const MessageDisplay display = [&shown](int message, const QStringList& texts) {
            shown.append(qMakePair(message, texts));
        };
        // The conflicts come back twice, as the return value and as the texts handed to the
        // display, and the two lists must be equal.
        const QStringList warnings = checkTariffConflicts(configuration, display);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first, int(Message_TariffConflicts));
        QCOMPARE(shown.first().second, warnings);

        // Only the days change. The periods still coincide, but Monday to Friday and the weekend
        // have no day in common, so the conflict ends.
        tariff.billingZone(Vtl15CetfTariffsSettings::ZoneType_Multi2)
            .setDays({Qt::Saturday, Qt::Sunday});
        QVERIFY(checkTariffConflicts(configuration, display).isEmpty());
        // Still the one message from the first check: without a conflict the display is not called
        // at all.
        QCOMPARE(shown.size(), 1);
    }

    // QtTest runs this slot before the test functions wherever it is declared, and skips them if
    // it fails.
    void initTestCase()
    {
        QVERIFY(m_normFolder.isValid());
        // The tracker is shared by the whole process, so the set-up is valid only if nothing has
        // given it a default norm yet.
        QVERIFY(NormTracker::instance()->defaultNormName().isEmpty());
        // Must come before initialise(): a norm group takes its name from the tracker when it is
        // built, and this one has to start with an empty name.
        m_normlessGroup = std::make_unique<Vtl15Cpc50160DefaultNorm>();
        NormTracker::instance()->initialise(m_normFolder.path());
        // Groups built from here on start with a name, which the tests of the default norm need.
        QVERIFY(!NormTracker::instance()->defaultNormName().isEmpty());
    }

    void defaults()
    {
        const Vtl15Cpc configuration;
        // Compared with the tracker's answer and not with a fixed file name, so the test holds
        // whichever norm the tracker offers.
        QCOMPARE(configuration.defaultNorm().normName(),
                 NormTracker::instance()->defaultNormName());
        QCOMPARE(configuration.display().isFullscreen(), false);
        QCOMPARE(configuration.display().isTextUnderIconOnToolBar(), true);
        QCOMPARE(configuration.display().showStartupWindow(), true);
        QCOMPARE(configuration.display().showAnalyzerSettingsModesWindow(), true);
        // Follows from the text-under-icon flag being on; it is a derived value and not a separate
        // setting.
        QCOMPARE(configuration.display().toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(configuration.language().country(), QLocale::AnyCountry);
        QVERIFY(configuration.analyzer().type().isEmpty());
        QCOMPARE(configuration.analyzerBase().isWarning(), false);
        QCOMPARE(configuration.analyzerBase().calibrationPeriod(),
                 Vtl15CpcAnalyzerBase::CalibrationPeriod_12Months);
        QCOMPARE(configuration.analyzerBase().remainderPeriod(),
                 Vtl15CpcAnalyzerBase::RemainderPeriod_Month);
        QCOMPARE(configuration.updates().isEnabled(), true);
        QCOMPARE(configuration.updates().isFirmware(), true);
        QVERIFY(configuration.updates().ignoredUpdateVersion().isEmpty());
#ifdef Q_OS_WIN
        const QStringList floppyDrives{QStringLiteral("A:\\"), QStringLiteral("B:\\")};
#else
        // Without drive letters there are no floppy drives to skip.
        const QStringList floppyDrives;
#endif
        QCOMPARE(configuration.importConfig().excludedPaths(), floppyDrives);
        QCOMPARE(configuration.importConfig().timeZone(), Vtl15CpiConfig::kTimeZoneLocal);
        QCOMPARE(configuration.settingsDefault().pathItemCount(), 0);
        // Both curve sets exist from the start, but their upper and lower curves hold no points.
        const Vtl15CmgrCurveLimits& curves = configuration.curves().curveLimits();
        for (int type : {Vtl15ImgrCurve::CurveType_ANSI, Vtl15ImgrCurve::CurveType_CBEMA}) {
            QCOMPARE(curves.curveSet(type).upperCurve().pointCount(), 0);
            QCOMPARE(curves.curveSet(type).lowerCurve().pointCount(), 0);
        }
    }

    void fileKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Takes the key constant and the expected text separately. The expected text is written
        // out as a literal, so changing a constant makes its row fail instead of changing both
        // sides together.
        const auto row = [](const char* name, const char* key, const char* expected) {
            QTest::newRow(name) << QString::fromLatin1(key) << QString::fromLatin1(expected);
        };
        row("default norm", Vtl15Cpc50160DefaultNorm::kKeyDefaultNorm, "DefaultNorm");
        row("fullscreen", Vtl15CpcDisplay::kKeyFullscreen, "Fullscreen");
        row("text under icon", Vtl15CpcDisplay::kKeyTextUnderIconOnToolBar,
            "TextUnderIconOnToolBar");
        row("start-up window", Vtl15CpcDisplay::kKeyShowStartupWindow, "ShowStartupWindow");
        row("settings modes window", Vtl15CpcDisplay::kKeyShowAnalyzerSettingsModesWindow,
            "ShowAnalyzerSettingsModesWindow");
        row("country", Vtl15CpcLanguage::kKeyCountry, "Country");
        row("analyzer type", Vtl15CpcAnalyzer::kKeyType, "Type");
        row("warning", Vtl15CpcAnalyzerBase::kKeyWarning, "Warning");
        row("calibration period", Vtl15CpcAnalyzerBase::kKeyCalibrationPeriod, "CalibrationPeriod");
        row("reminder period", Vtl15CpcAnalyzerBase::kKeyRemainderPeriod, "RemainderPeriod");
        row("updates", Vtl15CpcUpdates::kKeyEnabled, "Enabled");
        row("firmware updates", Vtl15CpcUpdates::kKeyFirmware, "Firmware");
        row("ignored version", Vtl15CpcUpdates::kKeyIgnoredUpdateVersion, "IgnoredUpdateVersion");
        row("excluded", Vtl15CpiConfig::kKeyExcluded, "Excluded");
        // Lower case, unlike the "Path" of a settings path item below. The comparison is
        // case-sensitive, so the two spellings must not be unified.
        row("excluded path", Vtl15CpiConfig::kKeyExcludedPath, "path");
        row("time zone", Vtl15CpiConfig::kKeyTimeZone, "TimeZone");
        row("path unit", Vtl15CpcSettingsDefault::kKeyPathUnit, "PathUnit");
        row("path type", Vtl15CpcSettingsPathItem::kKeyType, "Type");
        row("path", Vtl15CpcSettingsPathItem::kKeyPath, "Path");
        row("use path", Vtl15CpcSettingsPathItem::kKeyUsePath, "UsePath");
    }

    void fileKeys()
    {
        // The names given to QFETCH must equal the column names of the data function, since they
        // are looked up at run time.
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(key, expected);
    }

    // The values of the enumerations that reach the file and the calibration reminder.
    void periodValues()
    {
        // Casting to int pins the numbers themselves: inserting or reordering an enumerator shifts
        // the values after it and fails here.
        QCOMPARE(int(Vtl15CpcAnalyzerBase::CalibrationPeriod_6Months), 0);
        QCOMPARE(int(Vtl15CpcAnalyzerBase::CalibrationPeriod_12Months), 1);
        QCOMPARE(int(Vtl15CpcAnalyzerBase::CalibrationPeriod_18Months), 2);
        QCOMPARE(int(Vtl15CpcAnalyzerBase::CalibrationPeriod_24Months), 3);
        QCOMPARE(int(Vtl15CpcAnalyzerBase::RemainderPeriod_Week), 0);
        QCOMPARE(int(Vtl15CpcAnalyzerBase::RemainderPeriod_2Weeks), 1);
        QCOMPARE(int(Vtl15CpcAnalyzerBase::RemainderPeriod_Month), 2);
        // UTC is 0 and local time is 1, while a new configuration uses local time. A zero is
        // therefore not the default for this setting.
        QCOMPARE(Vtl15CpiConfig::kTimeZoneLocal, 1);
        QCOMPARE(Vtl15CpiConfig::kTimeZoneUtc, 0);
    }

    void changeReporting_data()
    {
        // Holds an index into kChanges, because function pointers are awkward to carry as test
        // data.
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("groupConfigSignals");
        QTest::addColumn<int>("groupDataSignals");
        QTest::addColumn<int>("rootConfigSignals");

        // The columns are configuration signals of the group, data signals of the group, and
        // configuration signals of the root. {1, 0, 1} means the group reports once and the root
        // passes it on; {0, 1, 0} means a data change that stays in the group; {0, 0, 0} means
        // silence, either because nothing changed or because the setter does not report.
        const int expected[][3] = {
            {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, // display
            {1, 0, 1}, {0, 0, 0},                                  // language
            {1, 0, 1}, {0, 0, 0}, {0, 0, 0},                       // default norm
            {0, 0, 0},                                             // analyzer
            {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                       // analyzer base
            {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                       // updates
            {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                       // import
            {0, 1, 0}, {0, 1, 0},                                  // default settings paths
            {0, 1, 0}, {0, 1, 0},                                  // tariffs
        };
        // Compares only the number of rows, 24 on each side. Swapping two entries in one table
        // still compiles, so a new change has to go to the same position in both.
        static_assert(std::size(expected) == std::size(kChanges), "one row per change");
        for (int i = 0; i < int(std::size(kChanges)); ++i)
            QTest::newRow(kChanges[i].name)
                << i << expected[i][0] << expected[i][1] << expected[i][2];
    }

    void changeReporting()
    {
        QFETCH(int, change);
        QFETCH(int, groupConfigSignals);
        QFETCH(int, groupDataSignals);
        QFETCH(int, rootConfigSignals);

        // A fresh configuration for each row, so no row sees values left by another and the
        // "unchanged" entries really meet the defaults.
        Vtl15Cpc configuration;
        Vtl15Ipg& group = kChanges[change].group(configuration);
        // The spies are attached before the edit, as they count only what is emitted after they
        // connect. SIGNAL() matches the signature by its text at run time, so a renamed signal has
        // to be renamed here by hand.
        QSignalSpy groupConfig(&group, SIGNAL(signalConfigChanged()));
        QSignalSpy groupData(&group, SIGNAL(signalDataChanged()));
        QSignalSpy rootConfig(&configuration, SIGNAL(signalConfigChanged()));
        QSignalSpy rootData(&configuration, SIGNAL(signalDataChanged()));
        kChanges[change].apply(configuration);
        QCOMPARE(groupConfig.count(), groupConfigSignals);
        QCOMPARE(groupData.count(), groupDataSignals);
        QCOMPARE(rootConfig.count(), rootConfigSignals);
        // Has no column of its own because it is zero for every row: even changes that a group
        // reports as data, such as a path item or the currency, do not reach the root.
        QCOMPARE(rootData.count(), 0);
    }

    void defaultNormName()
    {
        // Built while the tracker offered no norm.
        QVERIFY(m_normlessGroup->normName().isEmpty());

        // Built after the tracker was initialised, so unlike the early group it starts with a
        // non-empty name.
        Vtl15Cpc50160DefaultNorm norm;
        QSignalSpy spy(&norm, SIGNAL(signalConfigChanged()));
        norm.setNormName(QStringLiteral("pl_lv.xml"));
        // The setter ignores an empty name: the previous name stays and the count remains at the 1
        // from the first call.
        norm.setNormName(QString());
        QCOMPARE(norm.normName(), QStringLiteral("pl_lv.xml"));
        QCOMPARE(spy.count(), 1);

        // Assigning a group with an empty name does store it, with a warning and no signal.
        QTest::ignoreMessage(QtWarningMsg, "setting an empty string as default norm name");
        // The empty name that setNormName refused does get in by assignment. The expected warning
        // is registered beforehand, and QtTest fails the test if it does not appear.
        norm = *m_normlessGroup;
        QVERIFY(norm.normName().isEmpty());
        QCOMPARE(spy.count(), 1);
    }

    void toolButtonStyle()
    {
        Vtl15CpcDisplay display;
        display.setTextUnderIconOnToolBar(false);
        QCOMPARE(display.toolButtonStyle(), Qt::ToolButtonIconOnly);
        // The numbers are checked as well as the enumerators: 0 for icons only and 3 for text
        // under the icon.
        QCOMPARE(int(display.toolButtonStyle()), 0);
        display.setTextUnderIconOnToolBar(true);
        QCOMPARE(int(display.toolButtonStyle()), 3);
    }

    void excludedPaths()
    {
        Vtl15CpiConfig config;
        // A new object may already hold the floppy drives, depending on the platform. Clearing
        // first gives the same start everywhere.
        config.clearExcludedPaths();
        config.addExcludedPath(QStringLiteral("A:\\"));
        config.addExcludedPath(QStringLiteral("B:\\"));
        config.addExcludedPath(QStringLiteral("C:\\"));
        // An exact repeat is dropped, but the lower-case spelling on the next line is kept, since
        // paths are compared case-sensitively. Five calls thus leave four entries.
        config.addExcludedPath(QStringLiteral("C:\\"));
        config.addExcludedPath(QStringLiteral("c:\\"));
        QCOMPARE(config.excludedPaths(), QStringList({"A:\\", "B:\\", "C:\\", "c:\\"}));

        // D is not listed, so there is nothing to replace and E is appended as the fifth entry.
        config.replaceExcludedPath(QStringLiteral("D:\\"), QStringLiteral("E:\\"));
        QCOMPARE(config.excludedPaths(), QStringList({"A:\\", "B:\\", "C:\\", "c:\\", "E:\\"}));
        // D is still not listed, but E now is, so nothing is added and the size stays 5.
        config.replaceExcludedPath(QStringLiteral("D:\\"), QStringLiteral("E:\\"));
        QCOMPARE(config.excludedPaths().size(), 5);
        // A listed path becomes the new one even when that is listed already.
        config.replaceExcludedPath(QStringLiteral("A:\\"), QStringLiteral("E:\\"));
        QCOMPARE(config.excludedPaths(), QStringList({"E:\\", "B:\\", "C:\\", "c:\\", "E:\\"}));

        // Removes every equal entry and not just the first. E stands at positions 0 and 4 here, so
        // five entries become three.
        config.removeExcludedPath(QStringLiteral("E:\\"));
        QCOMPARE(config.excludedPaths(), QStringList({"B:\\", "C:\\", "c:\\"}));
        config.clearExcludedPaths();
        QVERIFY(config.excludedPaths().isEmpty());
    }

    void pathItems()
    {
        Vtl15CpcSettingsDefault paths;
        QSignalSpy spy(&paths, SIGNAL(signalDataChanged()));
        // Clearing reports a change even when the list is already empty, which is where the first
        // signal comes from.
        paths.clearPathItems();
        QCOMPARE(spy.count(), 1);
        fillPaths(paths);
        QCOMPARE(spy.count(), 3);

        // With two items, index 5 is out of range. The item is appended at position 2, without
        // padding the gap, and reported like any other append.
        paths.setPathItem(5, item("OQT-R18", "/r18.set", true));
        QCOMPARE(spy.count(), 4);
        QCOMPARE(paths.pathItemCount(), 3);
        QCOMPARE(paths.pathItem(2), item("OQT-R18", "/r18.set", true));

        // Replacing an existing item emits nothing, so the count stays 4 although the item has
        // changed. Code that needs to react to such an edit cannot rely on this signal.
        paths.setPathItem(0, item("OQT-R35", "/other.set", false));
        QCOMPARE(spy.count(), 4);
        QCOMPARE(paths.pathItem(0), item("OQT-R35", "/other.set", false));

        // A negative index also appends and does not fail, giving the fourth item.
        paths.setPathItem(-1, item("negative", "", false));
        QCOMPARE(paths.pathItemCount(), 4);

        QCOMPARE(paths.indexOfType(QStringLiteral("OQT-R26")), 1);
        // The type is matched case-sensitively, and -1 stands for not found.
        QCOMPARE(paths.indexOfType(QStringLiteral("oqt-r26")), -1);
        QCOMPARE(paths.pathItem(-1), Vtl15CpcSettingsPathItem());
        // The count is the first index past the end, so this is the upper limit. Reading out of
        // range yields a default item, with an empty type and the flag off, and does not fail.
        QCOMPARE(paths.pathItem(paths.pathItemCount()), Vtl15CpcSettingsPathItem());
        QVERIFY(paths.pathItem(-1).type().isEmpty());
        QCOMPARE(paths.pathItem(-1).usePath(), false);
    }

    void pathItemsAssignment()
    {
        Vtl15CpcSettingsDefault target;
        Vtl15CpcSettingsDefault source;
        fillPaths(target);
        fillPaths(source);
        // Attached after both lists are filled, so the appends are not counted.
        QSignalSpy spy(&target, SIGNAL(signalDataChanged()));
        // The lists are equal item by item, and assigning an equal list is not reported.
        target = source;
        QCOMPARE(spy.count(), 0);

        // Only the flag differs from the target's item, false against true. That is enough for the
        // assignment to count as a change, and it gives one signal for the whole list.
        source.setPathItem(1, item("OQT-R26", "/settings/r26.set", true));
        target = source;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(target.pathItem(1).usePath(), true);
    }

    // The curves carry no meta-object of their own; every other group does.
    void classNames()
    {
        const Vtl15Cpc configuration;
        // metaObject() is virtual, so this gives the name of the most derived class that has
        // Q_OBJECT; a class without it answers with the name of its nearest base that has one.
        const auto name = [](const QObject& group) {
            return QByteArray(group.metaObject()->className());
        };
        QCOMPARE(name(configuration), QByteArray("Vtl15::Vtl15Cpc"));
        QCOMPARE(name(configuration.defaultNorm()), QByteArray("Vtl15::Vtl15Cpc50160DefaultNorm"));
        QCOMPARE(name(configuration.display()), QByteArray("Vtl15::Vtl15CpcDisplay"));
        QCOMPARE(name(configuration.language()), QByteArray("Vtl15::Vtl15CpcLanguage"));
        QCOMPARE(name(configuration.analyzer()), QByteArray("Vtl15::Vtl15CpcAnalyzer"));
        QCOMPARE(name(configuration.analyzerBase()), QByteArray("Vtl15::Vtl15CpcAnalyzerBase"));
        QCOMPARE(name(configuration.updates()), QByteArray("Vtl15::Vtl15CpcUpdates"));
        QCOMPARE(name(configuration.importConfig()), QByteArray("Vtl15::Vtl15CpiConfig"));
        QCOMPARE(name(configuration.settingsDefault()),
                 QByteArray("Vtl15::Vtl15CpcSettingsDefault"));
        QCOMPARE(name(configuration.tariffs()), QByteArray("Vtl15::Vtl15CpcTariffs"));
        // The base class name appears here for that reason. Adding Q_OBJECT to the curves class
        // would change this result.
        QCOMPARE(name(configuration.curves()), QByteArray("Vtl15::Vtl15Ipg"));
    }

    void rootAssignment()
    {
        // The values set below differ from those of a new configuration, so each check on the
        // target can tell a copied field from one that was left alone.
        Vtl15Cpc source;
        source.defaultNorm().setNormName(QStringLiteral("other.xml"));
        source.display().setFullscreen(true);
        source.language().setCountry(QLocale::Poland);
        source.analyzer().setType(QStringLiteral("OQT-R26"));
        source.analyzerBase().setCalibrationPeriod(Vtl15CpcAnalyzerBase::CalibrationPeriod_6Months);
        source.updates().setIgnoredUpdateVersion(QStringLiteral("3.2"));
        source.importConfig().setTimeZone(Vtl15CpiConfig::kTimeZoneUtc);
        fillPaths(source.settingsDefault());
        source.tariffs().singleZone().setName(QStringLiteral("G11"));
        source.tariffs().singleZone().setRate(Vtl15CetfTariffsSettings::TariffRateType_AllDay, 0.8);
        source.curves().curveLimits().ansi().upperCurve().appendPoint(
            Vtl15CmgrCurvePoint(0.5f, 0.75f));

        Vtl15Cpc target;
        QSignalSpy rootConfig(&target, SIGNAL(signalConfigChanged()));
        QSignalSpy paths(&target.settingsDefault(), SIGNAL(signalDataChanged()));
        // The norm name, display and country all change here, yet the root emits no configuration
        // signal. Only the list of default settings paths reports, with a single data signal for
        // its two items.
        target = source;
        QCOMPARE(rootConfig.count(), 0);
        QCOMPARE(paths.count(), 1);
        QCOMPARE(target.defaultNorm().normName(), QStringLiteral("other.xml"));
        QCOMPARE(target.display().isFullscreen(), true);
        QCOMPARE(target.language().country(), QLocale::Poland);
        QCOMPARE(target.analyzer().type(), QStringLiteral("OQT-R26"));
        QCOMPARE(target.analyzerBase().calibrationPeriod(),
                 Vtl15CpcAnalyzerBase::CalibrationPeriod_6Months);
        QCOMPARE(target.updates().ignoredUpdateVersion(), QStringLiteral("3.2"));
        QCOMPARE(target.importConfig().timeZone(), Vtl15CpiConfig::kTimeZoneUtc);
        QCOMPARE(target.settingsDefault().pathItemCount(), 2);
        // The tariffs are left to the caller.
        QVERIFY(target.tariffs().singleZone().name().isEmpty());
        // The source holds 0.8 for this rate, so the 0.0 of a new tariff shows that it was not
        // copied.
        const auto allDay = Vtl15CetfTariffsSettings::TariffRateType_AllDay;
        QCOMPARE(target.tariffs().singleZone().rate(allDay), 0.0);
        // So are the curves, whose changes reach no signal of the configuration.
        QCOMPARE(target.curves().curveLimits().ansi().upperCurve().pointCount(), 0);
        Vtl15CmgrCurveSetCBEMA& cbema = target.curves().curveLimits().cbema();
        // Edits a curve and its selection directly, to show that the root stays silent for these
        // as well.
        cbema.lowerCurve().appendPoint(Vtl15CmgrCurvePoint());
        cbema.select(&cbema.lowerCurve(), 0);
        QCOMPARE(rootConfig.count(), 0);

        // The bindings of the target still report after the assignment.
        target.display().setFullscreen(false);
        QCOMPARE(rootConfig.count(), 1);
    }

private:
    // The folder is deleted together with the test object, so it exists for as long as the tests
    // that use the tracker run.
    QTemporaryDir m_normFolder;
    // Kept as a member because a group with an empty start name cannot be built once the tracker
    // is initialised. The tests only read it.
    std::unique_ptr<Vtl15Cpc50160DefaultNorm> m_normlessGroup;
};

// The class has Q_OBJECT in a source file, so the generated moc code must be included below, after
// the class definition.
VTL_TEST_MAIN_CORE(TstVtl15Cpc)
#include "tst_vtl15cpc.moc"
