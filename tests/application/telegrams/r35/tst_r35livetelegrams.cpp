// The five live telegrams of the R35 family sent together in one transport container, as the
// operation processor polls an analyzer: the analyzer's side reads the requests and answers,
// and every record comes back through the container's list.

#include "Vtl15CtmR35Harmonics.h"
#include "Vtl15CtmR35Parameters.h"
#include "Vtl15CtmR35Phasor.h"
#include "Vtl15CtmR35TimePlot.h"
#include "Vtl15CtmR35Waveforms.h"
#include "Vtl15CtoR35Transport.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl15;

namespace {

// Builds the poll as the requesting side sends it. The order of the appends matters, because the
// test later fetches telegrams by index: parameters 0, harmonics 1, time plot 2, phasor 3,
// waveforms 4.
Vtl15CmoR35TelegramList livePoll()
{
    Vtl15CtmR35Parameters parameters;
    Vtl15CmmR35Parameters measurements;
    measurements.setAggregateValues(Vtl15CmmR35AggregateValues());
    // Four bits set give four wires, which the analyzer's side finds again after reading the
    // request.
    measurements.prepare(0x0F);
    // A placeholder: the answer later brings 31.5 in its place.
    measurements.setTemperature(0.0f);
    parameters.setRecord(measurements);
    Vtl15CtmR35Harmonics harmonics;
    harmonics.record().setWire(Wire_L3);
    // Nine bits set ask for nine quantities; the expected answer size below counts seven of 50
    // values and two of 51.
    harmonics.record().prepare(0x1FF);
    Vtl15CtmR35Waveforms waveforms;
    // Empty sample lists name the two curves wanted, without data.
    waveforms.record().setSamples(0, Wire_L1, {});
    waveforms.record().setSamples(1, Wire_L1, {});
    Vtl15CmoR35TelegramList list;
    list.append(parameters);
    list.append(harmonics);
    list.append(Vtl15CtmR35TimePlot());
    list.append(Vtl15CtmR35Phasor());
    list.append(waveforms);
    return list;
}

} // namespace

class TstR35LiveTelegrams : public QObject
{
    Q_OBJECT

private slots:
    void pollThroughOneContainer();
    void emptyRequestsOfTimePlotAndPhasor();
    void cloneAndEquality();
};

