#include "ScriptedR35Processor.h"
#include "Vtl15CccR35Batch.h"
#include "Vtl15CcfR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CctR35TaskSpoolerBatch.h"
#include "Vtl15CctR57TaskSpoolerBatch.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CmotAnalyzerStatus.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotInterharmonics.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotSMSAlarmRead.h"
#include "Vtl15CmotTimePlot.h"
#include "Vtl15CmotWaveforms.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

constexpr float kVoltage = 230.5f;

// Answers a packet as an analyzer does, member by member in the given order: each member
// container comes back with its requests answered (a time plot with kVoltage on L1).
void answerPacket(Vtl15ItgR35& telegram, const QList<int>& order = {})
{
    auto* packet = dynamic_cast<Vtl15CtoR35Packet*>(&telegram);
    if (!packet || !packet->packet())
        return;
    QList<int> indices = order;
    if (indices.isEmpty()) {
        for (int i = 0; i < packet->packet()->count(); ++i)
            indices << i;
    }
    for (const int i : indices) {
        Vtl15CtoR35Transport* member = packet->packet()->at(i);
        Vtl15CmoR35TelegramList& list = member->telegramList();
        for (int t = 0; t < list.count(); ++t) {
            if (auto* plot = dynamic_cast<Vtl15CtmR35TimePlot*>(list.at(t)))
                plot->record().setValue(Wire_L1, 0, kVoltage);
        }
        packet->setMemberAnswer(member->answer(), i);
    }
}

} // namespace

