// The colour table of the plottable quantities: one row per quantity key, the colour under the
// background and user roles, names in the row headers, and edits only of the background of a
// key the colour map holds.

#include "Vtl15CmaLineMeasurementsModel.h"
#include "Vtl15CpaPlotMeasurement.h"

#include "VtlTest.h"

#include <QtGui/QColor>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Gives the tests an index of a row the colour map does not hold (a view never makes one, but a
// proxy or a stale index can).
class ExposedModel : public Vtl15CmaLineMeasurementsModel
{
public:
    QModelIndex anyIndex(int row) const { return createIndex(row, 0); }
};

} // namespace

class TestLineMeasurementsModel : public QObject
{
    Q_OBJECT

private slots:
    void shape();
    void colourRoles_data();
    void colourRoles();
    void headers();
    void setData_data();
    void setData();
    void refusedEdits_data();
    void refusedEdits();
};

void TestLineMeasurementsModel::shape()
{
    Vtl15CmaLineMeasurementsModel model;
    QCOMPARE(model.rowCount(), Vtl15CpaPlotMeasurement::kKeyCount);
    QCOMPARE(model.columnCount(), 1);
    const QModelIndex cell = model.index(3, 0);
    QCOMPARE(model.rowCount(cell), 0);
    QCOMPARE(model.columnCount(cell), 0);
}

void TestLineMeasurementsModel::colourRoles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("colour");
    QTest::newRow("background") << int(Qt::BackgroundRole) << true;
    QTest::newRow("user") << int(Qt::UserRole) << true;
    QTest::newRow("display") << int(Qt::DisplayRole) << false;
    QTest::newRow("edit") << int(Qt::EditRole) << false;
    QTest::newRow("decoration") << int(Qt::DecorationRole) << false;
}

void TestLineMeasurementsModel::colourRoles()
{
    QFETCH(int, role);
    QFETCH(bool, colour);
    Vtl15CmaLineMeasurementsModel model;
    model.measurements().setColor(5, QColor(10, 20, 30));
    const QVariant value = model.data(model.index(5, 0), role);
    if (!colour) {
        QVERIFY(!value.isValid());
        return;
    }
    QCOMPARE(value.value<QColor>(), QColor(10, 20, 30));
    // Row 4 keeps its own colour: the row, not the column or position, picks the key.
    QCOMPARE(model.data(model.index(4, 0), role).value<QColor>(),
             Vtl15CpaPlotMeasurement::defaultColor());
}

void TestLineMeasurementsModel::headers()
{
    Vtl15CmaLineMeasurementsModel model;
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Color"));
    QVERIFY(!model.headerData(1, Qt::Horizontal).isValid());
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("Frequency"));
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("Voltage DC"));
    QCOMPARE(model.headerData(48, Qt::Vertical).toString(), Vtl15CpaPlotMeasurement::name(48));
    QVERIFY(!model.headerData(48, Qt::Vertical).toString().isEmpty());
    QCOMPARE(model.headerData(49, Qt::Vertical).toString(), QString());
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestLineMeasurementsModel::setData_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QColor>("stored");
    QTest::newRow("colour") << QVariant::fromValue(QColor(1, 2, 3)) << QColor(1, 2, 3);
    QTest::newRow("colour name text") << QVariant(QStringLiteral("#ff0000")) << QColor(Qt::red);
    QTest::newRow("not a colour") << QVariant(QStringLiteral("no such colour")) << QColor();
    QTest::newRow("empty") << QVariant() << QColor();
}

void TestLineMeasurementsModel::setData()
{
    QFETCH(QVariant, value);
    QFETCH(QColor, stored);
    Vtl15CmaLineMeasurementsModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(7, 0);
    QVERIFY(model.setData(cell, value, Qt::BackgroundRole));
    QCOMPARE(model.measurements().color(7), stored);
    QCOMPARE(model.data(cell, Qt::UserRole).value<QColor>(), stored);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), cell);
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
}

void TestLineMeasurementsModel::refusedEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("validIndex");
    QTest::newRow("display role") << 7 << int(Qt::DisplayRole) << true;
    QTest::newRow("edit role") << 7 << int(Qt::EditRole) << true;
    QTest::newRow("user role") << 7 << int(Qt::UserRole) << true;
    QTest::newRow("invalid index") << 7 << int(Qt::BackgroundRole) << false;
    QTest::newRow("key not in the map") << 60 << int(Qt::BackgroundRole) << true;
}

void TestLineMeasurementsModel::refusedEdits()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(bool, validIndex);
    ExposedModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = validIndex ? model.anyIndex(row) : QModelIndex();
    const QColor before = model.measurements().color(row);
    QVERIFY(!model.setData(cell, QVariant::fromValue(QColor(Qt::green)), role));
    QCOMPARE(model.measurements().color(row), before);
    QVERIFY(!model.measurements().contains(60));
    QCOMPARE(model.rowCount(), Vtl15CpaPlotMeasurement::kKeyCount);
    QCOMPARE(changed.count(), 0);
}

VTL_TEST_MAIN_CORE(TestLineMeasurementsModel)
#include "tst_vtl15cmalinemeasurementsmodel.moc"
