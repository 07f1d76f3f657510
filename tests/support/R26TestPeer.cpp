/*
 * Plays an R26 analyzer on a pseudo-terminal. The thread of run() gathers bytes from the master
 * side, cuts them into frames with requestSize(), records each one and writes back what answerTo()
 * builds. The telegram class chosen by the two-letter command code both parses the request and
 * encodes the answer, so a new command needs a branch in telegramFor() and one in fill(). The
 * mutex guards the recorded frames, the frequency and the status counters, which the test changes
 * while the thread runs.
 */
#include "R26TestPeer.h"

#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CtcR26VersionGet.h"
#include "Vtl15CtmR26BaseParametersGet.h"
#include "Vtl15CtmR26LiveGet.h"
#include "Vtl15CtmR26OscillogramGet.h"

#include <QtCore/QMutexLocker>

#include <chrono>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace VtlTest {

using namespace Vtl15;

namespace {

// Longest wait before run() looks at the stop flag again, and so roughly the delay of an idle
// peer's destruction.
constexpr int kPollMs = 20;
constexpr int kFrequencyQuantity = 5;
constexpr int kHarmonicsPerQuantity = 50;

// Gives a fresh telegram for a command code, or null for an unknown one; requestSize() turns that
// null into 0 and answerTo() into an empty answer.
std::unique_ptr<Vtl15ItgR26> telegramFor(const QByteArray& code)
{
    if (code == "Ob")
        return std::make_unique<Vtl15CtmR26BaseParametersGet>();
    if (code == "Od")
        return std::make_unique<Vtl15CtmR26LiveGet>();
    if (code == "Oo")
        return std::make_unique<Vtl15CtmR26OscillogramGet>();
    if (code == "OS")
        return std::make_unique<Vtl15CtcR26StateGet>();
    if (code == "OV")
        return std::make_unique<Vtl15CtcR26VersionGet>();
    return nullptr;
}

// Puts test values into a telegram whose request is already parsed. The order matters because the
// record read back from the telegram tells which frame type, quantities or channels to fill; the
// changed copy must then be stored again.
void fill(Vtl15ItgR26& telegram, float frequency)
{
    const float value = R26TestPeer::kFillValue;
    if (auto* base = dynamic_cast<Vtl15CtmR26BaseParametersGet*>(&telegram)) {
        Vtl15CmmR26BaseParameters record = base->baseParameters();
        if (record.frameType() == Vtl15CmmR26BaseParameters::kFrameShared) {
            Vtl15CmmR26Shared shared;
            shared.setValues(QVector<float>(Vtl15CmmR26Shared::kValueCount, value));
            record.setShared(shared);
        } else if (record.frameType() == Vtl15CmmR26BaseParameters::kFramePhasor) {
            Vtl15CmmR26Phasor phasor;
            phasor.setValues(QVector<float>(Vtl15CmmR26Phasor::kValueCount, value));
            record.setPhasor(phasor);
        }
        base->setBaseParameters(record);
    } else if (auto* live = dynamic_cast<Vtl15CtmR26LiveGet*>(&telegram)) {
        Vtl15CmmR26LiveModeHarmonicsPhase record = live->liveValues();
        if (record.frameType() == Vtl15CmmR26LiveModeHarmonicsPhase::kFramePhase) {
            Vtl15CmmR26LiveModePhase phase = record.phase();
            Vtl15CmmR26TotalValues total = phase.totalValues();
            // Only the frequency is set in a phase frame; the other totals keep what the record
            // already holds.
            total.setQuantity(kFrequencyQuantity, frequency);
            phase.setTotalValues(total);
            record.setPhase(phase);
        } else {
            Vtl15CmmR26LiveModeHarmonics harmonics = record.harmonics();
            for (const int quantity :
                 Vtl15CmmR26LiveModeHarmonics::quantitiesOf(harmonics.quantities()))
                harmonics.setHarmonics(quantity, QVector<float>(kHarmonicsPerQuantity, value));
            record.setHarmonics(harmonics);
        }
        live->setLiveValues(record);
    } else if (auto* wave = dynamic_cast<Vtl15CtmR26OscillogramGet*>(&telegram)) {
        Vtl15CmmR26OscillogramValues record = wave->oscillogram();
        for (const auto quantity : Vtl15CmmR26OscillogramValues::quantities()) {
            // Samples are 0.5 and not the fill value, with as many per wire as the record states
            // for one channel.
            for (const Wire wire : Vtl15CmmR26OscillogramValues::wiresOf(record.channels(quantity)))
                record.setSamples(quantity, wire, QVector<float>(record.samplesPerChannel(), 0.5f));
        }
        wave->setOscillogram(record);
    } else if (auto* state = dynamic_cast<Vtl15CtcR26StateGet*>(&telegram)) {
        Vtl15CmsR26AnalyzerState record;
        record.setEventCount(12);
        record.setBatteryVoltage(value);
        record.setTemperature(value);
        state->setAnalyzerState(record);
    } else if (auto* version = dynamic_cast<Vtl15CtcR26VersionGet*>(&telegram)) {
        version->setVersion(Vtl15CmsR26Version(QStringLiteral("OQT-R26"), QStringLiteral("1.00.0"),
                                               QStringLiteral("B01"), 1234));
    }
}

} // namespace

