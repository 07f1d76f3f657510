// The per-model rules of the program, one row per model of the catalogue and one column per rule:
// what the catalogue answers for an installed module (by name, by analyzer type and for the present
// unit) and what the shared model facts answer for a model name in an archive or a record. A new
// model needs a row here; a rule that disagrees between two places fails here.

#include "VtlTest.h"

#include "ModelModules.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CmgModelCatalogue.h"

#include "DataMode.h"
#include "ModelFacts.h"
#include "RecordingFolderModels.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15ImgAnalyzerFeatures.h"

#include <iterator>

using namespace Vtl15;

namespace {

// One model and its answer to every rule.
struct ModelRuleRow
{
    const char* model;
    AnalyzerType type;
    // The Linux-meter flag of the model's specification: the live-mode title leaves the point
    // number out, the data removal dialog offers nothing, the settings screen is disabled.
    bool specsQuery;
    // The analysis title of an archive of the model names no configuration number; the card keeps
    // one folder per recording.
    bool withoutConfigurationNumber;
    // The identification writes the firmware as two numbers.
    bool twoNumberFirmware;
    // A supported standard recording of the model holds standard data only.
    bool standardDataOnly;
};

const ModelRuleRow kRows[] = {
    {"OQT-R18", AnalyzerType_R18, false, false, false, true},
    {"OQT-R18P", AnalyzerType_R18, false, false, false, false},
    {"OQT-R26", AnalyzerType_R26, false, false, false, false},
    {"OQT-R26K", AnalyzerType_R26, false, false, false, false},
    {"OQT-R26Kx", AnalyzerType_R26, false, false, false, false},
    {"OQT-R35", AnalyzerType_R35, false, false, false, false},
    {"OQT-R35B", AnalyzerType_R35b, false, false, false, false},
    {"OQT-R35M", AnalyzerType_R35, false, false, false, false},
    {"OQT-R43", AnalyzerType_R43, false, false, false, false},
    {"OQT-R57", AnalyzerType_R57, true, true, true, true},
    {"OQT-R64", AnalyzerType_R64, false, false, false, false},
    {"OQT-R69", AnalyzerType_R69, false, false, false, false},
    {"OQT-R69P", AnalyzerType_R69, false, false, false, false},
    {"DVX-R91", AnalyzerType_DvxR91, true, true, true, false},
    {"DVX-R91-PS", AnalyzerType_DvxR91ps, true, true, false, false},
    {"OQT-R82", AnalyzerType_R82, false, false, false, false},
    {"HQZ-R57", AnalyzerType_HqzR57, true, true, true, true},
    {"JMV-R91", AnalyzerType_JmvR91, true, true, true, false},
};

void setPresentModule(const QString& module)
{
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
        Vtl15Imd(QStringLiteral("meter"), QStringLiteral("000001"), QStringLiteral("hw"),
                 QStringLiteral("1.00"), module, QString(), Vtl15Imd::Medium_Usb),
        QVariant()));
}

} // namespace

class TstModelRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyInstalledModelHasARow();
    void rules_data();
    void rules();
    void aNameWithoutAModelAnswersNo_data();
    void aNameWithoutAModelAnswersNo();
};

void TstModelRules::initTestCase()
{
    QVERIFY(installProgramModels(true));
}

void TstModelRules::cleanup()
{
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
}

void TstModelRules::everyInstalledModelHasARow()
{
    QStringList rows;
    for (const ModelRuleRow& row : kRows)
        rows << QString::fromLatin1(row.model);
    QCOMPARE(Vtl15CmgModelCatalogue::instance().installedModels(), rows);
}

void TstModelRules::rules_data()
{
    QTest::addColumn<int>("row");
    for (int index = 0; index < int(std::size(kRows)); ++index)
        QTest::newRow(kRows[index].model) << index;
}

void TstModelRules::rules()
{
    QFETCH(int, row);
    const ModelRuleRow& expected = kRows[row];
    const QString model = QString::fromLatin1(expected.model);

    // The catalogue, by module name, by analyzer type and for the present unit.
    QCOMPARE(unitAnalyzerType(model), expected.type);
    const Vtl15ImgAnalyzerFeatures* specs = unitAnalyzerSpecs(model);
    QVERIFY(specs != nullptr);
    QCOMPARE(specs->isLinuxMeter(), expected.specsQuery);
    QCOMPARE(unitAnalyzerSpecsQuery(model), expected.specsQuery);
    QCOMPARE(unitAnalyzerSpecsQuery(expected.type), expected.specsQuery);
    setPresentModule(model);
    QCOMPARE(presentUnitAnalyzerSpecsQuery(), expected.specsQuery);

    // The model facts below the catalogue, by the name an archive or a record carries.
    QCOMPARE(isLinuxMeterModel(model), expected.withoutConfigurationNumber);
    QCOMPARE(linuxMeterModelNames().contains(model), expected.withoutConfigurationNumber);
    QCOMPARE(hasRecordingFolders(model), expected.withoutConfigurationNumber);
    QCOMPARE(modelFacts(model).twoNumberFirmware, expected.twoNumberFirmware);
    QCOMPARE(dataModeKey(model, true, true),
             expected.standardDataOnly ? int(DataMode_Standard) : int(DataMode_StandardAndUser));
}

void TstModelRules::aNameWithoutAModelAnswersNo_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown") << QStringLiteral("OQT-R99");
    // Model names are compared exactly.
    QTest::newRow("other case") << QStringLiteral("oqt-r57");
    QTest::newRow("update-list spelling") << QStringLiteral("DVX-R91ps");
}

void TstModelRules::aNameWithoutAModelAnswersNo()
{
    QFETCH(QString, model);
    QCOMPARE(unitAnalyzerType(model), AnalyzerType_Unknown);
    QVERIFY(unitAnalyzerSpecs(model) == nullptr);
    QVERIFY(!unitAnalyzerSpecsQuery(model));
    setPresentModule(model);
    QVERIFY(!presentUnitAnalyzerSpecsQuery());
    QVERIFY(!isLinuxMeterModel(model));
    QVERIFY(!modelFacts(model).twoNumberFirmware);
    QVERIFY(!modelFacts(model).standardDataOnly);
    // Types without a model of their own.
    QVERIFY(unitAnalyzerSpecs(AnalyzerType_Unknown) == nullptr);
    QVERIFY(unitAnalyzerSpecs(AnalyzerType_R26k) == nullptr);
}

QTEST_GUILESS_MAIN(TstModelRules)
#include "tst_modelrules.moc"
