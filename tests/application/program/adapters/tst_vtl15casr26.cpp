// The whole-analyzer adapter of the R26 family: each of the four points goes to and from the
// document point of its own number, the memory split travels with them, and each document index
// reaches its own document.
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "FakeSettingsDocuments.h"

#include "Vtl15CasR26.h"
#include "Vtl15CmgR26ModuleId.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsPeriods.h"
#include "Vtl15IasAnalyzerLookup.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// The analyzer's first registration period of each point starts on a day of its own.
Vtl15CmsR26Analyzer analyzerWithDistinctPoints(const QDateTime& start)
{
    Vtl15CmsR26Analyzer analyzer;
    for (int number = 1; number <= 4; ++number) {
        Vtl15CmsR26MeasurementPoint record = analyzer.point(point(number));
        Vtl15CmsTimeInterval interval = record.registrationPeriod(RegistrationPeriod_1);
        interval.setStart(Vtl15CmtDateTime::fromQDateTime(start.addDays(number)));
        interval.setStartEnabled(true);
        record.setRegistrationPeriod(RegistrationPeriod_1, interval);
        analyzer.setPoint(point(number), record);
    }
    Vtl15CmsR26MemoryAllocation allocation;
    allocation.setShares({10.0f, 20.0f, 30.0f, 40.0f});
    analyzer.setMemoryAllocation(allocation);
    return analyzer;
}

} // namespace

class TstVtl15CasR26 : public QObject
{
    Q_OBJECT

private:
    const QDateTime m_start{QDate(2025, 3, 1), QTime(8, 30), Qt::LocalTime};

private slots:
    void pointsGoToTheirOwnNumbers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("reachedDocument");
        QTest::newRow("edited") << 0 << 0;
        QTest::newRow("read from the analyzer") << 1 << 1;
        QTest::newRow("unknown index works on the edited one") << 7 << 0;
    }

    // Every point lands in the document point of its number, the shares with them, and writing
    // the document back gives the same four points and shares.
    void pointsGoToTheirOwnNumbers()
    {
        QFETCH(int, index);
        QFETCH(int, reachedDocument);
        FakeSettingsDocuments documents;
        const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(), &documents);
        if (index > 1)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Value not handled in switch: 7$"));
        QCOMPARE(adapter.read(index, analyzerWithDistinctPoints(m_start)), Status_Ok);

        Vtl15Cps& document = documents.documents[std::size_t(reachedDocument)];
        for (int number = 1; number <= 4; ++number) {
            const Vtl15CpsSinglePeriod& period =
                document.measurementPoint(point(number)).periods().period(1);
            QVERIFY(period.isStartEnabled());
            QCOMPARE(period.startDateTime(), m_start.addDays(number));
        }
        const Vtl15Cps& other = documents.documents[std::size_t(1 - reachedDocument)];
        QVERIFY(!other.measurementPoint(point(1)).periods().period(1).isStartEnabled());

        Vtl15CmsR26Analyzer back;
        if (index > 1)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Value not handled in switch: 7$"));
        QCOMPARE(adapter.write(index, back), Status_Ok);
        for (int number = 1; number <= 4; ++number) {
            const Vtl15CmsTimeInterval interval =
                back.point(point(number)).registrationPeriod(RegistrationPeriod_1);
            QVERIFY(interval.startEnabled());
            QCOMPARE(interval.start(), Vtl15CmtDateTime::fromQDateTime(m_start.addDays(number)));
        }
        QCOMPARE(back.memoryAllocation().shares(), QVector<float>({10.0f, 20.0f, 30.0f, 40.0f}));
    }

    // The control part reaches the document of its index only; the clock read goes to the
    // presenter's clock group, and the clock set takes its time to send.
    void partsUseTheDocumentOfTheirIndex()
    {
        FakeSettingsDocuments documents;
        const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(), &documents);
        Vtl15CmsR26RegistrationEnable enable;
        enable.setPointNumber(point(3));
        adapter.readControl(Vtl15CasR26::kRemoteDocumentIndex, enable);
        Vtl15CmsR26RegistrationEnable fromRemote;
        adapter.writeControl(Vtl15CasR26::kRemoteDocumentIndex, fromRemote);
        QCOMPARE(fromRemote.pointNumber(), point(3));
        Vtl15CmsR26RegistrationEnable fromLocal;
        adapter.writeControl(Vtl15CasR26::kLocalDocumentIndex, fromLocal);
        QVERIFY(fromLocal.pointNumber() != point(3));

        const Vtl15CmsDateTime clock(2025, 4, 2, 11, 12, 13);
        adapter.readTime(Vtl15CasR26::kRemoteDocumentIndex, clock);
        QCOMPARE(documents.clock.analyzerDateTime().value(), clock.toQDateTime());
        // The clock is set with the time to send, not with the one just read.
        const QDateTime wanted = clock.toQDateTime().addSecs(3600);
        documents.clock.setSendDateTime(wanted);
        Vtl15CmsDateTime sent;
        adapter.writeTime(Vtl15CasR26::kRemoteDocumentIndex, sent);
        QCOMPARE(sent.toQDateTime(), wanted);
    }

    // The sessions' adapter is made before the models are installed and holds no lookup: the
    // points still name the model of the installed lookup, so that their currents, clamps and
    // ranges are known.
    void pointsNameTheInstalledModel()
    {
        FakeGeneralAnalyzer model;
        FakeAnalyzerLookup lookup;
        lookup.analyzers.insert(Vtl15CmgR26ModuleId::name(), &model);
        FakeSettingsDocuments documents;
        const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(), &documents);
        Vtl15IasAnalyzerLookup::setInstalled(&lookup);
        const Status status =
            adapter.read(Vtl15CasR26::kRemoteDocumentIndex, analyzerWithDistinctPoints(m_start));
        Vtl15IasAnalyzerLookup::setInstalled(nullptr);
        QCOMPARE(status, Status_Ok);
        for (int number = 1; number <= 4; ++number)
            QCOMPARE(documents.documents[1].measurementPoint(point(number)).general().analyzer(),
                     &model);
    }

    void withoutDocumentsNothingIsConverted()
    {
        const Vtl15CasR26 adapter(Vtl15CmgR26ModuleId::name(), nullptr);
        Vtl15CmsR26Analyzer analyzer = analyzerWithDistinctPoints(m_start);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(adapter.read(0, analyzer), Status_NotSet);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(adapter.write(0, analyzer), Status_NotSet);
        QCOMPARE(analyzer.point(point(2)).registrationPeriod(RegistrationPeriod_1).start(),
                 Vtl15CmtDateTime::fromQDateTime(m_start.addDays(2)));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26)
#include "tst_vtl15casr26.moc"
