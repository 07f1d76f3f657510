// ctest-variants: de_DE
// The installed models reach the settings layer through the real catalogue, without fakes: the
// lookups, the capabilities every section of a point takes from its analyzer, what each model
// gives the norm report (flagged-data firmware, control signals, interharmonics), the choice
// lists and pages of a real model, and settings files of an R35 and an R26 analyzer read and
// written back.

#include "VtlTest.h"

#include "ModelModules.h"
#include "Vtl15CmgAnalyzerFeatures.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15CmgModelDescription.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CasR35MeasurementPoint.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15Csxps.h"
#include "Vtl15IaaSettings.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

using namespace Vtl15;

namespace {

// One shared instance serves the whole run, so the tests see the models that initTestCase installs
// and must not expect a fresh catalogue.
const Vtl15CmgModelCatalogue& catalogue()
{
    return Vtl15CmgModelCatalogue::instance();
}

// The index is zero-based: callers run from 0 to kPointCount - 1, while the names and periods
// written by fillDocument count from 1.
Vtl15CpsMeasurementPoint& pointOf(Vtl15Cps& document, int index)
{
    return document.measurementPoint(Vtl15CmgMeasurementPointNumber(index));
}

// A document for the model with the periodic waveform logging and other flags on in every point.
void fillDocument(Vtl15Cps& document, const QString& model)
{
    // The lookup gives null for a model that is not installed, so callers pass installed names.
    // All points of the document share this one analyzer object.
    const Vtl15IpsAnalyzerCapabilities* analyzer = catalogue().analyzerByName(model);
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        Vtl15CpsMeasurementPoint& point = pointOf(document, index);
        Vtl15CpsGeneral& general = point.general();
        // The analyzer goes in before any flag, because the sections take their recording
        // capabilities from it. A point without an analyzer has none to decide by, as
        // sectionsTakeTheAnalyzersCapabilities checks for the waveform section.
        general.setAnalyzer(analyzer);
        general.setMainsType(3);
        general.setNominalVoltage(230);
        general.setClampsType(1);
        general.setAveragingTime(13);
        general.setNpeVoltageEnabled(true);
        general.setNCurrentEnabled(true);
        general.setControlSignalUR1Enabled(true);
        general.setControlSignalUR2Enabled(true);
        general.voltageTransducer().setChecked(true);
        general.currentTransducer().setChecked(true);
        general.minimumCurrent().setChecked(true);
        // Every flag the model offers: each measure and source of the aggregation, each event,
        // each waveform logging; the sections keep only what the model records.
        for (int measure = 0; measure < 256; ++measure) {
            // With 256 measures and four sources this makes 1024 calls per point. The list need
            // not be matched to the model, and a newly supported measure is covered without a
            // change here.
            for (const int source : {128, 129, 130, 131})
                point.aggregate().setStoredChecked(MeasureType(measure), source, true);
            // A negative index marks a measure that has no event, so only the others reach the
            // event section.
            if (Vtl15CpsEventOverridable::eventIndex(measure) >= 0)
                point.event().setEventCheckedStored(measure, true);
        }
        for (const int measure : {0, 1, 35, 49, 50, 37}) {
            // The first argument picks the kind of logging. Kind 0 is the periodic one, whose
            // measures 0 and 1 the round trip later reads back as voltage and current waveforms.
            point.oscillogram().setChecked(0, measure, true);
            point.oscillogram().setChecked(1, measure, true);
        }
        // The names differ from point to point (index 0 becomes "Point 1"), so points that were
        // swapped or written twice would change the file.
        point.additional().setPointName(QStringLiteral("Point %1").arg(index + 1));
        for (int number = 1; number <= 4; ++number) {
            point.periods().period(number).setStartEnabled(true);
            point.periods().period(number).setStopEnabled(true);
        }
    }
}

