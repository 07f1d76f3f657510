// The schema queries: measure types the schema reports available among its columns, the sorted
// distinct averagings of its columns, and the averagings of requested quantities with the
// fallback to half period when none matches.

#include "SchemaQueries.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A schema over a fixed column list; measure types at or above 100 are not available.
class ListSchema final : public Vtl15IestASchema
{
public:
    explicit ListSchema(const QVector<Vtl15SmstColumnDescription>& columns)
        : m_record(columns)
    {
    }

    Vtl15CmstAggregateColumnDescriptionRecord columns() const override { return m_record; }
    Vtl15CmstAggregateColumnDescriptionRecord presentationColumns() const override
    {
        return m_record;
    }
    ValueTypes valueTypes() const override { return valueTypesOf(m_record); }
    ValueTypes presentationValueTypes() const override { return valueTypesOf(m_record); }
    bool isAvailable(quint8 measureType) const override { return measureType < 100; }

private:
    Vtl15CmstAggregateColumnDescriptionRecord m_record;
};

Vtl15CmgValueType quantity(quint8 measureType, quint8 channel)
{
    return Vtl15CmgValueType(measureType, channel, 0);
}

ListSchema schema()
{
    return ListSchema({{quantity(0, 1), 3, 1, 2},
                       {quantity(1, 1), 1, 1, 2},
                       {quantity(0, 2), 3, 1, 2},
                       {quantity(120, 1), 13, 1, 2},
                       {quantity(1, 2), 13, 1, 2}});
}

} // namespace

class TestSchemaQueries : public QObject
{
    Q_OBJECT

private slots:
    void availableMeasureTypesOfTheColumns()
    {
        QCOMPARE(availableMeasureTypes(schema()), (QSet<quint8>{0, 1}));
        QCOMPARE(availableMeasureTypes(ListSchema({})), QSet<quint8>());
    }

    void columnAveragingsAscendingOnce()
    {
        QCOMPARE(columnAveragings(schema()), (QVector<quint8>{1, 3, 13}));
        QCOMPARE(
            columnAveragings(ListSchema(
                {{quantity(0, 1), 3, 1, 2}, {quantity(0, 2), 1, 1, 2}, {quantity(0, 3), 3, 1, 2}})),
            (QVector<quint8>{1, 3}));
    }

    void averagingsOfRequestedQuantities()
    {
        const QVector<Vtl15CmgValueTypeWithUnit> requests{
            {quantity(1, 2), Averaging(13), 0},
            {quantity(0, 2), Averaging(3), 0},
            {quantity(0, 1), Averaging(3), 0},
            // The quantity is stored, but under another averaging.
            {quantity(1, 1), Averaging(3), 0}};
        QCOMPARE(averagingsOfValueTypes(schema(), requests), (QVector<quint8>{3, 13}));
        QTest::ignoreMessage(QtWarningMsg, "Averaging type not founded in valueTypes");
        QCOMPARE(averagingsOfValueTypes(schema(), {{quantity(7, 1), Averaging(3), 0}}),
                 (QVector<quint8>{1}));
    }
};

VTL_TEST_MAIN_CORE(TestSchemaQueries)
#include "tst_schemaqueries.moc"
