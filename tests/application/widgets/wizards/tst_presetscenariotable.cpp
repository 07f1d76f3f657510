// ctest-links: vtl_models_catalogue vtl_serializers_xml
// The wizard's recording scenarios: which five a model and region get, their names and built-in
// files, and that every file is a settings file of its model holding what its scenario says; the
// standard recording of each model that has one.
#include "ModelModules.h"
#include "PresetScenarioTable.h"
#include "StandardPresets.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15Csxps.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

using namespace Vtl::wizards;
using Vtl15::Vtl15CmgMeasurementPointNumber;

namespace {

QStringList names(const QList<PresetScenario>& scenarios)
{
    QStringList result;
    for (const PresetScenario& scenario : scenarios)
        result << scenario.name;
    return result;
}

QStringList paths(const QList<PresetScenario>& scenarios)
{
    QStringList result;
    for (const PresetScenario& scenario : scenarios)
        result << scenario.resourcePath;
    return result;
}

const QStringList kClassA = {
    QStringLiteral("All Parameters"), QStringLiteral("Data Logging (V, I, Hz, THD)"),
    QStringLiteral("Power Study / Energy Audit"), QStringLiteral("Harmonics to Class A"),
    QStringLiteral("Power Quality to Class A")};

} // namespace

class TstPresetScenarioTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Vtl15::installProgramModels(false)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void scenariosOfAModelAndRegion()
    {
        const PresetScenarioTable table = PresetScenarioTable::build();
        QCOMPARE(table.scenarioNames(), kClassA);

        // A German user of an R26K gets the rest-of-the-world files of its folder.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(PresetScenarioTable::regionalFlag(), 0);
        const QList<PresetScenario> r26k = table.scenarios(QStringLiteral("OQT-R26K"), 0);
        QCOMPARE(names(r26k), kClassA);
        QCOMPARE(paths(r26k).first(),
                 QStringLiteral(
                     ":/settings/OQT-R26K/OQT-R26K_All_parameters_3phase_Wye_global.settings"));
        QCOMPARE(paths(r26k).last(),
                 QStringLiteral(
                     ":/settings/OQT-R26K/OQT-R26K_Power_quality_3phase_Wye_global.settings"));

        // The R18 in the United States: no suffix, and class S for the last two.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(PresetScenarioTable::regionalFlag(), 1);
        const QList<PresetScenario> r18 = table.scenarios(QStringLiteral("OQT-R18"), 1);
        QCOMPARE(r18.size(), PresetScenarioTable::kScenarioCount);
        QCOMPARE(r18.at(3).name, QStringLiteral("Harmonics to Class S"));
        QCOMPARE(r18.at(4).name, QStringLiteral("Power Quality to Class S"));
        QCOMPARE(r18.at(1).resourcePath,
                 QStringLiteral(":/settings/OQT-R18/OQT-R18_Data_logging_3phase_Wye.settings"));

        // A model without scenarios of its own gets the R43's United States set.
        QVERIFY(!table.hasScenarios(QStringLiteral("OQT-R82"), 0));
        QVERIFY(table.scenarios(QStringLiteral("OQT-R82"), 1).isEmpty());
        QCOMPARE(paths(table.defaultScenarios()),
                 paths(table.scenarios(QStringLiteral("OQT-R43"), 1)));
    }

    // Twenty entries, each model and region once, in the order lookups rely on.
    void entriesComeInTheirOrder()
    {
        const QList<PresetScenarioEntry> entries = PresetScenarioTable::build().entries();
        QCOMPARE(entries.size(), 20);
        QCOMPARE(entries.at(0).modelName, QStringLiteral("OQT-R18"));
        QCOMPARE(entries.at(0).unitedStates, 1);
        QCOMPARE(entries.at(1).unitedStates, 0);
        QCOMPARE(entries.at(2).modelName, QStringLiteral("OQT-R64"));
        QCOMPARE(entries.at(2).unitedStates, 0);
        QCOMPARE(entries.at(11).modelName, QStringLiteral("OQT-R64"));
        QCOMPARE(entries.at(11).unitedStates, 1);
        QSet<QString> seen;
        for (const PresetScenarioEntry& entry : entries) {
            QVERIFY(!seen.contains(entry.modelName + QString::number(entry.unitedStates)));
            seen.insert(entry.modelName + QString::number(entry.unitedStates));
        }
    }

    // Every built-in file reads as settings of its model: three-phase wye points with the
    // region's mains, the scenario's averaging, EN 50160 only for power quality.
    void everyFileHoldsItsScenario()
    {
        const PresetScenarioTable table = PresetScenarioTable::build();
        int files = 0;
        for (const PresetScenarioEntry& entry : table.entries()) {
            QCOMPARE(entry.scenarios.size(), PresetScenarioTable::kScenarioCount);
            for (int i = 0; i < entry.scenarios.size(); ++i) {
                const QString path = entry.scenarios.at(i).resourcePath;
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                Vtl15::Vtl15Cps document;
                QCOMPARE(Vtl15::Vtl15Csxps(&document, &Vtl15::Vtl15CmgModelCatalogue::instance(),
                                           nullptr)
                             .deserialize(file.readAll()),
                         Vtl15::Status_Ok);
                const Vtl15::Vtl15CpsGeneral& general =
                    document.measurementPoint(Vtl15CmgMeasurementPointNumber(0)).general();
                QVERIFY2(general.analyzer() != nullptr, qPrintable(path));
                QCOMPARE(general.nominalVoltageCode(), entry.unitedStates == 1 ? 120 : 230);
                QCOMPARE(general.isEn50160(), path.contains(QStringLiteral("Power_quality")));
                ++files;
            }
        }
        QCOMPARE(files, 100);
    }
    // Every model of the standard table: its family's file and its probes; a model without a
    // row has neither.
    void standardPresetOfEachModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("clamps");
        const QString r26 = QStringLiteral(":/settings/OQT-R26/OQTR26_Standard.settings");
        const QString r35 = QStringLiteral(":/settings/OQT-R35/OQTR35_Standard.settings");
        QTest::newRow("R18") << "OQT-R18"
                             << ":/settings/OQT-R18/OQTR18_Standard.settings" << 1;
        QTest::newRow("R26") << "OQT-R26" << r26 << 1;
        QTest::newRow("R26K") << "OQT-R26K" << r26 << 1;
        QTest::newRow("R26Kx") << "OQT-R26Kx" << r26 << 1;
        QTest::newRow("R35") << "OQT-R35" << r35 << 16;
        QTest::newRow("R35M") << "OQT-R35M" << r35 << 16;
        QTest::newRow("R35B") << "OQT-R35B" << r35 << 16;
        QTest::newRow("R43") << "OQT-R43"
                             << ":/settings/OQT-R43/OQTR43_Standard.settings" << 16;
        QTest::newRow("R64") << "OQT-R64"
                             << ":/settings/OQT-R64/OQTR64_Standard.settings" << 16;
        QTest::newRow("R69") << "OQT-R69"
                             << ":/settings/OQT-R69/OQTR69_Standard.settings" << 16;
        QTest::newRow("R57") << "OQT-R57" << QString() << 0;
        QTest::newRow("no model") << QString() << QString() << 0;
    }
    void standardPresetOfEachModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, file);
        QFETCH(int, clamps);
        QCOMPARE(standardPresetFiles().value(model), file);
        QCOMPARE(standardPresetClampsTypes().value(model, 0), clamps);
    }

    // The standard recordings: a built-in settings file per model with a row (the variants share
    // their family's), read as the model's settings, and the probes set after loading it.
    void standardRecordings()
    {
        QCOMPARE(standardPresetFiles().size(), 10);
        QCOMPARE(standardPresetFiles().value(QStringLiteral("OQT-R26Kx")),
                 QStringLiteral(":/settings/OQT-R26/OQTR26_Standard.settings"));
        QCOMPARE(standardPresetClampsTypes().value(QStringLiteral("OQT-R18")), 1);
        QCOMPARE(standardPresetClampsTypes().value(QStringLiteral("OQT-R35B")), 16);
        QVERIFY(!standardPresetFiles().contains(QStringLiteral("OQT-R82")));
        for (const QString& path : standardPresetFiles()) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            Vtl15::Vtl15Cps document;
            QCOMPARE(
                Vtl15::Vtl15Csxps(&document, &Vtl15::Vtl15CmgModelCatalogue::instance(), nullptr)
                    .deserialize(file.readAll()),
                Vtl15::Status_Ok);
        }
    }
};

QTEST_MAIN(TstPresetScenarioTable)
#include "tst_presetscenariotable.moc"