// The R35 settings image of a document point: its recording configuration in the format-6
// layout with the checksum.
QByteArray imageOf(const Vtl15CpsMeasurementPoint& point)
{
    // The image is built in three steps: the adapter writes the point into the recording
    // configuration, the record wraps that, and the serializer lays out the bytes. A failure in
    // the first or last step gives an empty array, so callers check for that before they compare
    // images.
    OqtMeterRecordingConfiguration config;
    if (Vtl15CasR35MeasurementPoint(QStringLiteral("OQT-R35"), &catalogue()).write(config, point)
        != Status_Ok)
        return QByteArray();
    Vtl15CmsR35MeasurementPoint record;
    // The number is fixed at 0, so it can never be the reason why the images of two points differ.
    record.setPointNumber(Vtl15CmgMeasurementPointNumber(0));
    record.setPointConfiguration(config);
    QByteArray body;
    if (Vtl15CssR35v6msMeasurementPoint_Entire(&record).serialize(body) != Status_Ok)
        return QByteArray();
    // The checksum covers the body alone and is appended after it. A change to the body after this
    // calculation would leave the two out of step.
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

QByteArray written(Vtl15Cps& document)
{
    return Vtl15Csxps(&document, &catalogue(), nullptr).serialize();
}

} // namespace

// Qt Test runs initTestCase first and then the slots in the order declared here. A slot with a
// matching _data function runs once per row. Tests that need points or documents build their own,
// so what they set does not reach the next test.
class TstVtl15CmgModelCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookups();
    void sectionsTakeTheAnalyzersCapabilities();
    void choiceListsAndMenuOfARealModel();
    void installedAndOfferedAnalyzers();
    void reportCapabilitiesPerModel_data();
    void reportCapabilitiesPerModel();
    void settingsFilesRoundTrip_data();
    void settingsFilesRoundTrip();
    void r35ImageThroughTheModulesAdapter();
};

void TstVtl15CmgModelCatalogue::initTestCase()
{
    // If this check fails, Qt Test runs none of the other slots, which spares a list of failures
    // that all come from missing models.
    QVERIFY(installProgramModels(false));
}

void TstVtl15CmgModelCatalogue::lookups()
{
    const Vtl15IpsAnalyzerCapabilities* r35 = catalogue().analyzerByName(QStringLiteral("OQT-R35"));
    QVERIFY(r35 != nullptr);
    QCOMPARE(r35->analyzerType(), int(AnalyzerType_R35));
    // Pointers are compared, so both lookups must lead to the same object and not merely to equal
    // ones. The sections of a point rely on such identity too.
    QCOMPARE(catalogue().modelByName(QStringLiteral("OQT-R35")), r35);
    QCOMPARE(catalogue().moduleName(r35), QStringLiteral("OQT-R35"));
    QCOMPARE(catalogue().quadrantMeasuresMinimumFirmware(r35), QStringLiteral("1.30"));
    QCOMPARE(catalogue().powerDirectionMinimumFirmware(r35), QStringLiteral("1.43"));
    // This name stands for a model that is not installed, here and in the firmware checks below.
    // Installing a model under it would turn those expectations round.
    QVERIFY(catalogue().analyzerByName(QStringLiteral("OQT-R82")) == nullptr);
    QVERIFY(catalogue().moduleName(nullptr).isEmpty());

    QCOMPARE(catalogue().measurementPoints(QStringLiteral("OQT-R18"))->size(), 1);
    QCOMPARE(catalogue().measurementPoints(QStringLiteral("OQT-R26"))->size(), 4);
    // An unknown model gives an empty optional, which callers can tell apart from a model with a
    // list of points.
    QVERIFY(!catalogue().measurementPoints(QStringLiteral("unknown")).has_value());

    // The serials differ only in their first two digits: 26, 27 and 28 lead to three different
    // models. A serial that starts with letters leads to an empty name.
    QCOMPARE(catalogue().r26ModelForSerial(QStringLiteral("260042")), QStringLiteral("OQT-R26"));
    QCOMPARE(catalogue().r26ModelForSerial(QStringLiteral("270042")), QStringLiteral("OQT-R26K"));
    QCOMPARE(catalogue().r26ModelForSerial(QStringLiteral("280042")), QStringLiteral("OQT-R26Kx"));
    QVERIFY(catalogue().r26ModelForSerial(QStringLiteral("PA0042")).isEmpty());

    // The preset text shows whether a call wrote to its output arguments. A successful lookup
    // replaces it, and a failed one must leave it alone.
    QString supported = QStringLiteral("untouched");
    QString current = QStringLiteral("untouched");
    QVERIFY(catalogue().firmwareLimits(QStringLiteral("OQT-R35"), supported, current));
    QCOMPARE(supported, QStringLiteral("1.17"));
    QCOMPARE(current, QStringLiteral("1.30"));
    QVERIFY(catalogue().firmwareLimits(QStringLiteral("OQT-R57"), supported, current));
    QCOMPARE(supported, QStringLiteral("0.00"));
    QCOMPARE(current, QStringLiteral("1.20"));
    // The R57 lookup has left "0.00" here, so the marker is set again before the failing call.
    supported = QStringLiteral("untouched");
    QVERIFY(!catalogue().firmwareLimits(QStringLiteral("OQT-R82"), supported, current));
    QCOMPARE(supported, QStringLiteral("untouched"));
    // A model that is not installed never offers the exclusion of flagged data.
    QCOMPARE(catalogue().flaggedDataMinimumFirmware(QStringLiteral("OQT-R82")),
             QStringLiteral("9.99"));
    // An empty model name gets the same answer as an unknown one.
    QCOMPARE(catalogue().flaggedDataMinimumFirmware(QString()), QStringLiteral("9.99"));
}