void TstR35LiveTelegrams::pollThroughOneContainer()
{
    Vtl15CtoR35Transport poll;
    poll.setTelegramList(livePoll());
    const QByteArray request = poll.request();
    QCOMPARE(poll.status(), Status_Ok);

    // The analyzer reads each inner request into fresh telegrams and fills the records.
    Vtl15CmoR35TelegramList fresh;
    // Same telegram types in the same order as livePoll, but with empty records. What they hold
    // after setRequest has come from the request bytes.
    fresh.append(Vtl15CtmR35Parameters());
    fresh.append(Vtl15CtmR35Harmonics());
    fresh.append(Vtl15CtmR35TimePlot());
    fresh.append(Vtl15CtmR35Phasor());
    fresh.append(Vtl15CtmR35Waveforms());
    Vtl15CtoR35Transport analyzer;
    analyzer.setTelegramList(fresh);
    QCOMPARE(analyzer.setRequest(request), Status_Ok);
    // The static_cast is not checked at run time, so the index must match the order of the
    // appends.
    auto* parameters = static_cast<Vtl15CtmR35Parameters*>(analyzer.telegramList().at(0));
    QCOMPARE(parameters->record().wires().size(), 4);
    // Works on a copy of the record and puts it back with setRecord, whereas the time plot below
    // is changed directly through record().
    Vtl15CmmR35Parameters measurements = parameters->record();
    measurements.setTemperature(31.5f);
    parameters->setRecord(measurements);
    auto* timePlot = static_cast<Vtl15CtmR35TimePlot*>(analyzer.telegramList().at(2));
    timePlot->record().setValue(Wire_N, 1, 2.5f);
    auto* waveforms = static_cast<Vtl15CtmR35Waveforms*>(analyzer.telegramList().at(4));
    Vtl15CmmR35Waveforms samples = waveforms->record();
    samples.setFrequencyValue(50.0f);
    // 410 samples take 820 bytes in the answer, two per sample, after 4 bytes of curve header.
    samples.setSamples(0, Wire_L1, QVector<float>(410, 100.0f));
    samples.setSamples(1, Wire_L1, QVector<float>(410, -5.0f));
    waveforms->setRecord(samples);
    auto* harmonics = static_cast<Vtl15CtmR35Harmonics*>(analyzer.telegramList().at(1));
    // The quantities come from the decoded request, so the analyzer fills what was asked for.
    for (Vtl15CmmR35Harmonics::Quantity quantity : harmonics->record().quantities()) {
        // Quantities from 128 up hold 51 values, the others 50. At 4 bytes a value that is 204 and
        // 200 bytes.
        const int count = quantity >= 128 ? 51 : 50;
        Vtl15CmmR35HarmonicValues values(count);
        values.setValues(QVector<float>(count, 1.0f));
        harmonics->record().setValues(quantity, values);
    }
    const QByteArray answer = analyzer.answer();
    QCOMPARE(analyzer.status(), Status_Ok);
    // The outer frame adds 6 bytes and each inner telegram keeps its own 6. In order the inner
    // frames are 586, 1814, 38, 66 and 1659 bytes, 4169 in all with the container.
    QCOMPARE(answer.size(),
             6 + (6 + 96 + 480 + 4) + (6 + 7 * 200 + 2 * 204) + (6 + 32) + (6 + 60)
                 + (6 + 5 + 2 * (4 + 820)));

    // The answer is decoded into the telegrams that poll already holds, so the indexes of livePoll
    // still apply.
    QCOMPARE(poll.setAnswer(answer), Status_Ok);
    const auto* received = static_cast<const Vtl15CtmR35Parameters*>(poll.telegramList().at(0));
    QCOMPARE(*received->record().temperature(), 31.5f);
    const auto* plot = static_cast<const Vtl15CtmR35TimePlot*>(poll.telegramList().at(2));
    QCOMPARE(plot->record().value(Wire_N, 1), 2.5f);
    const auto* wave = static_cast<const Vtl15CtmR35Waveforms*>(poll.telegramList().at(4));
    QCOMPARE(wave->record().samples(0, Wire_L1), QVector<float>(410, 100.0f));
    // Index 409 is the last sample, which shows that the second curve arrived in full and with its
    // sign.
    QCOMPARE(wave->record().samples(1, Wire_L1).at(409), -5.0f);
    const auto* bands = static_cast<const Vtl15CtmR35Harmonics*>(poll.telegramList().at(1));
    QCOMPARE(bands->record()
                 .values(Vtl15CmmR35Consts::HarmonicQuantity_CurrentInterharmonics)
                 .values()
                 .size(),
             51);
}

void TstR35LiveTelegrams::emptyRequestsOfTimePlotAndPhasor()
{
    Vtl15CtmR35TimePlot plot;
    QVERIFY(plot.requestPayload().isEmpty());
    // An empty payload can also mean that building it failed, so the status has to confirm that
    // empty is correct here.
    QCOMPARE(plot.status(), Status_Ok);
    QCOMPARE(plot.setRequestPayload("x"), Status_SizeInvalid);
    Vtl15CtmR35Phasor phasor;
    QCOMPARE(phasor.setRequestPayload("x"), Status_SizeInvalid);
    // One byte less than the 60 of a phasor answer.
    QCOMPARE(phasor.setAnswerPayload(QByteArray(59, '\0')), Status_SizeInvalid);
}

void TstR35LiveTelegrams::cloneAndEquality()
{
    Vtl15CtmR35Phasor phasor;
    std::unique_ptr<Vtl15ItgR35> copy(phasor.clone());
    QVERIFY(copy->isEqual(phasor));
    // 15 floats of 4 bytes make up those 60 bytes.
    QVector<float> values(15, 1.0f);
    phasor.record().setValues(values);
    QVERIFY(!copy->isEqual(phasor));
    // Telegrams of different kinds must compare unequal, whatever their records hold.
    QVERIFY(!phasor.isEqual(Vtl15CtmR35TimePlot()));
}

VTL_TEST_MAIN_CORE(TstR35LiveTelegrams)
#include "tst_r35livetelegrams.moc"
