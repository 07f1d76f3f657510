// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_simrecordings vtl_agents_core vtl_engines_presentation
// The measurements page over a small recording of an OQT-R35 card (voltages, frequency and voltage
// harmonics with minimum, maximum and average over 10 minutes, no norm) imported through the
// importer thread: the aggregation choice of a recording without norm data, the column list for
// the tree and option states with the averaging of their reader, the point's settings read once
// per binding, the column selection kept across a rebuild, the time of the first selected row,
// the enabling rules, a time plot of more columns than a plot shows (its printout header naming
// the position the analyzer logged), and a norm report whose choice is cancelled.
#include "FakePlotScreens.h"
#include "ImportSourceModules.h"
#include "ImportThreadRun.h"
#include "MeasurementsPage.h"
#include "ModelModules.h"
#include "RecordedAggregates.h"
#include "RecordedPointSource.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwmMeasurmentsPreviewContextMenu.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15IeaArchiver.h"
#include "Vtl15IestASchema.h"
#include "Vtl15IestTableReader.h"

#include "RecordedMessages.h"
#include "Vtl15CegrGraphAnalysisHarmonics.h"
#include "Vtl15CegrGraphAnalysisTimeplot.h"
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwiPlot.h"
#include "Vtl15CwiReportEnergyCost.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IwiReport.h"
#include "Vtl15IwvReportScreens.h"

#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>

#include <cstring>
#include <limits>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QAction>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using VtlTest::RecordedAggregates;

namespace {

// The recording written in initTestCase starts at the begin of this range. The same range limits
// the import and is the selection of each page bound in init().
const Vtl15CmtDateTimeRange kRange(Vtl15CmtDateTime::fromDate(2026, 3, 2),
                                   Vtl15CmtDateTime::fromDate(2026, 3, 4));

using VtlTest::fileBytes;
using VtlTest::testKey;
using VtlTest::writeFile;

// Returns the settings image that replaces the generated POINT1.PQC. Since the recording's columns
// are derived from these settings, a change here changes the table columns that the tests look up.
QByteArray configuration()
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_50Hz);
    config.setMainsType(Mains_WyeN);
    // General, voltage and current values are averaged over the same 10 minutes, which is the
    // averaging that columns() expects the page to report once anything is checked in the tree.
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
    // Only these three groups are asked for their average, minimum and maximum. The tests rely on
    // finding all three kinds of columns, and on harmonics being among them.
    for (auto id : {Vtl15CmsR35Consts::GroupId_0_Voltage, Vtl15CmsR35Consts::GroupId_4_Frequency,
                    Vtl15CmsR35Consts::GroupId_15_Harmonics_Voltage}) {
        // A configuration without the group gives a null pointer, and the group is then passed
        // over.
        if (Vtl15CmsR35GroupBase* group = config.groups().group(id)) {
            group->parameterConfig().setRegisterAverage(true);
            group->parameterConfig().setRegisterMinimum(true);
            group->parameterConfig().setRegisterMaximum(true);
        }
    }
    return RecordedAggregates::frameOf(config);
}

using Columns = Vtl15CwvMeasurementsPreview::Columns;

// The column of the recording whose cells show no value.
const Vtl15CmgValueType kEmptyColumn(4, 0, 129, 0);

// The stored position of the recording's point.
const QByteArray kPosition("52.2297 N 21.0122 E");

// The measure types of the two status columns that lead the column list, time flags first.
// columns() expects exactly this order, also when nothing is checked in the tree.
constexpr quint8 kTimeFlags = 231;
constexpr quint8 kFlickerFlags = 254;
// The measure type of the voltage harmonics, used to find their table columns and their item in
// the tree.
constexpr quint8 kHarmonicsU = 15;

