// The live harmonics tables over the presentation model: the rows the user shows (U and I or P
// and Q, cos, angles; the phase angles only where the analyzer gives them), the columns Unit, DC
// and the orders, the empty leading section without rows, the units with their prefix or the
// percent sign, the values of the chosen unit and base, the calculated-current mark on the N
// wire, the precision mode, and a reset on every configuration change. The THD table with its
// optional K row and its columns by the visible quantities.

#include "LiveTableEnvironment.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CmlHarmonics.h"
#include "Vtl15CmlHarmonicsThd.h"
#include "Vtl15CplHarmonics.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Answers of the running program the test chooses.
class Environment final : public LiveTableEnvironment
{
public:
    // The flags are read afresh on each call, so a test can flip one while a table is alive and
    // see whether the table asks again.
    bool isPrecisionMode() const override { return precision; }
    bool isNCurrentCalculated() const override { return nCalculated; }
    bool isHarmonicPhaseAngleSupported() const override { return phaseAngles; }

    bool precision = false;
    bool nCalculated = false;
    bool phaseAngles = true;
};

// Makes the 51 values of one list: index 0 is the DC part and index n is order n. For example
// ramp(230, -4) runs from 230 at DC through 226 at order 1 down to 30 at order 50.
QVector<float> ramp(float first, float step)
{
    QVector<float> values;
    for (int i = 0; i < 51; ++i)
        values.append(first + step * float(i));
    return values;
}

// Reads the display text of a cell. An invalid answer also turns into an empty string, so tests
// that must tell the two apart ask the model directly.
QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

// The unit with the kilo prefix as the formatter writes it (its text comes from the catalogues).
QString kilo(const char* unit)
{
    return QStringLiteral("[%1%2]").arg(QCoreApplication::translate("QObject", "short_kilo"),
                                        QLatin1String(unit));
}

QString header(const QAbstractItemModel& model, int section, Qt::Orientation orientation)
{
    return model.headerData(section, orientation).toString();
}

} // namespace

