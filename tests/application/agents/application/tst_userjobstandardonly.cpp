// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 900
// A week recorded against EN 50160 with the norm's data alone (the run command's analyzer with
// "--recording-data standard": none of the user's quantities registered, the norm's records only
// on its card), read from the main window as the user does. The measurements page shows the
// norm's data and offers no user's data, of which the recording holds none,
// and the table and the user report in each of its formats give every value the norm report
// evaluates, worked by hand from the simulator's signal: 230 V on each phase with a third
// harmonic of 4.5 % of its fundamental (10.35 V, and a THD of 4.50 %), no unbalance and no
// flicker, 50 Hz every ten seconds, and each day a dip of L1 to 115 V for 100 ms at 02:00:00.250
// and an interruption of L3 for 1 s at 15:00, which lower the ten-minute means to 02:10 and to
// 15:10: 230 - 115 x 0.1 / 600 = 229.98 V and 230 - 230 x 1 / 600 = 229.62 V (a swell of L2 to
// 264.5 V for 60 ms at 09:00:00.500 raises its mean by 0.0035 V only).
#include "AnalysisJourney.h"
#include "MeasureTree.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "UserMeasurementsPage.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwiReportUser.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kJobTimeoutMs = 240000;
// The week the run command records, from 2026-01-01 00:00.
const QDate kFirstDay(2026, 1, 1);
constexpr int kDays = 7;
// The norm's ten-minute values of the week, and its frequencies of ten seconds.
constexpr int kTenMinuteRows = kDays * 24 * 6;
constexpr int kTenSecondRows = kDays * 24 * 360;
// The averaging code of the ten-second frequencies.
constexpr quint8 kTenSeconds = 7;
// A shown value against its hand-worked figure: to the last of its two decimals.
constexpr double kShownTolerance = 0.005;

// One hand-worked value of the norm's data: the quantity (measure type, channel, value kind,
// harmonic order) at the end of a ten-minute period of a day of the week.
struct Expected
{
    const char* name;
    int day;
    QTime time;
    quint8 measure;
    quint8 channel;
    int value;
    quint8 order;
    double figure;
};

constexpr int kAvg = 130;
constexpr int kInst = 131;

// The voltages, their fundamental and third harmonic, THD, sequence components, unbalance and
// flicker of undisturbed periods, of the period of the dip and of that of the interruption; the
// frequency of the ten seconds that end with them.
const Expected kExpected[] = {
    {"U L1 to 00:10", 1, QTime(0, 10), MTVoltage, 0, kAvg, 0, 230.0},
    {"U L2 to 00:10", 1, QTime(0, 10), MTVoltage, 1, kAvg, 0, 230.0},
    {"U L3 to 00:10", 1, QTime(0, 10), MTVoltage, 2, kAvg, 0, 230.0},
    {"f to 00:10", 1, QTime(0, 10), MTVoltageFreq10Sec, 0, kInst, 0, 50.0},
    {"U H1 L1 to 00:10", 1, QTime(0, 10), MTVoltageHarmonics, 0, kAvg, 1, 230.0},
    {"U H3 L1 to 00:10", 1, QTime(0, 10), MTVoltageHarmonics, 0, kAvg, 3, 10.35},
    {"U H5 L1 to 00:10", 1, QTime(0, 10), MTVoltageHarmonics, 0, kAvg, 5, 0.0},
    {"THD U L1 to 00:10", 1, QTime(0, 10), MTVoltageTHD, 0, kAvg, 0, 4.5},
    {"U1 to 00:10", 1, QTime(0, 10), MTVoltageSequenceComponentPositive, 14, kAvg, 0, 230.0},
    {"U2/U1 to 00:10", 1, QTime(0, 10), MTVoltageUnbalanceNegative, 14, kAvg, 0, 0.0},
    {"U0/U1 to 00:10", 1, QTime(0, 10), MTVoltageUnbalanceZero, 14, kAvg, 0, 0.0},
    {"Pst L1 to 00:10", 1, QTime(0, 10), MTVoltagePst, 0, kInst, 0, 0.0},
    {"Plt L1 to 02:00", 1, QTime(2, 0), MTVoltagePlt, 0, kInst, 0, 0.0},
    // The dip: 230 - 115 x 0.1 / 600 on L1; the positive sequence the phases' mean.
    {"U L1 to 02:10", 1, QTime(2, 10), MTVoltage, 0, kAvg, 0, 229.98},
    {"U H1 L1 to 02:10", 1, QTime(2, 10), MTVoltageHarmonics, 0, kAvg, 1, 229.98},
    {"U L2 to 02:10", 1, QTime(2, 10), MTVoltage, 1, kAvg, 0, 230.0},
    {"U1 to 02:10", 1, QTime(2, 10), MTVoltageSequenceComponentPositive, 14, kAvg, 0, 229.99},
    // The swell of L2: 230 + 34.5 x 0.06 / 600.
    {"U L2 to 09:10", 3, QTime(9, 10), MTVoltage, 1, kAvg, 0, 230.0},
    // The interruption: 230 - 230 x 1 / 600 on L3, its third harmonic 4.5 % of that.
    {"U L3 to 15:10", 4, QTime(15, 10), MTVoltage, 2, kAvg, 0, 229.62},
    {"U H3 L3 to 15:10", 4, QTime(15, 10), MTVoltageHarmonics, 2, kAvg, 3, 10.33},
    {"U1 to 15:10", 4, QTime(15, 10), MTVoltageSequenceComponentPositive, 14, kAvg, 0, 229.87},
    {"U L3 to 15:10 of the last day", 7, QTime(15, 10), MTVoltage, 2, kAvg, 0, 229.62},
    {"f to 23:59:50 of the last day", 7, QTime(23, 59, 50), MTVoltageFreq10Sec, 0, kInst, 0, 50.0},
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime endOf(const Expected& value)
{
    return QDateTime(kFirstDay.addDays(value.day - 1), value.time, Qt::UTC);
}

bool isQuantity(const Vtl15CmstAggregateQTableModel::ColumnValueType& column, const Expected& e)
{
    const Vtl15CmgValueType& type = column.first;
    return type.measureType() == e.measure && type.channel() == e.channel
        && int(type.value()) == e.value && type.harmonicOrder() == e.order;
}

// The table's column of the quantity; -1 when it has none.
int columnOf(const Vtl15CmstAggregateQTableModel* model, const Expected& value)
{
    for (int column = 1; column < model->columnCount(); ++column) {
        if (isQuantity(model->valueTypeOfColumn(column), value))
            return column;
    }
    return -1;
}

// Clicks the check box of a top-level item of the tree, as the user does.
void clickCheckBox(QTreeWidget* tree, QTreeWidgetItem* item)
{
    tree->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
}

} // namespace