void TstVtl15CmgModelCatalogue::sectionsTakeTheAnalyzersCapabilities()
{
    Vtl15CpsMeasurementPoint point;
    QVERIFY(point.oscillogram().recordingCapabilities() == nullptr);
    point.general().setAnalyzer(catalogue().analyzerByName(QStringLiteral("OQT-R35")));
    // The pointer comes from the analyzer itself. Each section must hand out this very object, so
    // a section that kept its own copy would fail.
    const Vtl15IpsRecordingCapabilities* expected =
        catalogue().analyzerByName(QStringLiteral("OQT-R35"))->recordingCapabilities();
    QVERIFY(expected != nullptr);
    QCOMPARE(point.aggregate().recordingCapabilities(), expected);
    QCOMPARE(point.additional().recordingCapabilities(), expected);
    QCOMPARE(point.oscillogram().recordingCapabilities(), expected);
    QCOMPARE(point.periods().recordingCapabilities(), expected);
    QCOMPARE(point.eventPeriod().recordingCapabilities(), expected);
    QCOMPARE(point.choice().recordingCapabilities(), expected);
    QCOMPARE(point.menu().recordingCapabilities(), expected);

    // A later analyzer is followed at once.
    point.general().setAnalyzer(catalogue().analyzerByName(QStringLiteral("OQT-R57")));
    // Nothing but the analyzer was changed on the same point, so a section that remembered the
    // capabilities from its first use would still answer with those of the R35.
    QCOMPARE(point.periods().recordingCapabilities(),
             catalogue().analyzerByName(QStringLiteral("OQT-R57"))->recordingCapabilities());
}

void TstVtl15CmgModelCatalogue::choiceListsAndMenuOfARealModel()
{
    Vtl15CpsMeasurementPoint point;
    point.general().setAnalyzer(catalogue().analyzerByName(QStringLiteral("OQT-R35")));
    point.general().setMainsType(3);
    point.general().setClampsType(1);
    QVERIFY(!point.choice().mainsTypes().isEmpty());
    // Only the first four entries are compared, in this order. The list may go on after them, but
    // inserting a type before the fifth place breaks the test.
    QCOMPARE(point.choice().mainsTypes().mid(0, 4), (QList<quint8>{1, 2, 3, 5}));
    QVERIFY(point.choice().averagingTimes().contains(13));
    QCOMPARE(point.choice().startModes(), (QList<quint8>{1, 2, 3}));
    QCOMPARE(point.choice().thdCalculations(), (QList<int>{0, 1}));
    QVERIFY(point.oscillogram().isAvailable(0, 0));

    point.general().setEn50160(true);
    // Menu items are numbered from 1. The message carries the number, since the line alone would
    // not tell which pass of the loop failed.
    for (int item = 1; item <= 5; ++item)
        QVERIFY2(point.menu().isItemEnabled(item), qPrintable(QString::number(item)));
}