// Every test starts from a new presentation in which only L1 has measured lists. The tables show
// L1 until a test selects another wire, so changes to the user settings of L1 act on them at once.
class TstVtl15CmlHarmonics : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // One test object serves all test functions, so flags set by an earlier test are put back
        // here. The assignment keeps the member's address, which is what gets installed next.
        m_environment = Environment();
        LiveTableEnvironment::install(&m_environment);
        m_presentation.reset(new Vtl15CplHarmonics);
        Vtl15CplHarmonicsData& data = m_presentation->data(Wire_L1);
        // The three voltage lists start at 230, 100 and 99, so the first cell alone shows which
        // list a table has picked. Lists not set here stay at NaN.
        data.setVoltageValues(ramp(230.0f, -4.0f));
        data.setVoltagePercentOfFundamental(ramp(100.0f, -1.5f));
        data.setVoltagePercentOfRms(ramp(99.0f, -1.0f));
        data.setCurrentValues(ramp(12000.0f, -100.0f));
        data.setActivePowerValues(ramp(1500.0f, 10.0f));
        data.setVoltageThdFundamental(3.25f);
        data.setVoltageThdRms(3.0f);
        data.setCurrentThdFundamental(12.5f);
    }
    // Withdraws the pointer to the member, so that no installed environment is left behind when
    // the test object goes away.
    void cleanup() { LiveTableEnvironment::install(nullptr); }

    void rowsAndColumnsFollowTheUserSettings()
    {
        Vtl15CmlHarmonics table(m_presentation.get());
        // Each byte is the code of one row, the same number that setWireVisible takes: \x0f is 15
        // and \x11 is 17. The order of the bytes is the order of the rows.
        QCOMPARE(table.rows(), QByteArray("\x0f\x10\x09\x11", 4));
        // One Unit column plus 51 values. Order n therefore stands in column n + 1, which puts
        // order 50 in column 51, the last one.
        QCOMPARE(table.columnCount(), 52);
        QCOMPARE(header(table, 0, Qt::Horizontal), QStringLiteral("Unit"));
        QCOMPARE(header(table, 1, Qt::Horizontal), QStringLiteral("DC"));
        QCOMPARE(header(table, 2, Qt::Horizontal), QStringLiteral("1"));
        QCOMPARE(header(table, 51, Qt::Horizontal), QStringLiteral("50"));
        QCOMPARE(header(table, 2, Qt::Vertical), QStringLiteral("cos(φ)<sub>U, I</sub>"));
        QCOMPARE(table.headerData(0, Qt::Vertical, Qt::FontRole).value<QFont>().bold(), true);

        Vtl15CplHarmonicsUser& user = m_presentation->user(Wire_L1);
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        user.setWireVisible(true, 224);
        user.setWireVisible(true, 225);
        // Each of the two calls must cause exactly one reset, since rows may appear or vanish and
        // views have to read the layout again.
        QCOMPARE(reset.count(), 2);
        QCOMPARE(table.rows(), QByteArray("\x0f\x10\x09\x11\xe0\xe1", 6));
        QCOMPARE(text(table, 4, 0), QStringLiteral("[°]"));
        // A cosine has no unit, so its unit cell shows the same dashes as a missing value.
        QCOMPARE(text(table, 2, 0), QStringLiteral("---"));

        // Mode 1 swaps the first two rows, 15 and 16, for 18 and 19 and leaves the other four in
        // place. The power list starts at 1500, hence the kilo prefix in its unit cell.
        user.setTableMode(1);
        QCOMPARE(table.rows(), QByteArray("\x12\x13\x09\x11\xe0\xe1", 6));
        QCOMPARE(header(table, 0, Qt::Vertical), QStringLiteral("P"));
        QCOMPARE(text(table, 0, 0), kilo("W"));

        // Hides all six rows of mode 1. Codes 15 and 16 are still visible in the settings, but
        // they belong to the other mode and must not bring a row back.
        for (const int code : {18, 19, 9, 17, 224, 225})
            user.setWireVisible(false, code);
        QCOMPARE(table.rowCount(), 0);
        // Without rows an empty section is put in front, so each header moves one place to the
        // right: Unit from 0 to 1, DC from 1 to 2, and the count from 52 to 53.
        QCOMPARE(table.columnCount(), 53);
        QCOMPARE(header(table, 0, Qt::Horizontal), QString());
        QCOMPARE(header(table, 1, Qt::Horizontal), QStringLiteral("Unit"));
        QCOMPARE(header(table, 2, Qt::Horizontal), QStringLiteral("DC"));
        QCOMPARE(header(table, 3, Qt::Horizontal), QStringLiteral("1"));

        user.setTableMode(2);
        QCOMPARE(table.rowCount(), 0);
        // In mode 2 there are neither rows nor value columns, and only the empty leading section
        // is left.
        QCOMPARE(table.columnCount(), 1);
    }

    void phaseAnglesNeedTheAnalyzer()
    {
        // Row 224 is switched on by the user, yet it must stay out of the row list as long as the
        // environment denies phase angles. Both are set before the table is built, so its first
        // row list already has to respect them.
        m_environment.phaseAngles = false;
        m_presentation->user(Wire_L1).setWireVisible(true, 224);
        Vtl15CmlHarmonics table(m_presentation.get());
        QCOMPARE(table.rows(), QByteArray("\x0f\x10\x09\x11", 4));
    }

    void valuesOfTheChosenUnitAndBase_data()
    {
        // The unit picks absolute values (0) or percent (1). The base picks the fundamental (0) or
        // the RMS value (1), and it decides both the percent list and the THD.
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("unitCell");
        QTest::addColumn<float>("dc");
        QTest::addColumn<float>("step");
        QTest::addColumn<float>("thd");
        QTest::newRow("volts") << 0 << 0 << QStringLiteral("[V]") << 230.0f << -4.0f << 3.25f;
        QTest::newRow("percent of the fundamental")
            << 1 << 0 << QStringLiteral("[%]") << 100.0f << -1.5f << 3.25f;
        QTest::newRow("percent of the RMS value")
            << 1 << 1 << QStringLiteral("[%]") << 99.0f << -1.0f << 3.0f;
    }
    void valuesOfTheChosenUnitAndBase()
    {
        QFETCH(int, unit);
        QFETCH(int, base);
        QFETCH(QString, unitCell);
        QFETCH(float, dc);
        QFETCH(float, step);
        QFETCH(float, thd);
        Vtl15CplHarmonicsUser& user = m_presentation->user(Wire_L1);
        // The settings are made before the tables exist, so this test covers what a table reads at
        // construction and not its reaction to a change.
        user.setUnit(unit);
        user.setChartMode(base);
        Vtl15CmlHarmonics table(m_presentation.get());
        QCOMPARE(text(table, 0, 0), unitCell);
        // The whole list is formatted as the table would do it and the first text taken, because
        // column 1 holds the DC value at index 0.
        const QString expected =
            Vtl15CegTextFormater(QString(), unit == 0 ? QStringLiteral("V") : QStringLiteral("%"),
                                 4, unit == 0 ? 2 : 3)
                .formatValues(ramp(dc, step).toList())
                .first();
        QCOMPARE(text(table, 0, 1), expected);
        // The current list is in kA; missing values (the default NaN) show "---".
        QCOMPARE(text(table, 1, 0), unit == 0 ? kilo("A") : QStringLiteral("[%]"));
        // Column 5 is order 4 of the cosine row, a list that init never fills.
        QCOMPARE(text(table, 2, 5), QStringLiteral("---"));

        Vtl15CmlHarmonicsThd thdTable(m_presentation.get());
        // The THD is in percent even when the lists are in volts. Only the base matters to it:
        // 3.25 for the fundamental, 3.0 for the RMS value.
        QCOMPARE(text(thdTable, 0, 0), QStringLiteral("[%]"));
        QCOMPARE(text(thdTable, 0, 1),
                 Vtl15CegTextFormater(QString(), QStringLiteral("%"), 4, 3).formatValue(thd));
    }

    void currentMarkOnACalculatedNeutral()
    {
        // The flag is on from the start, but while L1 is the current wire no header may carry the
        // mark. That is checked first, before the switch to N.
        m_environment.nCalculated = true;
        m_presentation->user(Wire_N).setWireVisible(true, 224);
        m_presentation->user(Wire_N).setWireVisible(true, 225);
        Vtl15CmlHarmonics table(m_presentation.get());
        Vtl15CmlHarmonicsThd thdTable(m_presentation.get());
        QCOMPARE(header(table, 1, Qt::Vertical), QStringLiteral("I"));
        QCOMPARE(header(thdTable, 2, Qt::Horizontal), QStringLiteral("I"));

        m_presentation->setCurrentWire(Wire_N);
        // The harmonics table is told to rebuild after the change of wire. The THD table gets no
        // such call here and must still answer for the new wire.
        table.slotReset();
        // Everything that depends on the current carries the mark, and so does the voltage's phase
        // angle. Only the plain voltage row goes without it.
        const QStringList expected = {QStringLiteral("U"),
                                      QStringLiteral("I*"),
                                      QStringLiteral("cos(φ)<sub>U, I</sub>*"),
                                      QStringLiteral("φ<sub>U, I</sub>*"),
                                      QStringLiteral("φ<sub>U</sub>*"),
                                      QStringLiteral("φ<sub>I</sub>*")};
        for (int row = 0; row < expected.size(); ++row)
            QCOMPARE(header(table, row, Qt::Vertical), expected.at(row));
        QCOMPARE(header(thdTable, 1, Qt::Horizontal), QStringLiteral("U"));
        QCOMPARE(header(thdTable, 2, Qt::Horizontal), QStringLiteral("I*"));
    }

    void precisionModeShowsEightDigits()
    {
        // A step of 0 makes all 51 values equal, so the text of the list's first value can be
        // compared with that of a single formatted value.
        m_presentation->data(Wire_L1).setVoltageValues(ramp(230.123456f, 0.0f));
        Vtl15CmlHarmonics table(m_presentation.get());
        const QString normal = text(table, 0, 1);
        // No reset follows the change of the flag: the digits must be chosen each time a cell is
        // read, not when the table is built.
        m_environment.precision = true;
        const QString precise = text(table, 0, 1);
        QCOMPARE(
            normal,
            Vtl15CegTextFormater(QString(), QStringLiteral("V"), 4, 2).formatValue(230.123456f));
        QCOMPARE(
            precise,
            Vtl15CegTextFormater(QString(), QStringLiteral("V"), 8, 2).formatValue(230.123456f));
        // Guards the two comparisons above: if 4 and 8 digits gave the same text, they would prove
        // nothing about the mode.
        QVERIFY(normal != precise);
    }

    void thdTableLayout()
    {
        Vtl15CplHarmonicsUser& user = m_presentation->user(Wire_L1);
        m_presentation->data(Wire_L1).setKFactor(1.75f);
        Vtl15CmlHarmonicsThd table(m_presentation.get());
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(header(table, 0, Qt::Vertical), QStringLiteral("THD"));
        QCOMPARE(header(table, 1, Qt::Vertical), QStringLiteral("K"));
        QVERIFY(!table.headerData(0, Qt::Horizontal).isValid());
        QCOMPARE(text(table, 1, 0), QStringLiteral("---"));
        QCOMPARE(text(table, 1, 1), QStringLiteral("---"));
        QCOMPARE(text(table, 1, 2),
                 Vtl15CegTextFormater(QString(), QString(), 4, 3).formatValue(1.75f));
        QCOMPARE(table.data(table.index(0, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::transparent));
        QCOMPARE(table.headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize(), QSize(60, 37));

        user.setWireVisible(false, 24);
        user.setWireVisible(false, 15);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(header(table, 1, Qt::Horizontal), QStringLiteral("I"));
        QCOMPARE(text(table, 0, 1),
                 Vtl15CegTextFormater(QString(), QStringLiteral("%"), 4, 3).formatValue(12.5f));
    }

private:
    // Declared before the presentation and so destroyed after it.
    Environment m_environment;
    // The tables get a plain pointer to this object. They are locals of the tests, so they are
    // gone before the next init replaces it.
    std::unique_ptr<Vtl15CplHarmonics> m_presentation;
};

VTL_TEST_MAIN(TstVtl15CmlHarmonics)
#include "tst_vtl15cmlharmonics.moc"
