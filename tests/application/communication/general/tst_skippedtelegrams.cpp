#include "SkippedTelegrams.h"
#include "Vtl15CtoR69pSimulatorTelegramChecker.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// An inner telegram of a container as the simulator link sees it.
struct Inner
{
    quint32 identifier;
    quint32 operation;
    bool operator==(const Inner& other) const
    {
        return identifier == other.identifier && operation == other.operation;
    }
};

const Vtl15CtoR69pSimulatorTelegramChecker kChecker;

bool skipped(const Inner& inner)
{
    return kChecker.isSkipped(inner.identifier, inner.operation);
}

constexpr quint32 kRead = Vtl15ItoSimulatorTelegramChecker::kOperationRead;
constexpr quint32 kWrite = Vtl15ItoSimulatorTelegramChecker::kOperationWrite;

} // namespace

class TstSkippedTelegrams : public QObject
{
    Q_OBJECT

private slots:
    // An accessories read between two live telegrams: only the live ones are sent; the read is
    // back at its place afterwards.
    void theSkippedStayInPlace()
    {
        const QList<Inner> container{{30, kRead}, {29, kRead}, {33, kRead}};
        QList<Inner> sent = container;
        const auto taken = SkippedTelegrams<Inner>::takeOut(sent, skipped);
        QCOMPARE(sent, (QList<Inner>{{30, kRead}, {33, kRead}}));
        QCOMPARE(taken.count(), 1);
        taken.putBack(sent);
        QCOMPARE(sent, container);
    }

    // A write is never skipped: the simulator takes it or refuses it.
    void aWriteIsSent()
    {
        const QList<Inner> container{{17, kWrite}, {19, kRead}};
        QList<Inner> sent = container;
        const auto taken = SkippedTelegrams<Inner>::takeOut(sent, skipped);
        QCOMPARE(sent, (QList<Inner>{{17, kWrite}}));
        taken.putBack(sent);
        QCOMPARE(sent, container);
    }

    // A container whose inner telegrams are all skipped is still sent, empty.
    void allSkippedLeavesAnEmptyContainer()
    {
        const QList<Inner> container{{19, kRead}, {62, kRead}, {64, kRead}};
        QList<Inner> sent = container;
        const auto taken = SkippedTelegrams<Inner>::takeOut(sent, skipped);
        QVERIFY(sent.isEmpty());
        taken.putBack(sent);
        QCOMPARE(sent, container);
    }
};

VTL_TEST_MAIN_CORE(TstSkippedTelegrams)
#include "tst_skippedtelegrams.moc"