// Ends the next modal dialog by rejecting it.
void rejectNextDialog()
{
    // To be called before the code that opens the dialog: a modal dialog keeps its caller waiting
    // in a nested event loop, and the timer fires inside that loop.
    QTimer::singleShot(50, [] {
        // The cast gives null when no modal widget is open or when it is not a dialog; the timer
        // then does nothing.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
}

// Reduces the columns to their measure types as quint8, so that they compare directly with the
// constants above and print as plain numbers on a failure.
QList<quint8> measureTypes(const Columns& columns)
{
    QList<quint8> types;
    for (const Vtl15CmgValueTypeWithUnit& column : columns)
        types << quint8(column.valueType().measureType());
    return types;
}

// Passes every request on to the archive and counts the reads of the recording's settings image.
class SettingsReadCounter : public Vtl15IeaArchiver
{
public:
    explicit SettingsReadCounter(const QSharedPointer<Vtl15IeaArchiver>& archive)
        : m_archive(archive)
    {
    }

    QStringList entryNames() const override { return m_archive->entryNames(); }
    // Opening the settings entry is counted apart from reading it whole. Requests for other
    // entries are passed on uncounted.
    Status entry(const QString& name, IedDataStoragePtr& storage) const override
    {
        if (name == configEntryName())
            ++opens;
        return m_archive->entry(name, storage);
    }
    QByteArray readEntry(const QString& name) const override
    {
        if (name == configEntryName())
            ++reads;
        // The call goes to the wrapped archive itself. Should that one open the entry on the way,
        // its own entry() runs and not the override above, so a read does not show up among the
        // opens as well.
        return m_archive->readEntry(name);
    }

    // Mutable because the counting happens inside the const functions of the archive interface.
    mutable int opens = 0;
    mutable int reads = 0;

private:
    QSharedPointer<Vtl15IeaArchiver> m_archive;
};

} // namespace

// One recording is imported once for the whole class, in initTestCase. init() then opens the
// archive read-only and binds a new page for each case, so a case may change any option of the
// form without cleaning up after itself.
class TstVtl15CwvMeasurementsPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void unboundOffersNothing();
    void copyAndSelectKeysBelongToTheTable();
    void recordingWithoutNormShowsUserData();
    void columns_data();
    void columns();
    void selectionSurvivesRebuild();
    void loadCurrentChoiceRebuildsTheTable();
    void settingsAreReadOncePerBinding();
    void firstSelectedRowGivesTheTime();
    void enablingRules();
    void timePlotShowsAtMost24Columns_data();
    void timePlotShowsAtMost24Columns();
    void harmonicsSpectrumOfTheSelection();
    void cancelledNormChoiceReportsFailure();
    void energyCostWithoutEnergyDataFails();
    void summaryPlotsTheVoltagesAndShowsItsTable();

private:
    // Selects the table columns from first to last (whole columns).
    void selectColumns(int first, int last);
    // Looks the column up in the table as it is now and returns -1 when it is not shown. The
    // result is out of date after a rebuild, which can shift the columns.
    int columnOf(const Vtl15CmgValueType& type) const;

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_dir;
    // Written by initTestCase and afterwards only opened for reading, by init() and by
    // settingsAreReadOncePerBinding.
    QString m_archivePath;
    QSharedPointer<Vtl15CmaAnalysisContex> m_context;
    // Declared after the context, so that the page is destroyed first if both are still alive;
    // cleanup() keeps the same order.
    std::unique_ptr<Vtl15CwvMeasurementsPreview> m_preview;
};

// The order matters: the card's settings are replaced first, the recording's column layout is
// derived from them, the recording is written in that layout, and the import comes last, after the
// log has got its position.
void TstVtl15CwvMeasurementsPreview::initTestCase()
{
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
    QVERIFY(installProgramModels(true));
    installRecordedPointSource();

    const QString card = m_dir.filePath(QStringLiteral("card"));
    QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
    // Written over the generated card before the probe archive below copies the file, so that the
    // layout and the import start from the same settings.
    QVERIFY(writeFile(card + QStringLiteral("/POINT1/POINT1.PQC"), configuration()));
    // A throwaway archive holding just the card's identity and the settings. readRecordedPoint()
    // works on an archive, and the imported one does not exist yet at this point.
    Vtl15CeaArchiverTRVAR20 probe;
    QCOMPARE(probe.create(m_dir.filePath(QStringLiteral("probe.trvar20")), 4), Status_Ok);
    QCOMPARE(probe.addEntryData(analyzerEntryName(), fileBytes(card + "/ID.OQT"), false),
             Status_Ok);
    QCOMPARE(probe.addEntryData(configEntryName(), fileBytes(card + "/POINT1/POINT1.PQC"), false),
             Status_Ok);
    const PqaRecordedPoint point = readRecordedPoint(probe);
    QVERIFY(point.settings);
    // The recorded payload is laid out by the same schema class the program has for this device,
    // so the bytes match the settings without a second description of the columns in the test.
    const QVector<Vtl15SmstColumnDescription> sourceColumns =
        Vtl15CmimR35SchemaSeparate(*point.settings, 0).columnDescriptions().columns();

    Vtl::SimRecordingWriter::Plan plan;
    // The range counts in nanoseconds, the plan in milliseconds.
    plan.beginMs = kRange.begin().nanoseconds() / 1000000;
    // A whole number of blocks, so the last one is not cut short.
    plan.endMs = plan.beginMs + RecordedAggregates::kBlocks * RecordedAggregates::kBlockMs;
    plan.partFiles = true;
    plan.pqaVersion = 5;
    // Called with the start of a block, from which its index follows: two block lengths after
    // beginMs gives 2. The lambda captures by reference, which holds because plan and
    // sourceColumns live until writeRecording() below has returned.
    plan.pqaPayload = [&](const Vtl::SimRecordingSignal&, qint64 fromMs, qint64) {
        QByteArray bytes = RecordedAggregates::payload(
            sourceColumns, int((fromMs - plan.beginMs) / RecordedAggregates::kBlockMs));
        // The maximum of the frequency holds no value in any block (-1 marks it invalid).
        int offset = 0;
        // The payload starts with the first column behind the leading ones, so the offset is 0
        // while the index already stands at kLeadingColumns.
        for (int i = RecordedAggregates::kLeadingColumns; i < sourceColumns.size(); ++i) {
            const Vtl15SmstColumnDescription& c = sourceColumns.at(i);
            const int size = RecordedAggregates::fieldBytes(c.dataType());
            // The value is either a 4-byte float or a 2-byte integer, and each has its own mark
            // for "no value": NaN for the float, -1 for the integer.
            if (c.valueType() == kEmptyColumn && size == 4) {
                const float nan = std::numeric_limits<float>::quiet_NaN();
                // Copied bytewise because the offset is a sum of 2- and 4-byte fields and others,
                // and need not be aligned for a float.
                std::memcpy(bytes.data() + offset, &nan, sizeof nan);
            } else if (c.valueType() == kEmptyColumn && size == 2) {
                qToLittleEndian(qint16(-1), reinterpret_cast<uchar*>(bytes.data() + offset));
            }
            // Advances for each column, overwritten or not; skipping one would put the mark into a
            // neighbouring value.
            offset += size;
        }
        return bytes;
    };
    QVERIFY(Vtl::SimRecordingCard::writeRecording(card, Vtl::SimRecordingSignal(), {plan}));
    // The analyzer logs its position while the point that the recording's settings name (point
    // 2 of this configuration) records.
    const QString logPath = card + QStringLiteral("/OQTR35.LOG");
    // The lines are added behind what the log already holds. The position stands between the start
    // and the stop of POINT 2, which is what ties it to that point; timePlotShowsAtMost24Columns
    // later finds it in the printout's header.
    QVERIFY(
        writeFile(logPath,
                  fileBytes(logPath)
                      + "M012 2026-03-04 10:00:00.000 Measurements started by user, POINT 2\r\n"
                      + "I301 2026-03-04 10:00:01.000 Info: GPS " + kPosition + "\r\n"
                      + "M112 2026-03-04 11:00:00.000 Measurements stopped by user, POINT 2\r\n"));
    m_archivePath = m_dir.filePath(QStringLiteral("out.trvar20"));
    VtlTest::ImportRun run;
    run.range = kRange;
    // Compared as text, so that a failure prints the names of the statuses.
    QCOMPARE(statusToString(VtlTest::runImportThread(card, m_archivePath, run)),
             statusToString(Status_Ok));
}