class TstUserJobStandardOnly : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobStandardOnly(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    Vtl15CwvMeasurementsPreview* m_preview = nullptr;
    // The quantities of the user report of the ten-minute values, in their columns' order.
    QList<Vtl15CmstAggregateQTableModel::ColumnValueType> m_reported;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // The cell of the table at the end of the value's period, as a number; NaN without one.
    static double shown(const Vtl15CmstAggregateQTableModel* model, const Expected& value)
    {
        const int row = VtlTest::rowAt(model, endOf(value).date(), endOf(value).time());
        const int column = columnOf(model, value);
        if (row < 0 || column < 0)
            return qQNaN();
        bool ok = false;
        const double figure =
            model->data(model->index(row, column), Qt::DisplayRole).toString().toDouble(&ok);
        return ok ? figure : qQNaN();
    }

private slots:
    // The run command's analyzer recording the norm's data alone, connected over its link and
    // its point 1 read into the analysis; disconnected once the analysis holds the recording.
    void initTestCase()
    {
        VtlTest::MessageAnswers messages;
        VtlTest::RunCommandStart start;
        start.overrides =
            QStringList{QStringLiteral("--recording-data"), QStringLiteral("standard")};
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(VtlTest::readPointIntoAnalysis(
            m_program.home() + QStringLiteral("/standard.oqtR69"), kJobTimeoutMs));
        QVERIFY(VtlTest::disconnectFromMainWindow());
        QCOMPARE(messages.asked(), QList<int>());
    }

    void cleanupTestCase() { m_simulator.reset(); }

    // The measurements page shows the norm's data and offers no choice of the user's data, of
    // which the recording holds none (it would show an empty table); the table holds the week's
    // rows, every ten seconds from 00:00:10 to the week's end.
    void pageShowsTheNormsData()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT((m_preview = ScriptedRunWidgets::measurementsPreview()),
                                 VtlTest::kWaitTimeoutMs);
        QAbstractButton* standard = ScriptedRunWidgets::previewButton(
            QStringLiteral("radioButton_aggregationData_standard"));
        QAbstractButton* user =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        QVERIFY(standard && user);
        QTRY_VERIFY_WITH_TIMEOUT(standard->isChecked(), VtlTest::kWaitTimeoutMs);
        QVERIFY(standard->isEnabled());
        QVERIFY(!user->isEnabled());
        QVERIFY(!user->isChecked());
        Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
        QVERIFY(model);
        QCOMPARE(model->rowCount(), kTenSecondRows);
        QCOMPARE(model->rowDateTime(0).toQDateTime(),
                 QDateTime(kFirstDay, QTime(0, 0, 10), Qt::UTC));
        QCOMPARE(model->rowDateTime(kTenSecondRows - 1).toQDateTime(),
                 QDateTime(kFirstDay.addDays(kDays), QTime(0, 0), Qt::UTC));
        VtlTest::screenshot(QStringLiteral("standard-only-measurements"));
    }

    // Every value the norm report evaluates, as the table shows it at the end of its period.
    void tableShowsTheValues_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kExpected)); ++i)
            QTest::newRow(kExpected[i].name) << i;
    }
    void tableShowsTheValues()
    {
        QFETCH(int, index);
        QVERIFY(m_preview);
        const Expected& value = kExpected[index];
        const double figure = shown(VtlTest::tableModel(*m_preview), value);
        QVERIFY2(qAbs(figure - value.figure) < kShownTolerance,
                 qPrintable(QStringLiteral("%1 shown, %2 worked").arg(figure).arg(value.figure)));
    }

    // The frequency column chosen alone and saved as the CSV report: the week's 60,480 values
    // of ten seconds, each 50.00 Hz.
    void frequencyOfTheWeekInTheCsvReport()
    {
        QVERIFY(m_preview);
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        Vtl15CmstAggregateQTableModel* model = VtlTest::tableModel(*m_preview);
        const int frequency = columnOf(model, kExpected[3]);
        QVERIFY(frequency > 0);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        QHeaderView* header = table->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(frequency) + header->sectionSize(frequency) / 2,
                   header->height() / 2));
        QVERIFY(VtlTest::tableSelection(*m_preview)->isColumnSelected(frequency, QModelIndex()));
        const QString csv = m_program.home() + QStringLiteral("/frequency.csv");
        files.choose(csv);
        QAction* csvReport = VtlTest::csvReportAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(csvReport->isEnabled(), VtlTest::kWaitTimeoutMs);
        csvReport->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(csv).size() > 0, kJobTimeoutMs);
        const QStringList lines =
            QString::fromUtf8(contentOf(csv))
                .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), kTenSecondRows + 1);
        const QRegularExpression row(
            QStringLiteral("^[forgpe]*.2026-01-0[1-8].\\d\\d:\\d\\d:\\d\\d\\.000.50\\.00$"));
        for (const QString& line : lines.mid(1))
            QVERIFY2(row.match(line).hasMatch(), qPrintable(line));
        QVERIFY2(lines.at(1).contains(QStringLiteral("2026-01-01")), qPrintable(lines.at(1)));
        QVERIFY2(lines.last().contains(QStringLiteral("2026-01-08")), qPrintable(lines.last()));
        QCOMPARE(messages.asked(), QList<int>());
    }

    // Without the ten-second frequency the table holds the norm's 1,008 ten-minute rows; all of
    // them chosen, the user report's window names the week from its first interval's start.
    void tenMinuteValuesInTheUserReport()
    {
        QVERIFY(m_preview);
        VtlTest::MessageAnswers messages;
        MeasureTree* tree = m_preview->activeTree();
        QVERIFY(tree);
        const QPair<int, int> frequency = tree->position(MTVoltageFreq10Sec, kTenSeconds);
        QVERIFY(frequency.first >= 0);
        clickCheckBox(tree->treeWidget(), tree->treeWidget()->topLevelItem(frequency.first));
        QVERIFY(!tree->isChecked(MTVoltageFreq10Sec, kTenSeconds));
        Vtl15CmstAggregateQTableModel* model = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((model = VtlTest::tableModel(*m_preview))
                                     && model->rowCount() == kTenMinuteRows,
                                 VtlTest::kWaitTimeoutMs);
        QCOMPARE(model->rowDateTime(0).toQDateTime(), QDateTime(kFirstDay, QTime(0, 10), Qt::UTC));
        // The report's columns: those of the table but the waveform marker, in their order.
        m_reported.clear();
        for (int column = 1; column < model->columnCount(); ++column) {
            if (model->valueTypeOfColumn(column).first.measureType() != MTOscillogram)
                m_reported << model->valueTypeOfColumn(column);
        }
        QVERIFY(m_reported.size() > 100);
        ScriptedRunWidgets::measurementsTable()->selectAll();
        QAction* userReport = VtlTest::userReportAction(*m_preview);
        QTRY_VERIFY_WITH_TIMEOUT(userReport->isEnabled(), VtlTest::kWaitTimeoutMs);
        userReport->trigger();
        Vtl15CwiReportUser* report = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((report = window()->findChild<Vtl15CwiReportUser*>())
                                     && report->isVisible(),
                                 kJobTimeoutMs);
        const auto label = [report](const char* name) {
            auto* shown = report->findChild<QLabel*>(QLatin1String(name));
            return shown ? shown->text() : QStringLiteral("<none>");
        };
        QCOMPARE(label("value_from"), QStringLiteral("2026-01-01 00:00:00.000"));
        QCOMPARE(label("value_to"), QStringLiteral("2026-01-08 00:00:00.000"));
        QCOMPARE(label("value_span"), QStringLiteral("1w 0d 0h 0m 0s"));
        QCOMPARE(label("value_rows"), QLocale::system().toString(kTenMinuteRows));
        QCOMPARE(label("value_columns"), QLocale::system().toString(m_reported.size()));
        VtlTest::screenshot(QStringLiteral("standard-only-user-report"));
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The user report saved in each of its formats: the text and the CSV report hold every
    // ten-minute value worked by hand in its row and column, the HTML report the week and the
    // recording analyzer, and the PDF is one.
    void userReportSavedInItsFormats()
    {
        auto* report = window()->findChild<Vtl15CwiReportUser*>();
        QVERIFY(report && !m_reported.isEmpty());
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        const QString base = m_program.home() + QStringLiteral("/standard-week.");
        QAction* save = report->findChild<QAction*>(QStringLiteral("actionSave"));
        QVERIFY(save);
        for (const char* suffix : {"txt", "csv", "html", "pdf"}) {
            const QString path = base + QLatin1String(suffix);
            files.choose(path);
            save->trigger();
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(path).size() > 0, qPrintable(path), kJobTimeoutMs);
        }
        QCOMPARE(messages.asked(), QList<int>());
        QVERIFY(contentOf(base + QStringLiteral("pdf")).startsWith("%PDF"));

        const QString html = QString::fromUtf8(contentOf(base + QStringLiteral("html")));
        for (const QString& text :
             {QStringLiteral("WA0000"), QStringLiteral("2026-01-01 00:00:00.000"),
              QStringLiteral("2026-01-08 00:00:00.000"), QStringLiteral("229.98"),
              QStringLiteral("229.62")})
            QVERIFY2(html.contains(text), qPrintable(text));

        const QString text = QString::fromUtf8(contentOf(base + QStringLiteral("txt")));
        QVERIFY2(text.contains(
                     QStringLiteral("From: 2026-01-01 00:00:00.000 To: 2026-01-08 00:00:00.000")),
                 qPrintable(text.left(400)));
        const QStringList csv =
            QString::fromUtf8(contentOf(base + QStringLiteral("csv")))
                .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        QCOMPARE(csv.size(), kTenMinuteRows + 1);
        const QChar separator = csv.first().at(QStringLiteral("Flags").size());
        for (const Expected& value : kExpected) {
            if (value.measure == MTVoltageFreq10Sec)
                continue;
            int column = -1;
            for (int i = 0; i < m_reported.size(); ++i) {
                if (isQuantity(m_reported.at(i), value))
                    column = i;
            }
            QVERIFY2(column >= 0, value.name);
            const QString date = endOf(value).toString(QStringLiteral("yyyy-MM-dd"));
            const QString time = endOf(value).toString(QStringLiteral("HH:mm:ss.zzz"));
            // The text report's row: its flags, the date, the time, then the values in the
            // report's column order.
            const QRegularExpression textRow(QStringLiteral("^[forgpe ]*") + date + QLatin1Char(' ')
                                                 + QRegularExpression::escape(time)
                                                 + QStringLiteral(" (.*)$"),
                                             QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = textRow.match(text);
            QVERIFY2(match.hasMatch(), value.name);
            const QStringList cells = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(cells.size(), m_reported.size());
            QVERIFY2(qAbs(cells.at(column).toDouble() - value.figure) < kShownTolerance,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(value.name),
                                                             cells.at(column))));
            // The CSV report's row: the flags, the date, the time, then the same values.
            const auto csvRow = std::find_if(csv.cbegin(), csv.cend(), [&](const QString& line) {
                return line.contains(date + separator + time);
            });
            QVERIFY2(csvRow != csv.cend(), value.name);
            const QStringList fields = csvRow->split(separator);
            QCOMPARE(fields.size(), m_reported.size() + 3);
            QVERIFY2(qAbs(fields.at(column + 3).toDouble() - value.figure) < kShownTolerance,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(value.name),
                                                             fields.at(column + 3))));
        }
    }
};

VTL_JOURNEY_MAIN(TstUserJobStandardOnly)
#include "tst_userjobstandardonly.moc"