void TstVtl15CmgModelCatalogue::installedAndOfferedAnalyzers()
{
    // The point has no analyzer, so both lists have to work before a model is chosen.
    Vtl15CpsMeasurementPoint point;
    const QStringList installed = point.choice().installedAnalyzers();
    // The 17 names match the 17 rows of reportCapabilitiesPerModel_data, with the same first and
    // last model. A newly installed model changes this count and needs a row there.
    QCOMPARE(installed.size(), 17);
    QCOMPARE(installed.first(), QStringLiteral("OQT-R18"));
    QCOMPARE(installed.last(), QStringLiteral("JMV-R91"));
    const QStringList offered = point.choice().offeredAnalyzers();
    // Two of the 17 installed models, OQT-R18P and OQT-R69P, are held back from the choice, which
    // leaves 15. Files may still name them, so being installed and being offered are separate
    // lists.
    QCOMPARE(offered.size(), 15);
    QVERIFY(!offered.contains(QStringLiteral("OQT-R18P")));
    QVERIFY(!offered.contains(QStringLiteral("OQT-R69P")));
    QVERIFY(offered.contains(QStringLiteral("OQT-R35")));
}

void TstVtl15CmgModelCatalogue::reportCapabilitiesPerModel_data()
{
    // The column names are looked up as text by QFETCH, so they must match the variables in
    // reportCapabilitiesPerModel. The values of a row must follow in this same order.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("flaggedData");
    QTest::addColumn<bool>("controlSignalsTab");
    QTest::addColumn<int>("lastInterharmonic");
    QTest::addColumn<bool>("recordsControlSignals");
    QTest::addColumn<bool>("recordsInterharmonics");
    // Each model by its own name, so that a model wired to a relative's answers shows; R26k and
    // the DVX-R91-PS share the classes of R26 and DVX-R91. The R57 line keeps the settings tab of
    // the control signals and the interharmonic orders but records neither.
    const struct
    {
        const char* model;
        const char* flaggedData;
        bool controlSignalsTab;
        // A model without interharmonic orders has -1 here, the upper end its order range must
        // report; 0 would be a different answer.
        int lastInterharmonic;
        bool records;
    } kModels[] = {
        {"OQT-R18", "1.07", false, -1, false},   {"OQT-R18P", "1.07", false, -1, false},
        {"OQT-R26", "9.99", false, -1, false},   {"OQT-R26K", "9.99", false, -1, false},
        {"OQT-R26Kx", "9.99", false, -1, false}, {"OQT-R35", "1.01", true, 50, true},
        {"OQT-R35B", "1.01", true, 50, true},    {"OQT-R35M", "0.06", true, 50, true},
        {"OQT-R43", "1.01", true, 50, true},     {"OQT-R64", "1.01", true, 50, true},
        {"OQT-R69", "1.01", true, 50, true},     {"OQT-R69P", "1.01", true, 50, true},
        {"OQT-R57", "0.00", true, 40, false},    {"HQZ-R57", "0.00", true, 40, false},
        {"DVX-R91", "0.00", true, 40, false},    {"DVX-R91-PS", "0.00", true, 40, false},
        {"JMV-R91", "0.00", true, 40, false},
    };
    for (const auto& row : kModels) {
        // The field records is streamed twice because it fills both recordsControlSignals and
        // recordsInterharmonics. A model that records only one of them would need a second field.
        QTest::newRow(row.model) << QString::fromLatin1(row.model)
                                 << QString::fromLatin1(row.flaggedData) << row.controlSignalsTab
                                 << row.lastInterharmonic << row.records << row.records;
    }
}

void TstVtl15CmgModelCatalogue::reportCapabilitiesPerModel()
{
    QFETCH(QString, model);
    QFETCH(QString, flaggedData);
    QFETCH(bool, controlSignalsTab);
    QFETCH(int, lastInterharmonic);
    QFETCH(bool, recordsControlSignals);
    QFETCH(bool, recordsInterharmonics);
    QCOMPARE(catalogue().flaggedDataMinimumFirmware(model), flaggedData);
    const Vtl15CmgModelDescription* description = catalogue().description(model);
    // The description is tested before its features are asked for, and the reference below is only
    // taken once both exist.
    QVERIFY(description && description->features());
    const Vtl15CmgAnalyzerFeatures& features = *description->features();
    QCOMPARE(features.hasControlSignals(), controlSignalsTab);
    QCOMPARE(features.interharmonicsOrderRange().second, lastInterharmonic);
    // The norm report's control signals (UR1, UR2 and their 3-second values) and voltage and
    // current interharmonics.
    const QSet<quint8> measures = features.measureTypes();
    // The comparison works both ways: where the flag is false the measure must be absent. For
    // OQT-R57 the tab is expected above, yet 33 must not be in the set.
    for (quint8 measure : {33, 34, 228, 229})
        QCOMPARE(measures.contains(measure), recordsControlSignals);
    for (quint8 measure : {29, 30})
        QCOMPARE(measures.contains(measure), recordsInterharmonics);
}

