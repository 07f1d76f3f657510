// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// The measurements page over a small recording of an OQT-R35 card imported through the importer
// thread.
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15IestASchema.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15CwvMeasurementsPreview.h"

#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAction>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

QByteArray testKey()
{
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

QByteArray configuration()
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10s);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_3s);
    for (auto id : {Vtl15CmsR35Consts::GroupId_0_Voltage, Vtl15CmsR35Consts::GroupId_1_Current,
                    Vtl15CmsR35Consts::GroupId_4_Frequency,
                    Vtl15CmsR35Consts::GroupId_15_Harmonics_Voltage}) {
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id)) {
            group->parameterConfig().setRegisterAverage(true);
            group->parameterConfig().setRegisterMinimum(true);
            group->parameterConfig().setRegisterMaximum(true);
        }
    }
    return RecordedAggregates::frameOf(config);
}

} // namespace

class TstVtl15CwvMeasurementsPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void unboundOffersNothing();
    void explore();

private:
    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_dir;
    QString m_archivePath;
};

void TstVtl15CwvMeasurementsPreview::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();

    const QString card = m_dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), configuration()));
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(m_dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    const QVector<Vtl15SmstColumnDescription> sourceColumns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();
    for (const auto& c : sourceColumns)
        qDebug() << "source" << int(c.valueType().measureType()) << int(c.valueType().channel())
                 << c.valueType().value() << int(c.averaging()) << int(c.dataType()) << c.a1Kind();

    Vtl::SimRecordingWriter::Plan plan;
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.partFiles = true;
    plan.pqaVersion = 5;
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        return RecordedAggregates::payload(
            sourceColumns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
    };
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));
    m_archivePath = m_dir.filePath(QStringLiteral("out.trvar20"));
    VtlTest::ImportRun run;
    run.range = kRange;
    QCOMPARE(statusToString(VtlTest::runImportThread(card, m_archivePath, run)),
             statusToString(Status_Ok));
}

void TstVtl15CwvMeasurementsPreview::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstVtl15CwvMeasurementsPreview::unboundOffersNothing()
{
    Vtl15CwvMeasurementsPreview preview;
    QVERIFY(preview.historyProjection() == nullptr);
    QCOMPARE(preview.aggregationPointIndex(), int(Vtl15CwvMeasurementsPreview::kPointUser));
    QVERIFY(preview.isReady());
    QVERIFY(!preview.harmonicsAction()->isEnabled());
    QVERIFY(!preview.interharmonicsAction()->isEnabled());
    QVERIFY(preview.form().radioButton_aggregationData_all->isHidden());
    QCOMPARE(preview.timePlotAction()->text(), QStringLiteral("Time plot"));
    QCOMPARE(preview.form().toolButton_Report->actions().size(), 5);
    QCOMPARE(preview.form().toolButton_Plot->actions().size(), 3);
}

void TstVtl15CwvMeasurementsPreview::explore()
{
    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    QCOMPARE(archive->open(m_archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    auto context = QSharedPointer<Vtl15CmaAnalysisContex>::create(
        archive, 0, 0, Vtl15CmaAnalysisContex::Periods());
    context->selection()->setRange(kRange);
    context->selection()->setSelectedRange(kRange.begin(), kRange.end());
    Vtl15CwvMeasurementsPreview preview;
    preview.setSortingCache(QSharedPointer<RamSortingCache>::create());
    preview.bindAnalysis(context, nullptr, nullptr, nullptr, nullptr, nullptr,
                         preview.aggregationPointIndex());
    for (const auto& item : preview.activeTree()->items())
        qDebug() << "item" << int(item.id) << int(item.group) << item.text;
    const auto columns = preview.tableColumns();
    for (const auto& c : columns.first)
        qDebug() << "col" << int(c.valueType().measureType()) << int(c.valueType().channel())
                 << c.valueType().value() << int(c.averaging()) << c.unit();
    for (int n = 1; n <= columns.first.size(); n += 1) {
        auto r = preview.createTableReader(columns.first.mid(0, n), Averaging_10min, 0, kRange);
        qDebug() << "first" << n << bool(r) << (r ? r->rowCount() : -1);
    }
    {
        const Vtl15CestSchemaProvider provider(*archive, 0);
        const Vtl15CmstA1Files a1(provider.a1Schema()->columns());
        for (const auto& f : a1.files())
            if (f.column.valueType().measureType() >= 230)
                qDebug() << "file" << int(f.column.valueType().measureType()) << int(f.column.dataType()) << int(f.rowAveraging) << f.column.a1Kind() << int(f.column.valueType().harmonicOrder()) << f.column.valueType().calculated() << f.column.valueType().alternate();
    }
    auto r = preview.createTableReader(columns.first.mid(1), Averaging_10min, 0, kRange);
    qDebug() << "no231" << bool(r);
    r = preview.createTableReader(columns.first.mid(2), Averaging_10min, 0, kRange);
    qDebug() << "no254" << bool(r);
    qDebug() << "rows" << (preview.tableModel() ? preview.tableModel()->rowCount() : -1)
             << "cols" << (preview.tableModel() ? preview.tableModel()->columnCount() : -1);
    qDebug() << "std" << preview.form().radioButton_aggregationData_standard->isEnabled()
             << preview.form().radioButton_aggregationData_standard->isChecked() << "user"
             << preview.form().radioButton_aggregationData_user->isEnabled()
             << preview.form().radioButton_aggregationData_user->isChecked();
}

VTL_TEST_MAIN(TstVtl15CwvMeasurementsPreview)
#include "tst_vtl15cwvmeasurementspreview.moc"
