/*
 * Feeds one column of a source model through the proxy, sorts it ascending and compares the texts
 * read back with the expected order. The data rows pin two rules: column 4 is ordered by calendar
 * date with texts that are no date in front, while columns 2 and 3 are ordered as plain text.
 */
#include "Vtl15CagSortFilterProxyModel.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstVtl15CagSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    // The registered-analyzer table holds the description in column 3 and the calibration date
    // in column 4, shown as yyyy-MM-dd (MM/dd/yyyy under a United States locale), "---" without
    // one.
    void sortsCalibrationDatesAsDates_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("dates") << 4 << QStringList{"2024-02-01", "2024-01-15", "---", "2023-12-31"}
                               << QStringList{"---", "2023-12-31", "2024-01-15", "2024-02-01"};
        // Only a comparison by date passes here: as text, "01/15/2024" would come before
        // "12/31/2023".
        QTest::newRow("United States dates")
            << 4 << QStringList{"02/01/2024", "12/31/2023", "01/15/2024", "---"}
            << QStringList{"---", "12/31/2023", "01/15/2024", "02/01/2024"};
        QTest::newRow("empty first") << 4 << QStringList{"2000-01-01", "", "1999-12-31"}
                                     << QStringList{"", "1999-12-31", "2000-01-01"};
        // As text "soon" would follow the digits, so its first place shows that an unparsable
        // value ranks below every date.
        QTest::newRow("not a date first") << 4 << QStringList{"2020-01-02", "soon", "2020-01-01"}
                                          << QStringList{"soon", "2020-01-01", "2020-01-02"};
        // A text that looks like a date stays text in column 3, and case counts: "B" sorts before
        // "a".
        QTest::newRow("descriptions as text")
            << 3 << QStringList{"roof", "Basement", "attic", "15.01.2024"}
            << QStringList{"15.01.2024", "Basement", "attic", "roof"};
        QTest::newRow("serial numbers as text") << 2 << QStringList{"WA0002", "SB0000", "WA0000"}
                                                << QStringList{"SB0000", "WA0000", "WA0002"};
    }
    void sortsCalibrationDatesAsDates()
    {
        QFETCH(int, column);
        QFETCH(QStringList, values);
        QFETCH(QStringList, sorted);
        // Only the tested column is filled.
        QStandardItemModel model(values.size(), 10);
        for (int row = 0; row < values.size(); ++row)
            model.setData(model.index(row, column), values.at(row));
        Vtl15CagSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(column, Qt::AscendingOrder);
        QStringList result;
        // Reading through the proxy's own indexes gives the rows in sorted order; the source model
        // keeps its order.
        for (int row = 0; row < proxy.rowCount(); ++row)
            result << proxy.index(row, column).data().toString();
        QCOMPARE(result, sorted);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagSortFilterProxyModel)
#include "tst_vtl15cagsortfilterproxymodel.moc"
