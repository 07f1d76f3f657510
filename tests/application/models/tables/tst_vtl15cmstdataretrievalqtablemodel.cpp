// The recordings model of the data-retrieval screen: a copy of the container, the name, range
// and size texts (1 536 bytes in the kibibyte range), the background, the headers and the
// refusal of child indexes and other roles.

#include "Vtl15CegByteSizeFormatter.h"
#include "Vtl15CmstDataRetrievalQTableModel.h"

#include "VtlTest.h"

#include <QtGui/QBrush>

using namespace Vtl15;

// Each slot builds its own model, so neither depends on the other having run. The expected range
// and unit texts come from the same date and size formatters, so those checks fix how the model
// puts the parts together, not how each part is spelled.
class TstVtl15CmstDataRetrievalQTableModel : public QObject
{
    Q_OBJECT

private slots:
    void recordings();
    void headers();
};

void TstVtl15CmstDataRetrievalQTableModel::recordings()
{
    Vtl15CpiRegistrationsInfoContainer container;
    const Vtl15CmtDateTimeRange range(
        Vtl15CmtDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC)),
        Vtl15CmtDateTime::fromQDateTime(QDateTime(QDate(2026, 3, 4), QTime(17, 5), Qt::UTC)));
    container.append(
        Vtl15CpiRegistrationRecord(3, QStringLiteral("Substation"), range, true, 1536));
    Vtl15CmstDataRetrievalQTableModel model(container);
    // The model keeps its copy: the container may change afterwards.
    container.append(Vtl15CpiRegistrationRecord(4, QStringLiteral("Later"), range, true, 1));
    // Still one row although the container now holds two records.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 4);
    // A cell has no children: with a valid parent both counts must be 0, or code that walks the
    // model as a tree would descend into cells.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Substation"));
    QCOMPARE(model.data(model.index(0, 1)).toString(),
             range.begin().toString(Vtl15CmtDateTime::Format_DateTime) + QStringLiteral(" - ")
                 + range.end().toString(Vtl15CmtDateTime::Format_DateTime));
    // 1536 / 2^10 = 1.5, hence the unit of exponent 10.
    QCOMPARE(model.data(model.index(0, 2)).toString(),
             QStringLiteral("1.5 ") + Vtl15CegByteSizeFormatter::unitOfExponent(10));
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(model.data(model.index(0, column), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(154, 158, 163));
    }
    QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
}

void TstVtl15CmstDataRetrievalQTableModel::headers()
{
    // The braces matter: with parentheses this line would declare a function instead of a model.
    Vtl15CmstDataRetrievalQTableModel model{Vtl15CpiRegistrationsInfoContainer()};
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Recording"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Range"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Size"));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QString());
    // An invalid QVariant also converts to an empty string, so the check above cannot tell an
    // empty title from none.
    QVERIFY(model.headerData(3, Qt::Horizontal).isValid());
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

VTL_TEST_MAIN(TstVtl15CmstDataRetrievalQTableModel)

#include "tst_vtl15cmstdataretrievalqtablemodel.moc"
