// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_application
// The measurements tab as the user sees it, opened from the main window's Live mode action
// against a simulated OQT-R69P on loopback TCP: within two polls the voltage row shows the
// simulator's phase voltages, every cell's text fits its column at the screen's default size, a
// column the user sized keeps its width, and the row labels show their subscripts, not the markup.
#include "AdmiralTasks.h"
#include "CatalogueLookups.h"
#include "FakeNetworkUnits.h"
#include "ModelModules.h"
#include "SimThread.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CalR26.h"
#include "Vtl15CalR35.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CwpTableMeasurements.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurements.h"
#include "Vtl15CwwMeasurements.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr int kPin = 472;
// The label of the voltage row.
const QString kVoltageLabel = QStringLiteral("U");
// Model columns: the unit, then L1 to L3.
constexpr int kL1Column = 1;
constexpr int kL3Column = 3;

class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        asked.append(id);
        return 0;
    }
    QList<int> asked;
};

// The number a cell shows, a calculated-N marker "*" aside; NaN for "---" or an empty cell.
double numberOf(const QString& text)
{
    bool ok = false;
    // The number before any unit ("5.025 A").
    const double value = QString(text)
                             .remove(QLatin1Char('*'))
                             .trimmed()
                             .section(QLatin1Char(' '), 0, 0)
                             .toDouble(&ok);
    return ok ? value : qQNaN();
}

// The width the view's style gives a cell's text: the text itself and the item's text margins.
int textWidthOf(const QTableView& view, const QString& text)
{
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

} // namespace

class TstLiveMeasurementsTable : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    VtlTest::FakeNetworkUnits m_units;
    ScriptedMessages m_messages;

    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsReadableValuesFromTheMainWindow();

private:
    QTableView* openMeasurementsTab();
    void checkNoTextElided(const QTableView& view);
    void checkLabelsRenderTheirMarkup(const QTableView& view);

    int m_measurementPolls = 0;
};

void TstLiveMeasurementsTable::initTestCase()
{
    Vtl15CalR35::installForProgram();
    Vtl15CalR26::installForProgram();
    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Tcp;
    options.port = 0;
    Vtl::SimR35Identity identity;
    identity.model = kModule;
    identity.serialNumber = kSerial;
    identity.pin = quint16(kPin);
    options.analyzers = {identity};
    m_simulator = std::make_unique<Vtl::SimThread>(options);
    QVERIFY(m_simulator->start());
    const quint16 port = quint16(m_simulator->endpoint().section(QLatin1Char(':'), -1).toUInt());
    m_units.setUnits({VtlTest::FakeNetworkUnits::gsmUnit(
        kModule, kSerial, QStringLiteral("127.0.0.1"), port, QVariant(QString::number(kPin)))});
    m_units.setScanned(false, false);

    QVERIFY(installProgramModels(false));
    installCatalogueLookups();
    Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
    Vtl15IdgMessages::setInstalled(&m_messages);
    Vtl15CagUnitsTransfer::instance()->attach();
    ui().mainWindow()->setUp();
    ui().mainWindow()->show();
    // Each completed measurements task is one poll the screen adapted.
    connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
            [this](const Vtl15CmgTask& task) {
                if (task.operation()
                    && task.operation()->type() == Vtl15Imo::Operation_Measurements)
                    ++m_measurementPolls;
            });
}

void TstLiveMeasurementsTable::cleanupTestCase()
{
    ui().closeLiveModeScreen();
    Vtl15CagTaskAdmiral::instance()->shutdown();
    Vtl15IdgMessages::setInstalled(nullptr);
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
    m_simulator.reset();
}

QTableView* TstLiveMeasurementsTable::openMeasurementsTab()
{
    if (!VtlTest::connectFirstFound(kModule, Vtl15Imd::Medium_GSM, QVariant(kPin)))
        return nullptr;
    Vtl15CwsMain* window = ui().mainWindow();
    if (!QTest::qWaitFor(
            [&] { return window->action(QStringLiteral("actionDisconnect"))->isEnabled(); },
            VtlTest::kWaitTimeoutMs))
        return nullptr;
    window->action(QStringLiteral("actionLiveMode"))->trigger();
    Vtl15CwsLiveMode* screen = ui().liveModeScreen();
    if (!screen
        || !QTest::qWaitFor([&] { return screen->isVisible() && screen->isStatusReceived(); },
                            VtlTest::kWaitTimeoutMs))
        return nullptr;
    // The screen opens on its first tab; the user picks the measurements.
    screen->tabWidget()->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
    return screen->measurementsTab()->view()->table()->tableView();
}