void TstVtl15CwvMeasurementsPreview::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

// Runs before each case. When one of its checks fails, Qt Test does not run the case itself.
void TstVtl15CwvMeasurementsPreview::init()
{
    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    QCOMPARE(archive->open(m_archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    m_context = QSharedPointer<Vtl15CmaAnalysisContex>::create(archive, 0, 0,
                                                               Vtl15CmaAnalysisContex::Periods());
    m_context->selection()->setRange(kRange);
    // The selected part is the whole range, so the table shows the complete recording.
    m_context->selection()->setSelectedRange(kRange.begin(), kRange.end());
    m_preview = std::make_unique<Vtl15CwvMeasurementsPreview>();
    // Has to come before bindAnalysis(), which already builds the table: the model exists right
    // after it, as the last check makes sure.
    m_preview->setSortingCache(QSharedPointer<RamSortingCache>::create());
    // The null arguments leave the page without its further partners. The index passed is the
    // page's own current choice, which is kPointUser for a page not yet bound.
    m_preview->bindAnalysis(m_context, nullptr, nullptr, nullptr, nullptr, nullptr,
                            m_preview->aggregationPointIndex());
    QVERIFY(VtlTest::tableModel(*m_preview));
}

void TstVtl15CwvMeasurementsPreview::cleanup()
{
    // The page goes first, while the context it was bound to still exists.
    m_preview.reset();
    m_context.reset();
}

void TstVtl15CwvMeasurementsPreview::selectColumns(int first, int last)
{
    Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
    // Two cells of the first row are enough, since the Columns flag extends them to whole columns.
    // Without a Clear flag the new columns join those selected before, and several tests call this
    // twice to build up a selection.
    VtlTest::tableSelection(*m_preview)
        ->select(QItemSelection(model->index(0, first), model->index(0, last)),
                 QItemSelectionModel::Select | QItemSelectionModel::Columns);
}

int TstVtl15CwvMeasurementsPreview::columnOf(const Vtl15CmgValueType& type) const
{
    Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
    // Column 0 holds the time and the status flags and is no measured value, so the search starts
    // at 1. The unit, the second half of the pair, is not compared.
    for (int c = 1; c < model->columnCount(); ++c) {
        if (model->valueTypeOfColumn(c).first == type)
            return c;
    }
    return -1;
}

void TstVtl15CwvMeasurementsPreview::unboundOffersNothing()
{
    // A page of its own, never bound, in place of the one that init() has prepared.
    Vtl15CwvMeasurementsPreview preview;
    QVERIFY(preview.historyProjection() == nullptr);
    QVERIFY(VtlTest::tableModel(preview) == nullptr);
    QCOMPARE(preview.aggregationPointIndex(), int(Vtl15CwvMeasurementsPreview::kPointUser));
    QVERIFY(preview.isReady());
    QVERIFY(!VtlTest::harmonicsAction(preview)->isEnabled());
    QVERIFY(!VtlTest::interharmonicsAction(preview)->isEnabled());
    // isHidden() tells whether the button itself was hidden. isVisible() would be false here in
    // any case, because the page is not shown.
    QVERIFY(preview.form().radioButton_aggregationData_all->isHidden());
    // The tool buttons' menus in their order, each entry with its shortcut.
    const auto entries = [](const QToolButton* button) {
        // The shortcut is written in Qt's portable form, so the expected texts are the same on
        // each platform.
        QStringList texts;
        for (const QAction* action : button->actions())
            texts << action->text() + QLatin1Char(' ') + action->shortcut().toString();
        return texts;
    };
    QCOMPARE(entries(preview.form().toolButton_Plot),
             (QStringList{"Time plot Alt+T", "Harmonics Alt+H", "Interharmonics Alt+I"}));
    QCOMPARE(entries(preview.form().toolButton_Report),
             (QStringList{"Report according to standard Alt+N", "CSV report Alt+C",
                          "User report Alt+U", "Energy cost report Alt+Y", "Quick summary Alt+A"}));
    QCOMPARE(VtlTest::timePlotAction(preview)->shortcut(), QKeySequence(QStringLiteral("Alt+T")));
}

void TstVtl15CwvMeasurementsPreview::copyAndSelectKeysBelongToTheTable()
{
    Vtl15CwvMeasurementsPreview preview;
    Vtl15CwmMeasurmentsPreviewContextMenu* menu = VtlTest::tableContextMenu(preview);
    // The spies listen to the table's menu, so they count a key only when it has really reached
    // the action there.
    QSignalSpy copies(menu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalCopyToClipboard);
    QSignalSpy selects(menu, &Vtl15CwmMeasurmentsPreviewContextMenu::signalSelectAll);
    preview.show();
    QApplication::setActiveWindow(&preview);
    // Shortcuts and keyboard focus work in the active window only, so the test waits until the
    // page is active.
    QVERIFY(QTest::qWaitForWindowActive(&preview));

    // Elsewhere on the page the keys are not the table's.
    QWidget* outside = preview.form().checkBox_selectAll;
    outside->setFocus();
    QTRY_VERIFY(outside->hasFocus());
    QTest::keySequence(outside, QKeySequence(QKeySequence::Copy));
    QTest::keySequence(outside, QKeySequence(QKeySequence::SelectAll));
    // The spies keep counting, so the zeros here are what gives the ones at the end their meaning:
    // those came from the table alone.
    QCOMPARE(copies.count(), 0);
    QCOMPARE(selects.count(), 0);

    QWidget* table = preview.form().m_measurementsTableView;
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QTest::keySequence(table, QKeySequence(QKeySequence::Copy));
    QTest::keySequence(table, QKeySequence(QKeySequence::SelectAll));
    // Exactly one signal for each key, so the key is not handled twice, once by the table and once
    // by the page.
    QCOMPARE(copies.count(), 1);
    QCOMPARE(selects.count(), 1);
}

void TstVtl15CwvMeasurementsPreview::recordingWithoutNormShowsUserData()
{
    const Ui_Vtl15CwvMeasurementsPreview& form = m_preview->form();
    QVERIFY(!form.radioButton_aggregationData_standard->isEnabled());
    QVERIFY(!form.radioButton_aggregationData_standard->isChecked());
    QVERIFY(form.radioButton_aggregationData_user->isChecked());
    // A standard choice made before does not survive the next rebuild.
    {
        // With its signals blocked, the button changes without the page hearing of it. The call of
        // slotRowsChanged() below then has to correct the choice on its own.
        const QSignalBlocker blocker(form.radioButton_aggregationData_standard);
        form.radioButton_aggregationData_standard->setChecked(true);
    }
    m_preview->slotRowsChanged();
    QVERIFY(!form.radioButton_aggregationData_standard->isChecked());
    QVERIFY(form.radioButton_aggregationData_user->isChecked());
    QCOMPARE(m_preview->aggregationPointIndex(), int(Vtl15CwvMeasurementsPreview::kPointUser));
    // Without norm data there is no report according to a standard, and without recorded energy no
    // energy cost report.
    QVERIFY(!VtlTest::standardReportAction(*m_preview)->isEnabled());
    QVERIFY(!VtlTest::energyCostAction(*m_preview)->isEnabled());
    QVERIFY(m_preview->historyProjection() != nullptr);
    // The recorded quantities are the tree's items; the status columns are none of them.
    for (const MeasureTree::MeasureTreeData& item : m_preview->activeTree()->items())
        QVERIFY(item.id != kFlickerFlags && (item.id < 230 || item.id > 233));
    // The first half of the position is negative when the tree has no such item, so this shows
    // that the voltage harmonics are offered with their 10 minutes.
    QVERIFY(m_preview->activeTree()->position(kHarmonicsU, Averaging_10min).first >= 0);
}

void TstVtl15CwvMeasurementsPreview::columns_data()
{
    // The first four columns are the states of the form, the last two the expected result.
    QTest::addColumn<int>("harmonics");
    QTest::addColumn<bool>("treeChecked");
    QTest::addColumn<bool>("averageOnly");
    QTest::addColumn<bool>("firstWireOnly");
    // Whether minimum or maximum columns are expected among the voltage harmonics.
    QTest::addColumn<bool>("harmonicExtremes");
    // The one unit expected for the harmonics; -1 stands for no harmonic column at all.
    QTest::addColumn<int>("harmonicUnit");

    QTest::newRow("everything") << 0 << true << false << false << true << 0;
    QTest::newRow("nothing checked") << 0 << false << false << false << false << -1;
    // Harmonics relative to a reference come without extremes, although the minimum and maximum
    // boxes stay checked in this row and the next.
    QTest::newRow("relative to h01") << 1 << true << false << false << false << 1;
    QTest::newRow("relative to RMS") << 2 << true << false << false << false << 2;
    QTest::newRow("averages only") << 0 << true << true << false << false << 0;
    QTest::newRow("first wire only") << 0 << true << false << true << true << 0;
}

// The test only takes check marks away and relies on a new page having the minimum, maximum and
// wire boxes checked.
void TstVtl15CwvMeasurementsPreview::columns()
{
    QFETCH(int, harmonics);
    QFETCH(bool, treeChecked);
    QFETCH(bool, averageOnly);
    QFETCH(bool, firstWireOnly);
    QFETCH(bool, harmonicExtremes);
    QFETCH(int, harmonicUnit);

    const Ui_Vtl15CwvMeasurementsPreview& form = m_preview->form();
    form.comboBox_harmonics->setCurrentIndex(harmonics);
    form.checkBox_selectAll->setChecked(treeChecked);
    if (averageOnly) {
        form.checkBox_min->setChecked(false);
        form.checkBox_max->setChecked(false);
    }
    if (firstWireOnly) {
        // With these three wires off, channel 0 is what remains. The frequency is stored under
        // channel 0 as well and so passes the check below.
        for (Wire wire : {Wire_L2, Wire_L3, Wire_N})
            form.wireSelector->checkBox(wire)->setChecked(false);
    }

    const Columns columns = m_preview->tableColumns().first;
    QVERIFY(columns.size() >= 2);
    QCOMPARE(measureTypes(columns).mid(0, 2), (QList<quint8>{kTimeFlags, kFlickerFlags}));
    // With nothing checked the two status columns are left and no averaging can be derived from a
    // quantity, so the page answers Averaging_All. The checks further down need measured columns
    // and are skipped.
    if (!treeChecked) {
        QCOMPARE(columns.size(), 2);
        QCOMPARE(m_preview->plotAveraging(Averaging_Undefined), Averaging_All);
        return;
    }
    QCOMPARE(m_preview->plotAveraging(Averaging_Undefined), Averaging_10min);
    bool extremes = false;
    // Takes the unit of the first harmonic column found and stays -1 without one, which would fail
    // the last comparison.
    int units = -1;
    for (const Vtl15CmgValueTypeWithUnit& c : columns.mid(2)) {
        // The kinds as the tests use them: 128 is the minimum, 129 the maximum and 130 the
        // average.
        const qint32 kind = c.valueType().value();
        if (averageOnly)
            QCOMPARE(kind, 130);
        if (firstWireOnly)
            QCOMPARE(int(c.valueType().channel()), 0);
        if (quint8(c.valueType().measureType()) != kHarmonicsU)
            continue;
        extremes = extremes || kind == 128 || kind == 129;
        // Mixed units among the harmonics fail here, at the first column that differs, and not
        // only at the end.
        QVERIFY(units < 0 || units == c.unit());
        units = c.unit();
    }
    QCOMPARE(extremes, harmonicExtremes);
    QCOMPARE(units, harmonicUnit);
    // The table shows the same columns: the status columns go into its first column, and the
    // checked waveform marker adds the oscillogram column.
    const bool marker = m_preview->tableColumns().second;
    QVERIFY(marker);
    // Two status columns become one (-1) and the oscillogram column is added (+1), so 12 entries
    // in the list give 12 table columns.
    QCOMPARE(VtlTest::tableModel(*m_preview)->columnCount(), columns.size() - 1 + 1);
}

void TstVtl15CwvMeasurementsPreview::selectionSurvivesRebuild()
{
    // Measure type, channel and kind: the average voltage of the first channel. The next line
    // names the average frequency, measure type 4.
    const int voltage = columnOf(Vtl15CmgValueType(0, 0, 130, 0));
    const int frequency = columnOf(Vtl15CmgValueType(4, 0, 130, 0));
    // At least one column has to lie between the two, otherwise nothing between them could
    // disappear below.
    QVERIFY(voltage > 0 && frequency > voltage + 1);
    selectColumns(voltage, voltage);
    selectColumns(frequency, frequency);
    // The selection is remembered by value type and unit, not by column number, which is what
    // allows it to be found again after the columns have moved.
    const QSet<Vtl15CmgValueTypeWithUnit> remembered = m_preview->currentSelection();
    QCOMPARE(remembered.size(), 2);

    // Columns between and around them go away; the two stay selected.
    m_preview->form().checkBox_min->setChecked(false);
    QCOMPARE(m_preview->currentSelection(), remembered);
    const QList<int> selected = VtlTest::tableSelection(*m_preview)->selectedColumns();
    // The column numbers are looked up anew, because removing the minimum columns shifts those
    // behind them.
    QVERIFY(selected.contains(columnOf(Vtl15CmgValueType(0, 0, 130, 0))));
    QVERIFY(selected.contains(columnOf(Vtl15CmgValueType(4, 0, 130, 0))));
    // The minimum voltage is gone, which proves that the table was really rebuilt and the
    // selection not simply left untouched.
    QVERIFY(columnOf(Vtl15CmgValueType(0, 0, 128, 0)) < 0);
}

// The load current of the TDD: "Auto" locks the user's value; choosing the user's value unlocks it
// and rebuilds the table, and then every change of the value rebuilds it, which the automatic
// value does not; the button names the automatic value with two decimals, or the missing-value
// text where there is none.
void TstVtl15CwvMeasurementsPreview::loadCurrentChoiceRebuildsTheTable()
{
    const Ui_Vtl15CwvMeasurementsPreview& form = m_preview->form();
    Vtl15CwgDoubleSpinBox* value = form.TDD_userValue_left;
    QVERIFY(form.TDD_autoRadiobutton_left->isChecked());
    QVERIFY(!value->isEnabled());
    // Only the frame of the text is checked, since the value between the brackets comes from the
    // recording.
    QVERIFY(form.TDD_autoRadiobutton_left->text().startsWith(QStringLiteral("Auto (")));
    QVERIFY(form.TDD_autoRadiobutton_left->text().endsWith(QStringLiteral(") A")));
    // A "%1" left in the title would mean that its value was never filled in.
    QVERIFY(!form.TDD_groupBox_left->title().contains(QStringLiteral("%1")));
    // Without the IEEE 519 norm there is no automatic value of the additional averaging: the
    // button says so as every missing value does, not with the number's "nan".
    QCOMPARE(form.TDD_autoRadiobutton_right->text(), QStringLiteral("Auto (---) A"));

    // A QPointer becomes null when its object is deleted. The tests for null below therefore tell
    // a rebuild, which replaces the model, from a table that stayed.
    QPointer<Vtl15CmstAggregateQTableModel> model = VtlTest::tableModel(*m_preview);
    form.TDD_userRadioButton_left->setChecked(true);
    QVERIFY(!form.TDD_autoRadiobutton_left->isChecked());
    QVERIFY(value->isEnabled());
    QVERIFY(model.isNull());

    // The spin box clamps a value to its range, so the maximum is raised first to let 12.5 and
    // 20.0 through unchanged.
    value->setMaximum(100.0);
    // Fetched again because the choice above has replaced the model; the old pointer is already
    // null and could show no second rebuild.
    model = VtlTest::tableModel(*m_preview);
    value->setValue(12.5);
    QVERIFY(model.isNull());
    QCOMPARE(m_preview->tddCurrentLeft(), 12.5);

    form.TDD_autoRadiobutton_left->setChecked(true);
    QVERIFY(!value->isEnabled());
    model = VtlTest::tableModel(*m_preview);
    value->setValue(20.0);
    // Under "Auto" the user's value has no effect: the same model is still there, and the current
    // in use is not the 20.0 just entered.
    QVERIFY(!model.isNull());
    QVERIFY(m_preview->tddCurrentLeft() != 20.0);
}

// The point's settings are decoded when the archive is bound and kept while it stays bound: the
// rebuilds of the table over every option, the enabling rules and the summary read them no more.
void TstVtl15CwvMeasurementsPreview::settingsAreReadOncePerBinding()
{
    // The test binds a page and an archive of its own, because m_preview has already read its
    // settings through an archive that does not count.
    auto archive = QSharedPointer<Vtl15CeaArchiverTRVAR20>::create();
    QCOMPARE(archive->open(m_archivePath, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    const auto counter = QSharedPointer<SettingsReadCounter>::create(archive);
    const auto context = QSharedPointer<Vtl15CmaAnalysisContex>::create(
        counter, 0, 0, Vtl15CmaAnalysisContex::Periods());
    context->selection()->setRange(kRange);
    context->selection()->setSelectedRange(kRange.begin(), kRange.end());
    Vtl15CwvMeasurementsPreview preview;
    preview.setSortingCache(QSharedPointer<RamSortingCache>::create());

    preview.bindAnalysis(context, nullptr, nullptr, nullptr, nullptr, nullptr,
                         preview.aggregationPointIndex());
    // Once for the user data shown and once for the norm data the page's choice asks about.
    QCOMPARE(counter->reads, 2);
    // The number of opens during the binding is left open; it is only taken as the mark that must
    // not be passed afterwards.
    const int opens = counter->opens;
    QVERIFY(VtlTest::tableModel(preview));

    const Ui_Vtl15CwvMeasurementsPreview& form = preview.form();
    form.comboBox_harmonics->setCurrentIndex(1);
    form.checkBox_min->setChecked(false);
    form.checkBox_selectAll->setChecked(false);
    // Unchecking everything and checking it again takes the table through its smallest and its
    // full column list, and neither may read the settings.
    form.checkBox_selectAll->setChecked(true);
    form.wireSelector->checkBox(Wire_L2)->setChecked(false);
    preview.slotPresentationChanged();
    preview.slotAggregationDataChanged(true);
    QVERIFY(VtlTest::tableModel(preview)->columnCount() > 1);
    QCOMPARE(counter->reads, 2);
    QCOMPARE(counter->opens, opens);

    // A new binding reads them anew.
    preview.bindAnalysis(context, nullptr, nullptr, nullptr, nullptr, nullptr,
                         preview.aggregationPointIndex());
    // Two more reads for the same context: what was decoded belongs to the binding and is not kept
    // beyond it, even when the archive is the same.
    QCOMPARE(counter->reads, 4);
}

void TstVtl15CwvMeasurementsPreview::firstSelectedRowGivesTheTime()
{
    Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
    // Row 9 is selected below, so the table needs ten rows.
    QVERIFY(model->rowCount() >= 10);
    QVERIFY(model->rowDateTime(4) < model->rowDateTime(5));
    // Two blocks of the time column, the later one selected first (the page itself selects whole
    // rows or columns only).
    Vtl15CmaMeasurementsItemSelectionModel* selection = VtlTest::tableSelection(*m_preview);
    // The qualified name calls the base class directly and so bypasses the selection rules of the
    // page's own model, which would widen a single cell to a whole row or column.
    selection->QItemSelectionModel::select(model->index(9, 0), QItemSelectionModel::Select);
    selection->QItemSelectionModel::select(QItemSelection(model->index(4, 0), model->index(6, 0)),
                                           QItemSelectionModel::Select);
    // The earliest row of the selection counts, not the one selected first: row 4 of the rows 4 to
    // 6, although row 9 was chosen before.
    QCOMPARE(m_preview->firstSelectedDateTime(), model->rowDateTime(4));
    QCOMPARE(m_preview->selectedRowsRange().begin(), model->rowDateTime(4));
    selection->QItemSelectionModel::select(QItemSelection(), QItemSelectionModel::Clear);
    // Without a selection the time is invalid, and not that of the table's first row.
    QVERIFY(!m_preview->firstSelectedDateTime().isValid());
}

void TstVtl15CwvMeasurementsPreview::enablingRules()
{
    QVERIFY(!VtlTest::timePlotAction(*m_preview)->isEnabled());
    QVERIFY(!m_preview->form().toolButton_Plot->isEnabled());
    // A selection of "---" cells only enables nothing.
    Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
    const int empty = columnOf(kEmptyColumn);
    QVERIFY(empty > 0);
    // Makes sure that the column really shows no value in any row; a single value would be reason
    // enough to enable the actions.
    for (int r = 0; r < model->rowCount(); ++r)
        QCOMPARE(model->data(model->index(r, empty)).toString(), QStringLiteral("---"));
    selectColumns(empty, empty);
    // The column has to be selected for the checks below to mean anything, since with no selection
    // at all the actions would be off as well.
    QVERIFY(VtlTest::tableSelection(*m_preview)->selectedColumns().contains(empty));
    QVERIFY(!VtlTest::timePlotAction(*m_preview)->isEnabled());
    QVERIFY(!VtlTest::userReportAction(*m_preview)->isEnabled());
    QVERIFY(!VtlTest::csvReportAction(*m_preview)->isEnabled());
    QVERIFY(!m_preview->form().toolButton_Plot->isEnabled());

    // A valued harmonic column beside it enables the plots, the spectrum and the user reports.
    const int harmonic = columnOf(Vtl15CmgValueType(kHarmonicsU, 0, 130, 1));
    // Joins the empty column, which stays selected, so one column with values is enough in a mixed
    // selection.
    selectColumns(harmonic, harmonic);
    QVERIFY(VtlTest::timePlotAction(*m_preview)->isEnabled());
    QVERIFY(VtlTest::harmonicsAction(*m_preview)->isEnabled());
    // The selected value is a harmonic, so the spectrum of the interharmonics has nothing to show
    // and stays off.
    QVERIFY(!VtlTest::interharmonicsAction(*m_preview)->isEnabled());
    QVERIFY(VtlTest::userReportAction(*m_preview)->isEnabled());
    QVERIFY(VtlTest::csvReportAction(*m_preview)->isEnabled());
    QVERIFY(m_preview->form().toolButton_Plot->isEnabled());
    QVERIFY(m_preview->form().toolButton_Report->isEnabled());
}

void TstVtl15CwvMeasurementsPreview::timePlotShowsAtMost24Columns_data()
{
    // The number of selected columns and the number the plot is to show. The rows lie at the limit
    // of 24, one above it and well above it.
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("plotted");
    QTest::newRow("24 columns, no message") << 24 << 24;
    QTest::newRow("25 columns") << 25 << 24;
    QTest::newRow("30 columns") << 30 << 24;
}

void TstVtl15CwvMeasurementsPreview::timePlotShowsAtMost24Columns()
{
    QFETCH(int, selected);
    QFETCH(int, plotted);
    // The fake screens and the message recorder are in place before the action runs, so the plot
    // windows and messages end up where the test can count them.
    VtlTest::FakePlotScreens screens;
    VtlTest::RecordedMessages messages;
    // The minimum columns of the voltage harmonics are where the run of selected columns starts;
    // which values follow does not matter to the test, only how many.
    const int first = columnOf(Vtl15CmgValueType(kHarmonicsU, 0, 128, 1));
    // The whole run has to lie inside the table: 30 columns from first end at first + 29.
    QVERIFY(first > 0 && first + selected - 1 < VtlTest::tableModel(*m_preview)->columnCount());
    selectColumns(first, first + selected - 1);
    QSignalSpy generation(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);

    VtlTest::timePlotAction(*m_preview)->trigger();

    if (selected > 24) {
        QCOMPARE(messages.ids(), QList<int>{Message_TooManyValuesSelected});
        // The message is given the limit itself, not the number of columns selected, so the text
        // reads the same for 25 and for 30.
        QCOMPARE(messages.asked.first().second, QStringList{QStringLiteral("24")});
    } else {
        QVERIFY(messages.asked.isEmpty());
    }
    QCOMPARE(screens.plotScreenCount(), 1);
    QCOMPARE(screens.shown.value(screens.window(0)), 1);
    auto* graph = qobject_cast<Vtl15CegrGraphAnalysisTimeplot*>(screens.window(0)->scene().data());
    QVERIFY(graph != nullptr);
    // The columns beyond the limit are dropped and the plot is still made, rather than refused.
    QCOMPARE(graph->dataModels().size(), plotted);
    QCOMPARE(int(graph->waveformCount()), plotted);
    // The printout's header names the recording and its position, latitude and longitude set
    // apart by a comma.
    QVERIFY(!screens.window(0)->reportData().user().analyzerName().isEmpty());
    QCOMPARE(screens.window(0)->reportData().locationText(),
             QStringLiteral("52.2297 N, 21.0122 E"));
    // The signal comes as a pair, true at the start and false at the end. A missing false would
    // leave a listener believing that the plot is still being made.
    QCOMPARE(generation.size(), 2);
    QCOMPARE(generation.at(0).at(0).toBool(), true);
    QCOMPARE(generation.at(1).at(0).toBool(), false);
}

void TstVtl15CwvMeasurementsPreview::harmonicsSpectrumOfTheSelection()
{
    VtlTest::FakePlotScreens screens;
    // Two channels of the same harmonic, both as averages. One column of each is enough to ask for
    // the spectrum of that quantity.
    const int first = columnOf(Vtl15CmgValueType(kHarmonicsU, 0, 130, 1));
    const int second = columnOf(Vtl15CmgValueType(kHarmonicsU, 1, 130, 1));
    selectColumns(first, first);
    selectColumns(second, second);
    QVERIFY(VtlTest::harmonicsAction(*m_preview)->isEnabled());
    QSignalSpy generation(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);

    VtlTest::harmonicsAction(*m_preview)->trigger();

    QCOMPARE(screens.plotScreenCount(), 1);
    QCOMPARE(screens.shown.value(screens.window(0)), 1);
    // The cast gives null for a graph of another kind, so the next check also tells the spectrum
    // from a time plot.
    auto* graph = qobject_cast<Vtl15CegrGraphAnalysisHarmonics*>(screens.window(0)->scene().data());
    QVERIFY(graph != nullptr);
    QVERIFY(graph->isHarmonics());
    QCOMPARE(graph->horizontalQuantity(), Vtl15CegrGraphAnalysisHarmonics::kHarmonicOrderQuantity);
    // One bar series per selected quantity.
    QCOMPARE(graph->dataModels().size(), 2);
    QCOMPARE(generation.size(), 2);
}

void TstVtl15CwvMeasurementsPreview::cancelledNormChoiceReportsFailure()
{
    QSignalSpy generation(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);
    // Set up first, because runStandardReport() does not return while its dialog is open.
    rejectNextDialog();
    QVERIFY(!m_preview->runStandardReport());
    QCOMPARE(generation.size(), 2);
    // The closing false is sent after a cancelled choice too, so the page does not stay busy and
    // is ready again, as the next check confirms.
    QCOMPARE(generation.at(1).at(0).toBool(), false);
    QVERIFY(m_preview->isReady());
}

// The recording holds no active energy: the action stays off, and the calculation asked for all
// the same tells the user it failed and leaves no window behind.
void TstVtl15CwvMeasurementsPreview::energyCostWithoutEnergyDataFails()
{
    VtlTest::FakePlotScreens screens;
    VtlTest::RecordedMessages messages;
    // Brings the actions up to date first, so that the disabled state checked below is a result of
    // the rules and not a leftover.
    m_preview->slotUpdateActions();
    QVERIFY(!m_preview->energyCostAvailable());
    QVERIFY(!VtlTest::energyCostAction(*m_preview)->isEnabled());
    QSignalSpy generation(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);

    // The slot is called directly because trigger() does nothing on a disabled action.
    m_preview->slotOpenReportEnergyCalculator();

    QCOMPARE(messages.ids(), QList<int>{Message_ReportNotEnoughData});
    QVERIFY(screens.reportWindows.isEmpty());
    // The page must not keep a hidden calculator window as a child after the failure.
    QVERIFY(m_preview->findChildren<Vtl15CwiReportEnergyCost*>().isEmpty());
    // The failure comes before any generation is announced, so there is no start that would need
    // an end.
    QCOMPARE(generation.size(), 0);
}

void TstVtl15CwvMeasurementsPreview::summaryPlotsTheVoltagesAndShowsItsTable()
{
    VtlTest::FakePlotScreens screens;
    VtlTest::RecordedMessages messages;
    QVERIFY(VtlTest::summaryAction(*m_preview)->isEnabled());
    QSignalSpy generation(m_preview.get(), &Vtl15IwvPreview::signalReportPlotGenerate);

    VtlTest::summaryAction(*m_preview)->trigger();
    // The summary goes on after trigger() has returned. The wait runs the event loop until the
    // page reports that no report is being made, for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_preview->reportsIdle(), 20000);

    QVERIFY(messages.asked.isEmpty());
    // The graphical part: the three phase voltages' averages.
    QCOMPARE(screens.plotScreenCount(), 1);
    auto* graph = qobject_cast<Vtl15CegrGraphAnalysisTimeplot*>(screens.window(0)->scene().data());
    QVERIFY(graph != nullptr);
    QCOMPARE(graph->dataModels().size(), 3);
    // The table part in a report screen.
    QCOMPARE(screens.reportWindows.size(), 1);
    // Two pairs of start and end, one for the plot and one for the table. The ends at positions 1
    // and 3 show that the parts run one after the other and do not overlap.
    QCOMPARE(generation.size(), 4);
    QCOMPARE(generation.at(1).at(0).toBool(), false);
    QCOMPARE(generation.at(3).at(0).toBool(), false);
}

VTL_TEST_MAIN(TstVtl15CwvMeasurementsPreview)
#include "tst_vtl15cwvmeasurementspreview.moc"
