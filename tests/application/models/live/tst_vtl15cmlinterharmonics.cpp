// The live interharmonics tables: the U and I rows the user shows, the columns set by the U list
// even while its row is hidden (with the empty leading section without rows), the values and
// units of the chosen unit and TID base, the pale row colours, and the TID table with its columns
// by the visible quantities and the calculated-current mark on the N wire.

#include "LiveTableEnvironment.h"
#include "Vtl15CegColorModifier.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CmlInterharmonics.h"
#include "Vtl15CmlInterharmonicsTid.h"
#include "Vtl15CplInterharmonics.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Fixed answers for all tests. The calculated neutral current is on throughout, so the plain "I"
// headers on L1 also show that the mark is limited to the N wire.
class Environment final : public LiveTableEnvironment
{
public:
    bool isPrecisionMode() const override { return false; }
    bool isNCurrentCalculated() const override { return true; }
    bool isHarmonicPhaseAngleSupported() const override { return true; }
};

// Makes a full list of 51 values, with DC at index 0 and order n at index n.
QVector<float> ramp(float first, float step)
{
    QVector<float> values;
    for (int i = 0; i < 51; ++i)
        values.append(first + step * float(i));
    return values;
}

QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

QString header(const QAbstractItemModel& model, int section, Qt::Orientation orientation)
{
    return model.headerData(section, orientation).toString();
}

// The formatter expected for every percent cell of both tables, kept in one place so that the list
// values and the TID are compared by the same settings.
Vtl15CegTextFormater percent()
{
    return Vtl15CegTextFormater(QString(), QStringLiteral("%"), 4, 3);
}

} // namespace

