// The A1 set of an aggregate import by its block classes, and the entry prefix it gives.

#include "ArchiveEntryNames.h"
#include "PqaClassSets.h"

#include "VtlTest.h"

using namespace Vtl15;

class TestPqaClassSets : public QObject
{
    Q_OBJECT

private slots:
    void setCode_data();
    void setCode();
};

void TestPqaClassSets::setCode_data()
{
    QTest::addColumn<QVector<int>>("classes");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("user") << QVector<int>{0} << 0 << "A1";
    QTest::newRow("norm") << QVector<int>{1} << 1 << "A1/norm";
    QTest::newRow("fast stream") << QVector<int>{2} << 2 << "A1/microadd";
    QTest::newRow("both") << QVector<int>{1, 2} << 3 << "A1/micro";
    QTest::newRow("both, reversed, with user") << QVector<int>{2, 0, 1} << 3 << "A1/micro";
    QTest::newRow("all") << QVector<int>{4} << 4 << "A1/all";
    QTest::newRow("empty") << QVector<int>{} << 0 << "A1";
    QTest::newRow("user and norm") << QVector<int>{0, 1} << 0 << "A1";
}

void TestPqaClassSets::setCode()
{
    QFETCH(QVector<int>, classes);
    QFETCH(int, code);
    QFETCH(QString, prefix);
    QCOMPARE(pqaClassSetCode(classes), code);
    QCOMPARE(a1SetName(pqaClassSetCode(classes)), prefix);
}

VTL_TEST_MAIN_CORE(TestPqaClassSets)
#include "tst_pqaclasssets.moc"
