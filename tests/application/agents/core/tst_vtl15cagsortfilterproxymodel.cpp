#include "Vtl15CagSortFilterProxyModel.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstVtl15CagSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void sortsCalibrationDatesAsDates_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("dates") << 3 << QStringList{"01.02.2024", "15.01.2024", "", "31.12.2023"}
                               << QStringList{"", "31.12.2023", "15.01.2024", "01.02.2024"};
        QTest::newRow("not a date first") << 3 << QStringList{"02.01.2020", "soon", "01.01.2020"}
                                          << QStringList{"soon", "01.01.2020", "02.01.2020"};
        QTest::newRow("other columns as text") << 2 << QStringList{"01.02.2024", "15.01.2024"}
                                               << QStringList{"01.02.2024", "15.01.2024"};
    }
    void sortsCalibrationDatesAsDates()
    {
        QFETCH(int, column);
        QFETCH(QStringList, values);
        QFETCH(QStringList, sorted);
        QStandardItemModel model(values.size(), 4);
        for (int row = 0; row < values.size(); ++row)
            model.setData(model.index(row, column), values.at(row));
        Vtl15CagSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(column, Qt::AscendingOrder);
        QStringList result;
        for (int row = 0; row < proxy.rowCount(); ++row)
            result << proxy.index(row, column).data().toString();
        QCOMPARE(result, sorted);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagSortFilterProxyModel)
#include "tst_vtl15cagsortfilterproxymodel.moc"
