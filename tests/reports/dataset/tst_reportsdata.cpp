// The report data object: it starts with a default data set and two header records, takes the
// set of a finished generation and frees the previous one with all its records.

#include "VtlTest.h"

#include "ReportsData.h"
#include "ReportsDataNorm.h"
#include "ReportsDataSet.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

class CountingNorm : public ReportsDataNorm
{
public:
    explicit CountingNorm(int& destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CountingNorm() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

} // namespace

class TstReportsData : public QObject
{
    Q_OBJECT

private slots:
    void startsWithDefaults()
    {
        ReportsData data;
        QVERIFY(data.dataSet());
        QVERIFY(data.dataSet()->norm()->fileName().isEmpty());
        QCOMPARE(data.standardReportAdditionalData().placeTitle(),
                 QStringLiteral("Measurement place:"));
        QVERIFY(data.userReportAdditionalDataPtr() != data.standardReportAdditionalDataPtr());
    }

    void setDataSetFreesThePreviousSet()
    {
        int destroyed = 0;
        {
            ReportsData data;
            auto first = std::make_unique<ReportsDataSet>();
            first->setNorm(std::make_unique<CountingNorm>(destroyed));
            ReportsDataSet* const handedIn = first.get();
            // Handed in before the default set was asked for: no default replaces it later.
            data.setDataSet(std::move(first));
            QCOMPARE(destroyed, 0);
            QCOMPARE(data.dataSet(), handedIn);

            auto* second = new ReportsDataSet;
            second->setNorm(std::make_unique<CountingNorm>(destroyed));
            data.setDataSet(std::unique_ptr<ReportsDataSet>(second));
            QCOMPARE(destroyed, 1);
            QCOMPARE(data.dataSet(), second);

            // A failed generation hands over nothing: the current set stays.
            QTest::ignoreMessage(QtWarningMsg, "null report data set refused");
            data.setDataSet(nullptr);
            QCOMPARE(data.dataSet(), second);

            // A set that a report window still shares outlives its replacement, and goes when
            // the window lets go of it.
            std::shared_ptr<ReportsDataSet> kept = data.sharedDataSet();
            QCOMPARE(kept.get(), second);
            auto third = std::make_unique<ReportsDataSet>();
            third->setNorm(std::make_unique<CountingNorm>(destroyed));
            data.setDataSet(std::move(third));
            QCOMPARE(destroyed, 1);
            kept.reset();
            QCOMPARE(destroyed, 2);
        }
        QCOMPARE(destroyed, 3);
    }

    void aRefusedFirstSetLeavesTheDefault()
    {
        ReportsData data;
        QTest::ignoreMessage(QtWarningMsg, "null report data set refused");
        data.setDataSet(nullptr);
        QVERIFY(data.dataSet());
        QVERIFY(data.dataSet()->norm()->fileName().isEmpty());
    }

    void headerRecordsAreCopiedInAndOut()
    {
        ReportsData data;
        ReportAdditionalData header;
        header.setReportNumber(QStringLiteral("R-7"));
        data.setStandardReportAdditionalData(header);
        header.setReportNumber(QStringLiteral("changed later"));
        QCOMPARE(data.standardReportAdditionalData().reportNumber(), QStringLiteral("R-7"));
        QVERIFY(data.userReportAdditionalData().reportNumber().isEmpty());

        data.setUserReportAdditionalData(header);
        QCOMPARE(data.userReportAdditionalDataPtr()->reportNumber(),
                 QStringLiteral("changed later"));
    }
};

VTL_TEST_MAIN_CORE(TstReportsData)
#include "tst_reportsdata.moc"