void TstLiveMeasurementsTable::showsReadableValuesFromTheMainWindow()
{
    QTableView* view = openMeasurementsTab();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    const QAbstractItemModel* model = view->model();
    // The text of the shown row with the label, in a model column.
    const auto cell = [model](const QString& label, int column) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->headerData(row, Qt::Vertical).toString() == label)
                return model->index(row, column).data().toString();
        }
        return QString();
    };
    const auto voltagesShown = [&] {
        for (int column = kL1Column; column <= kL3Column; ++column) {
            if (qIsNaN(numberOf(cell(kVoltageLabel, column))))
                return false;
        }
        return true;
    };

    const int pollsBefore = m_measurementPolls;
    QTRY_VERIFY_WITH_TIMEOUT(voltagesShown(), VtlTest::kWaitTimeoutMs);
    QVERIFY2(m_measurementPolls - pollsBefore <= 2,
             qPrintable(QString::number(m_measurementPolls - pollsBefore)));
    // The simulator's mains: about 230 V and 50 Hz, a few amperes and the power they carry.
    for (int column = kL1Column; column <= kL3Column; ++column) {
        const QString text = cell(kVoltageLabel, column);
        QVERIFY2(qAbs(numberOf(text) - 230.0) < 30.0, qPrintable(text));
        const QString current = cell(QStringLiteral("I"), column);
        QVERIFY2(numberOf(current) > 0.5 && numberOf(current) < 50.0, qPrintable(current));
        const QString power = cell(QStringLiteral("P"), column);
        QVERIFY2(!qIsNaN(numberOf(power)), qPrintable(power));
        const QString distortion = cell(QStringLiteral("THD U"), column);
        QVERIFY2(!qIsNaN(numberOf(distortion)), qPrintable(distortion));
    }
    const QString frequency = cell(QStringLiteral("f"), kL1Column);
    QVERIFY2(qAbs(numberOf(frequency) - 50.0) < 0.5, qPrintable(frequency));

    // The next poll lays the table out again: still nothing elided.
    const int polled = m_measurementPolls;
    QTRY_VERIFY_WITH_TIMEOUT(m_measurementPolls > polled, VtlTest::kWaitTimeoutMs);
    QCoreApplication::processEvents();
    checkNoTextElided(*view);
    checkLabelsRenderTheirMarkup(*view);
    if (QTest::currentTestFailed())
        return;

    // A column the user widened keeps its width over the following polls.
    QHeaderView* header = view->horizontalHeader();
    QCOMPARE(header->sectionResizeMode(kL1Column), QHeaderView::Interactive);
    const int widened = view->columnWidth(kL1Column) + 40;
    header->resizeSection(kL1Column, widened);
    const int resized = m_measurementPolls;
    QTRY_VERIFY_WITH_TIMEOUT(m_measurementPolls > resized + 1, VtlTest::kWaitTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(view->columnWidth(kL1Column), widened);
    QVERIFY(m_messages.asked.isEmpty());

    ui().liveModeScreen()->setLiveModeActive(false);
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    QCOMPARE(VtlTest::admiralTaskStatus(Vtl15CmgTask(present, Vtl15CmotUnitDisconnect(false))),
             Status_Ok);
}

void TstLiveMeasurementsTable::checkNoTextElided(const QTableView& view)
{
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            QVERIFY2(textWidthOf(view, text) <= view.columnWidth(column),
                     qPrintable(QStringLiteral("row %1 column %2: \"%3\" in %4 px")
                                    .arg(model->headerData(row, Qt::Vertical).toString())
                                    .arg(column)
                                    .arg(text)
                                    .arg(view.columnWidth(column))));
        }
    }
}

void TstLiveMeasurementsTable::checkLabelsRenderTheirMarkup(const QTableView& view)
{
    // A header that printed the labels as plain text would be as wide as the widest markup.
    const QAbstractItemModel* model = view.model();
    int widestMarkup = 0;
    bool anyMarkup = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString label = model->headerData(row, Qt::Vertical).toString();
        anyMarkup = anyMarkup || label.contains(QStringLiteral("<sub>"));
        widestMarkup = qMax(widestMarkup, view.fontMetrics().horizontalAdvance(label));
    }
    QVERIFY(anyMarkup);
    const QHeaderView* labels = view.verticalHeader();
    QVERIFY(labels->isVisible());
    QVERIFY2(labels->width() < widestMarkup,
             qPrintable(QStringLiteral("%1 px of labels, %2 px of markup")
                            .arg(labels->width())
                            .arg(widestMarkup)));
}

QTEST_MAIN(TstLiveMeasurementsTable)
#include "tst_livemeasurementstable.moc"