// Checks both tables against one presentation that is new for each test. Only L1 receives data,
// and the N wire is left empty on purpose for the dashes in the layout test.
class TstVtl15CmlInterharmonics : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        LiveTableEnvironment::install(&m_environment);
        m_presentation.reset(new Vtl15CplInterharmonics);
        Vtl15CplInterharmonicsData& data = m_presentation->data(Wire_L1);
        // The voltage list rises slightly from 2.0 to 2.5, while the percent lists are constant,
        // so each of their cells has one known text.
        data.setVoltageValues(ramp(2.0f, 0.01f));
        data.setVoltagePercentOfFundamental(ramp(0.9f, 0.0f));
        data.setVoltagePercentOfRms(ramp(0.8f, 0.0f));
        data.setCurrentValues(ramp(0.5f, 0.0f));
        data.setVoltageTidFundamental(1.25f);
        data.setVoltageTidRms(1.5f);
        data.setCurrentTidRms(4.5f);
    }
    void cleanup() { LiveTableEnvironment::install(nullptr); }

    void rowsAndColumns()
    {
        Vtl15CmlInterharmonics table(m_presentation.get());
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(table.columnCount(), 52);
        QCOMPARE(header(table, 0, Qt::Horizontal), QStringLiteral("Unit"));
        // Column 0 is the unit and column 1 the DC value, so order 2 stands in column 3.
        QCOMPARE(header(table, 3, Qt::Horizontal), QStringLiteral("2"));
        QCOMPARE(header(table, 1, Qt::Vertical), QStringLiteral("I"));
        QCOMPARE(text(table, 0, 0), QStringLiteral("[V]"));
        QCOMPARE(text(table, 1, 0), QStringLiteral("[A]"));
        // The background is the pale form of the colour the user chose for quantity 1, the
        // current. Any column of the row would do, and 7 is just one of the value columns.
        QCOMPARE(table.data(table.index(1, 7), Qt::BackgroundRole).value<QColor>(),
                 Vtl15CegColorModifier().pale(m_presentation->user(Wire_L1).color(1)));

        Vtl15CplInterharmonicsUser& user = m_presentation->user(Wire_L1);
        QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
        // The first argument is the visibility and the second the quantity: 0 for the voltage, 1
        // for the current. With the voltage gone, the current moves up to row 0.
        user.setVisible(false, 0);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(header(table, 0, Qt::Vertical), QStringLiteral("I"));
        QCOMPARE(text(table, 0, 0), QStringLiteral("[A]"));
        // The number of columns still comes from the voltage list although its row is hidden, so
        // the width does not change with the choice of rows.
        QCOMPARE(table.columnCount(), 52);
        user.setVisible(false, 1);
        QCOMPARE(table.rowCount(), 0);
        // With no row left, the empty leading section comes on top of the 52 columns and pushes
        // Unit to section 1.
        QCOMPARE(table.columnCount(), 53);
        QCOMPARE(header(table, 0, Qt::Horizontal), QString());
        QCOMPARE(header(table, 1, Qt::Horizontal), QStringLiteral("Unit"));
    }

    void valuesOfTheChosenUnitAndBase_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("base");
        QTest::addColumn<float>("dc");
        QTest::addColumn<float>("tid");
        // The DC value and the TID differ between the two cases, 0.9 and 1.25 against 0.8 and 1.5,
        // so a table that ignored the base would fail in one of them.
        QTest::newRow("percent of the fundamental") << 1 << 0 << 0.9f << 1.25f;
        QTest::newRow("percent of the RMS value") << 1 << 1 << 0.8f << 1.5f;
    }
    void valuesOfTheChosenUnitAndBase()
    {
        QFETCH(int, unit);
        QFETCH(int, base);
        QFETCH(float, dc);
        QFETCH(float, tid);
        Vtl15CplInterharmonicsUser& user = m_presentation->user(Wire_L1);
        user.setUnit(unit);
        // A single setting picks the base for the list values and for the TID alike, which is why
        // both tables are checked here.
        user.setTidMode(base);
        Vtl15CmlInterharmonics table(m_presentation.get());
        QCOMPARE(text(table, 0, 0), QStringLiteral("[%]"));
        // Rebuilds the constant list and formats it as a whole. Column 1 corresponds to its first
        // value.
        QCOMPARE(text(table, 0, 1),
                 percent().formatValues(QVector<float>(51, dc).toList()).first());
        Vtl15CmlInterharmonicsTid tidTable(m_presentation.get());
        QCOMPARE(text(tidTable, 0, 0), QStringLiteral("[%]"));
        QCOMPARE(text(tidTable, 0, 1), percent().formatValue(tid));
    }

    void tidTableLayout()
    {
        Vtl15CmlInterharmonicsTid table(m_presentation.get());
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(header(table, 0, Qt::Vertical), QStringLiteral("TID"));
        QCOMPARE(header(table, 2, Qt::Horizontal), QStringLiteral("I"));
        QVERIFY(!table.headerData(0, Qt::Horizontal).isValid());
        // The table has columns 0 to 2, so this index is itself invalid, and the model must answer
        // it with an invalid value.
        QVERIFY(!table.data(table.index(0, 3)).isValid());
        QCOMPARE(table.data(table.index(0, 0), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::transparent));

        // The table already exists when the wire changes, and it follows without being rebuilt.
        // With the voltage hidden, the current takes column 1, and it shows dashes because N has
        // no data.
        m_presentation->setCurrentWire(Wire_N);
        m_presentation->user(Wire_N).setVisible(false, 0);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(header(table, 1, Qt::Horizontal), QStringLiteral("I*"));
        QCOMPARE(text(table, 0, 1), QStringLiteral("---"));
        // Built only after the voltage was hidden on N, so the current is in row 0 and carries the
        // mark there too.
        Vtl15CmlInterharmonics values(m_presentation.get());
        QCOMPARE(header(values, 0, Qt::Vertical), QStringLiteral("I*"));
    }

private:
    Environment m_environment;
    // The tables are handed a plain pointer to it and must go first. They do, being locals of the
    // tests.
    std::unique_ptr<Vtl15CplInterharmonics> m_presentation;
};

VTL_TEST_MAIN(TstVtl15CmlInterharmonics)
#include "tst_vtl15cmlinterharmonics.moc"