// The batch controller: one packet for every due member, each member's answers back to the
// handler that serves it, whatever order the packet's answers come in; the lone-member rate
// limits; members the packet cannot carry and failures that stay with their member.
class TstVtl15CccR35Batch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_processor = ScriptedR35Processor();
        m_live = std::make_unique<Vtl15CclR35>(&m_processor);
        m_files = std::make_unique<Vtl15CcfR35>(&m_processor);
        m_batch = std::make_unique<Vtl15CccR35Batch>(*m_live, *m_files, &m_processor);
        m_batch->setClock([this] { return m_now; });
        m_now = 10000;
    }

    void refusesAnotherOperation()
    {
        Vtl15CmotTimePlot plot(Wire_L1, true);
        QTest::ignoreMessage(QtWarningMsg, "Invalid operation: 5");
        QCOMPARE(m_batch->process(plot), Status_ArgumentInvalid);
        QVERIFY(m_processor.sent.empty());
    }

    void answerOrder_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("in order") << QList<int>{0, 1};
        QTest::newRow("reversed") << QList<int>{1, 0};
    }

    // A time plot and measurements (each member's requests collected into a container of its
    // own) go out as one packet; each operation reads its own answers, in whichever order they
    // come.
    void answerOrder()
    {
        QFETCH(QList<int>, order);
        Vtl15CmotTimePlot plot(Wire_L1, true);
        Vtl15CmotMeasurements measurements(Wire_L1 | Wire_L2, true, false, false);
        Vtl15CmotBatch batch;
        batch.addOperation(&plot);
        batch.addOperation(&measurements);
        QList<QList<int>> layout;
        m_processor.answer = [order, &layout](Vtl15ItgR35& telegram) {
            if (auto* packet = dynamic_cast<Vtl15CtoR35Packet*>(&telegram)) {
                for (int i = 0; i < packet->packet()->count(); ++i) {
                    QList<int> identifiers;
                    const Vtl15CmoR35TelegramList& list = packet->packet()->at(i)->telegramList();
                    for (int t = 0; t < list.count(); ++t)
                        identifiers << int(list.at(t)->identifier());
                    layout << identifiers;
                }
            }
            answerPacket(telegram, order);
        };

        QCOMPARE(m_batch->execute(batch), Status_Ok);
        QCOMPARE(int(m_processor.sent.size()), 1);
        using Consts = Vtl15CmtR35ProtocolConsts;
        const int parameters = Consts::TelegramIdentifier_Measurements_AggregatePhase;
        const int timePlot = Consts::TelegramIdentifier_Measurements_TimePlot;
        QCOMPARE(layout, (QList<QList<int>>{{timePlot}, {parameters}}));
        for (const Vtl15Imo* member :
             {static_cast<const Vtl15Imo*>(&plot), static_cast<const Vtl15Imo*>(&measurements)}) {
            QVERIFY(batch.isProcessed(member));
            QVERIFY(!batch.isPostponed(member));
            QCOMPARE(int(member->status()), int(Status_Ok));
        }
        QCOMPARE(m_live->pointData().timePlot().value(Wire_L1, 0), kVoltage);
        QVERIFY(m_live->pointData().parameters().aggregateValues() != nullptr);
    }

    void loneMember_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("status") << int(Vtl15Imo::Operation_AnalyzerStatus) << 1000;
        QTest::newRow("measurements") << int(Vtl15Imo::Operation_Measurements) << 100;
        QTest::newRow("disk size") << int(Vtl15Imo::Operation_DiskSize) << 500;
        QTest::newRow("time plot") << int(Vtl15Imo::Operation_Timeplot) << 0;
    }

    // A lone member of a rate-limited kind waits its interval from the time first recorded for
    // the kind; a time plot never waits.
    void loneMember()
    {
        QFETCH(int, kind);
        QFETCH(int, intervalMs);
        std::unique_ptr<Vtl15Imo> member;
        if (kind == Vtl15Imo::Operation_AnalyzerStatus)
            member = std::make_unique<Vtl15CmotAnalyzerStatus>();
        else if (kind == Vtl15Imo::Operation_DiskSize)
            member = std::make_unique<Vtl15CmotDiskSize>(false);
        else if (kind == Vtl15Imo::Operation_Measurements)
            member = std::make_unique<Vtl15CmotMeasurements>(Wire_L1, true, false, false);
        else
            member = std::make_unique<Vtl15CmotTimePlot>(Wire_L1, true);
        m_processor.answer = [](Vtl15ItgR35& telegram) { answerPacket(telegram); };

        const auto runAt = [&](qint64 now) {
            m_now = now;
            Vtl15CmotBatch batch;
            batch.addOperation(member.get());
            m_batch->execute(batch);
            return std::make_pair(batch.isProcessed(member.get()), batch.isPostponed(member.get()));
        };
        if (intervalMs == 0) {
            QCOMPARE(runAt(10000), std::make_pair(true, false));
            QCOMPARE(int(m_processor.sent.size()), 1);
            return;
        }
        QCOMPARE(runAt(10000), std::make_pair(false, true));
        QCOMPARE(runAt(10000 + intervalMs - 1), std::make_pair(false, true));
        QVERIFY(m_processor.sent.empty());
        QCOMPARE(runAt(10000 + intervalMs).first, true);
        QCOMPARE(int(m_processor.sent.size()), 1);
        // The time was dropped when the member went through: the next lone one waits again.
        QCOMPARE(runAt(10000 + intervalMs + 5000), std::make_pair(false, true));
    }

    // Two members in a batch are never rate-limited.
    void membersWithCompanyNeverWait()
    {
        Vtl15CmotTimePlot plot(Wire_L1, true);
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        Vtl15CmotBatch batch;
        batch.addOperation(&measurements);
        batch.addOperation(&plot);
        m_processor.answer = [](Vtl15ItgR35& telegram) { answerPacket(telegram); };
        QCOMPARE(m_batch->execute(batch), Status_Ok);
        QVERIFY(batch.isProcessed(&measurements));
        QVERIFY(batch.isProcessed(&plot));
    }

    // A kind that went out with company forgets when its lone member was first held back: the
    // next lone one waits its whole interval again.
    void companyRestartsTheLoneWait()
    {
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        Vtl15CmotTimePlot plot(Wire_L1, true);
        m_processor.answer = [](Vtl15ItgR35& telegram) { answerPacket(telegram); };
        const auto alone = [&](qint64 now) {
            m_now = now;
            Vtl15CmotBatch batch;
            batch.addOperation(&measurements);
            m_batch->execute(batch);
            return batch.isPostponed(&measurements);
        };
        QVERIFY(alone(10000));
        m_now = 10050;
        Vtl15CmotBatch together;
        together.addOperation(&measurements);
        together.addOperation(&plot);
        QCOMPARE(m_batch->execute(together), Status_Ok);
        QVERIFY(together.isProcessed(&measurements));
        // 150 ms after the first hold-back, more than the 100 ms interval: still held back.
        QVERIFY(alone(10150));
    }

    // A member no packet handler serves stays for the commander to run alone; a member whose
    // arguments are refused ends with that status; the others go out and end well.
    void membersThePacketCannotCarry()
    {
        Vtl15CmotSMSAlarmRead alarms;
        Vtl15CmotWaveforms waveforms(Wire_L1, true, 2);
        Vtl15CmotTimePlot plot(Wire_L1, true);
        Vtl15CmotBatch batch;
        batch.addOperation(&alarms);
        batch.addOperation(&waveforms);
        batch.addOperation(&plot);
        m_processor.answer = [](Vtl15ItgR35& telegram) { answerPacket(telegram); };
        QTest::ignoreMessage(QtWarningMsg, "invalid resolution argument: 2");
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to prepare requests. Status: \"Status_ArgumentInvalid\"");
        QCOMPARE(m_batch->execute(batch), Status_ArgumentInvalid);

        QVERIFY(!batch.isProcessed(&alarms));
        QVERIFY(!batch.isPostponed(&alarms));
        QVERIFY(batch.isProcessed(&waveforms));
        QCOMPARE(int(waveforms.status()), int(Status_ArgumentInvalid));
        QVERIFY(batch.isProcessed(&plot));
        QCOMPARE(int(plot.status()), int(Status_Ok));
        QCOMPARE(m_live->pointData().timePlot().value(Wire_L1, 0), kVoltage);
    }

    // A batch of members that no packet carries sends nothing and ends well; they stay for the
    // commander to run alone.
    void batchWithoutPacketMembers()
    {
        Vtl15CmotSMSAlarmRead alarms;
        Vtl15CmotBatch batch;
        batch.addOperation(nullptr);
        batch.addOperation(&alarms);
        QCOMPARE(m_batch->execute(batch), Status_Ok);
        QVERIFY(m_processor.sent.empty());
        QVERIFY(!batch.isProcessed(&alarms));
        QVERIFY(!batch.isPostponed(&alarms));
    }

    // A failed exchange is every waiting member's status; answers that never come are a failure
    // of their member.
    void failedExchange()
    {
        Vtl15CmotTimePlot plot(Wire_L1, true);
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        Vtl15CmotBatch batch;
        batch.addOperation(&plot);
        batch.addOperation(&measurements);
        m_processor.status = Status_TimedOut;
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to process telegram. Status: \"Status_TimedOut\"");
        QCOMPARE(m_batch->execute(batch), Status_TimedOut);
        QCOMPARE(int(plot.status()), int(Status_TimedOut));
        QCOMPARE(int(measurements.status()), int(Status_TimedOut));

        m_processor.status = Status_Ok;
        m_processor.answer = [](Vtl15ItgR35& telegram) { answerPacket(telegram, {1}); };
        QTest::ignoreMessage(QtWarningMsg, "Telegram is NULL");
        QCOMPARE(m_batch->execute(batch), Status_ArgumentInvalid);
        QCOMPARE(int(plot.status()), int(Status_ArgumentInvalid));
        QCOMPARE(int(measurements.status()), int(Status_Ok));
    }

    void spoolerRouting_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("R35") << "R35";
        QTest::newRow("R57") << "R57";
    }

    // The batch spoolers hand a batch to their controller and everything else to the plain
    // routing: the R57 line still refuses interharmonics.
    void spoolerRouting()
    {
        QFETCH(QString, model);
        ScriptedR35Processor processor;
        processor.answer = [](Vtl15ItgR35& telegram) { answerPacket(telegram); };
        std::unique_ptr<Vtl15IctTaskSpooler> spooler;
        if (model == QLatin1String("R57"))
            spooler = std::make_unique<Vtl15CctR57TaskSpoolerBatch>(nullptr, &processor);
        else
            spooler = std::make_unique<Vtl15CctR35TaskSpoolerBatch>(nullptr, &processor);
        QVERIFY(spooler->supportedOperations().contains(Vtl15Imo::Operation_Batch));
        QVERIFY(spooler->supportedOperations().contains(Vtl15Imo::Operation_DirectoryList));
        QVERIFY(spooler->settingsController());

        Vtl15CmotTimePlot plot(Wire_L1, true);
        Vtl15CmotMeasurements measurements(Wire_L1, true, false, false);
        Vtl15CmotBatch batch;
        batch.addOperation(&plot);
        batch.addOperation(&measurements);
        QCOMPARE(spooler->process(batch), Status_Ok);
        QCOMPARE(int(batch.status()), int(Status_Ok));
        QCOMPARE(int(processor.sent.size()), 1);
        QCOMPARE(int(plot.status()), int(Status_Ok));

        const bool r57 = model == QLatin1String("R57");
        QCOMPARE(spooler->supportedOperations().contains(Vtl15Imo::Operation_Interharmonics), !r57);
    }

private:
    ScriptedR35Processor m_processor;
    std::unique_ptr<Vtl15CclR35> m_live;
    std::unique_ptr<Vtl15CcfR35> m_files;
    std::unique_ptr<Vtl15CccR35Batch> m_batch;
    qint64 m_now = 0;
};

VTL_TEST_MAIN_CORE(TstVtl15CccR35Batch)
#include "tst_vtl15cccr35batch.moc"