// If no terminal pair can be opened, the master stays at -1, the path stays empty and no thread
// starts, which isValid() reports. The slave side is kept open here as well, so the master sees no
// hang-up when the application closes its end.
R26TestPeer::R26TestPeer()
{
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_master = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Started in the body, once the members declared after the thread, such as the mutex, are
    // constructed.
    m_thread = std::thread([this] { run(); });
}

// The thread uses the master descriptor, so it is stopped and joined before either side is closed.
R26TestPeer::~R26TestPeer()
{
    m_stop.store(true);
    if (m_thread.joinable())
        m_thread.join();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

void R26TestPeer::setMainsFrequency(float hertz)
{
    QMutexLocker locker(&m_mutex);
    m_frequency = hertz;
}

// With count 1 and after 2, the next two requests are answered normally and the third gets the
// status. A new call replaces both counters.
void R26TestPeer::setStatusAnswer(int operationStatus, int count, int after)
{
    QMutexLocker locker(&m_mutex);
    m_statusByte = operationStatus;
    m_statusCount = count;
    m_statusAfter = after;
}

QList<QByteArray> R26TestPeer::received() const
{
    QMutexLocker locker(&m_mutex);
    return m_received;
}

void R26TestPeer::clearReceived()
{
    QMutexLocker locker(&m_mutex);
    m_received.clear();
}

int R26TestPeer::requestSize(const QByteArray& code)
{
    const std::unique_ptr<Vtl15ItgR26> telegram = telegramFor(code);
    return telegram ? telegram->requestSize() : 0;
}

// Works on the peer's thread or directly from a test; both ways use up the same status counters. A
// request the telegram refuses gives an empty answer before a counter is touched.
QByteArray R26TestPeer::answerTo(const QByteArray& request)
{
    const std::unique_ptr<Vtl15ItgR26> telegram = telegramFor(request.left(2));
    if (!telegram || telegram->setRequest(request) != Status_Ok)
        return QByteArray();
    float frequency = 0.0f;
    {
        QMutexLocker locker(&m_mutex);
        frequency = m_frequency;
        // The delay runs down first, and status answers start with the request after it has
        // reached 0. The telegram is not filled for them, as they return early.
        if (m_statusAfter > 0) {
            --m_statusAfter;
        } else if (m_statusCount > 0) {
            --m_statusCount;
            telegram->setOperationStatus(QByteArray(1, char(m_statusByte)));
            return telegram->answer();
        }
    }
    fill(*telegram, frequency);
    return telegram->answer();
}

void R26TestPeer::run()
{
    QByteArray buffer;
    char bytes[4096];
    while (!m_stop.load()) {
        pollfd fd{m_master, POLLIN, 0};
        if (::poll(&fd, 1, kPollMs) <= 0 || !(fd.revents & POLLIN))
            continue;
        const ssize_t count = ::read(m_master, bytes, sizeof bytes);
        if (count <= 0)
            continue;
        buffer.append(bytes, int(count));
        while (buffer.size() >= 2) {
            const int size = requestSize(buffer.left(2));
            // Without a known code there is no length and so no way to find the next frame;
            // everything buffered is dropped.
            if (size <= 0) {
                buffer.clear();
                break;
            }
            // An incomplete frame stays in the buffer until more bytes arrive; several frames from
            // one read are handled in turn.
            if (buffer.size() < size)
                break;
            const QByteArray frame = buffer.left(size);
            buffer.remove(0, size);
            {
                // Recorded before the answer is written, so a test that has its answer also finds
                // the request in received().
                QMutexLocker locker(&m_mutex);
                m_received << frame;
            }
            const QByteArray reply = answerTo(frame);
            int written = 0;
            while (written < reply.size()) {
                const ssize_t done =
                    ::write(m_master, reply.constData() + written, size_t(reply.size() - written));
                if (done <= 0)
                    break;
                written += int(done);
            }
        }
    }
}

} // namespace VtlTest