void TstVtl15CmgModelCatalogue::settingsFilesRoundTrip_data()
{
    QTest::addColumn<QString>("model");
    // Qt Test turns the literal into a QString, which is the type of the column.
    QTest::newRow("R35") << "OQT-R35";
    QTest::newRow("R26") << "OQT-R26";
}

void TstVtl15CmgModelCatalogue::settingsFilesRoundTrip()
{
    QFETCH(QString, model);
    Vtl15Cps source;
    fillDocument(source, model);
    // This checks that the flag was stored before anything is written. Otherwise a flag refused by
    // the section would look like one lost in the file.
    QVERIFY(pointOf(source, 0).oscillogram().isCheckedStored(0, 0));
    const QByteArray file = written(source);

    Vtl15Cps read;
    QCOMPARE(Vtl15Csxps(&read, &catalogue(), nullptr).deserialize(file), Status_Ok);
    for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
        Vtl15CpsMeasurementPoint& point = pointOf(read, index);
        QCOMPARE(catalogue().moduleName(point.general().analyzer()), model);
        QVERIFY2(point.oscillogram().isCheckedStored(0, 0), "periodic voltage waveforms");
        QVERIFY2(point.oscillogram().isCheckedStored(0, 1), "periodic current waveforms");
    }
    // Writing the document again must give the same bytes, which also covers settings not checked
    // one by one above. This holds only while the writer puts nothing into the file that changes
    // from run to run, such as the current time.
    QCOMPARE(written(read), file);
}

// The settings file plays no part here: the point becomes an image through imageOf, and the
// module's own settings adapter turns that image back into a point.
void TstVtl15CmgModelCatalogue::r35ImageThroughTheModulesAdapter()
{
    const Vtl15IpsAnalyzerCapabilities* r35 = catalogue().analyzerByName(QStringLiteral("OQT-R35"));
    Vtl15CpsMeasurementPoint source;
    source.general().setAnalyzer(r35);
    source.general().setMainsType(3);
    source.general().setNominalVoltage(230);
    source.general().setClampsType(1);
    source.general().setAveragingTime(13);
    source.oscillogram().setChecked(0, 0, true);
    source.oscillogram().setChecked(0, 1, true);
    QVERIFY(source.oscillogram().isCheckedStored(0, 0));
    for (int number = 1; number <= 4; ++number) {
        Vtl15CpsSinglePeriod& period = source.periods().period(number);
        // The day of the month equals the period number, so the four periods differ and a swap
        // would show in the image. UTC keeps the values independent of the time zone of the
        // machine.
        period.startDateTime().setValue(QDateTime(QDate(2024, 1, number), QTime(0, 0), Qt::UTC));
        period.stopDateTime().setValue(QDateTime(QDate(2024, 2, number), QTime(0, 0), Qt::UTC));
    }
    const QByteArray image = imageOf(source);
    QVERIFY(!image.isEmpty());

    Vtl15IcgMainModule* module =
        Vtl15CagModuleFactory::instance()->moduleByName(QStringLiteral("OQT-R35"));
    Vtl15CpsMeasurementPoint read;
    QCOMPARE(module->settings()->readMeasurementPoint(read, image, QStringLiteral("1.60"), r35),
             Status_Ok);
    // The point must refer to the analyzer object handed to the adapter, since the catalogue and
    // the sections compare by pointer.
    QCOMPARE(read.general().analyzer(), r35);
    QVERIFY2(read.oscillogram().isCheckedStored(0, 0), "periodic voltage waveforms");
    QVERIFY2(read.oscillogram().isCheckedStored(0, 1), "periodic current waveforms");
    // Equal images cover the settings and periods that have no check of their own. The comparison
    // means something only because the first image was found not to be empty.
    QCOMPARE(imageOf(read), image);
}

// This main function creates only a QCoreApplication, so the test needs no display. The moc file
// is included after it because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TstVtl15CmgModelCatalogue)
#include "tst_vtl15cmgmodelcatalogue.moc"
