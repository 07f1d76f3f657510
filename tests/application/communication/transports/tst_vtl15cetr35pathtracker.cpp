// The directory a batch link has entered, followed through its telegrams and replayed after a
// reconnection.
#include "Vtl15CetR35PathTracker.h"
#include "Vtl15CmoR35Packet.h"
#include "Vtl15CtfR35CurrentDirectoryChange.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtoR35Packet.h"
#include "Vtl15CtoR35Transport.h"
#include "VtlTest.h"

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// "/" is the root, ".." the parent, "!" before a name a change the analyzer refused.
Vtl15CtfR35CurrentDirectoryChange change(const QString& step)
{
    // A refused change still carries its name: "!POINT9" gives the name POINT9 with an operation
    // error, so the error code alone tells it from an accepted "POINT9". The special steps start
    // with no "!" and therefore get the Ok code.
    Vtl15CtfR35CurrentDirectoryChange telegram;
    if (step == QLatin1String("/"))
        telegram.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Root);
    else if (step == QLatin1String(".."))
        telegram.record().setSpecial(Vtl15CmfR35CurrentDirectoryChange::Special_Parent);
    else
        telegram.record().setName(step.startsWith(QLatin1Char('!')) ? step.mid(1) : step);
    telegram.setErrorCode(step.startsWith(QLatin1Char('!'))
                              ? Consts::TelegramErrorCode_OperationError
                              : Consts::TelegramErrorCode_Ok);
    return telegram;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test builds its own trackers, so no path carries over from one row to the
// next.
class TstVtl15CetR35PathTracker : public QObject
{
    Q_OBJECT

private slots:
    void track_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("path");
        // The path grows to DATA, then DATA/POINT1, falls back to DATA on "..", and ends as
        // DATA/LOG.
        QTest::newRow("into and back out")
            << QStringList{"DATA", "POINT1", "..", "LOG"} << QStringList{"DATA", "LOG"};
        QTest::newRow("root empties") << QStringList{"DATA", "POINT1", "/"} << QStringList();
        QTest::newRow("root then a name")
            << QStringList{"DATA", "/", "POINT2"} << QStringList{"POINT2"};
        // Going up from an empty path has to leave it empty: after two such steps DATA is still
        // the first level.
        QTest::newRow("parent of the root")
            << QStringList{"..", "..", "DATA"} << QStringList{"DATA"};
        // The expected path stays at DATA, so a tracker that took the name without looking at the
        // error code would fail here with DATA/POINT9.
        QTest::newRow("refused change") << QStringList{"DATA", "!POINT9"} << QStringList{"DATA"};
    }

    // Each step alone, then the same steps in one container and in a packet of containers.
    void track()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, path);
        Vtl15CetR35PathTracker alone;
        Vtl15CtoR35Transport container;
        // Holds one single-telegram container per step, whereas the container above collects all
        // steps in one list.
        Vtl15CmoR35Packet members;
        for (const QString& step : steps) {
            const Vtl15CtfR35CurrentDirectoryChange telegram = change(step);
            alone.track(&telegram);
            container.telegramList().append(change(step));
            Vtl15CtoR35Transport single;
            single.telegramList().append(change(step));
            members.append(single);
        }
        QCOMPARE(alone.path(), path);

        // A fresh tracker starts from the empty path, so the result can come only from the
        // telegrams nested in the container.
        Vtl15CetR35PathTracker contained;
        contained.track(&container);
        QCOMPARE(contained.path(), path);

        Vtl15CtoR35Packet packet;
        // The packet is given the address of a local, which is declared earlier and so outlives
        // it.
        packet.setPacket(&members);
        Vtl15CetR35PathTracker packed;
        packed.track(&packet);
        QCOMPARE(packed.path(), path);
    }

    // Other telegrams and a missing one leave the path alone.
    void ignoresOthers()
    {
        Vtl15CetR35PathTracker tracker;
        const Vtl15CtfR35CurrentDirectoryChange data = change(QStringLiteral("DATA"));
        tracker.track(&data);
        const Vtl15CtfR35CurrentDirectoryList list;
        tracker.track(&list);
        // The expected warning has to be announced before the call that writes it; the test also
        // fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Telegram is NULL");
        tracker.track(nullptr);
        // No container list is set on this packet, which is a different case from the null
        // telegram above.
        Vtl15CtoR35Packet empty;
        QTest::ignoreMessage(QtWarningMsg, "Packet is NULL");
        tracker.track(&empty);
        QCOMPARE(tracker.path(), QStringList{QStringLiteral("DATA")});
    }

    void restore_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("nothing entered") << QStringList();
        QTest::newRow("two levels") << QStringList{"DATA", "POINT1"};
    }

    // A change to the root, then one per tracked name, in one container.
    void restore()
    {
        QFETCH(QStringList, steps);
        Vtl15CetR35PathTracker tracker;
        for (const QString& step : steps) {
            const Vtl15CtfR35CurrentDirectoryChange telegram = change(step);
            tracker.track(&telegram);
        }
        const Vtl15CtoR35Transport container = tracker.restoreTelegram();
        const Vtl15CmoR35TelegramList& list = container.telegramList();
        // For DATA, POINT1 this makes three entries: root, DATA, POINT1. With nothing entered, the
        // root change is still there, alone.
        QCOMPARE(list.count(), 1 + steps.size());
        QStringList names;
        for (int i = 0; i < list.count(); ++i) {
            const auto* entry = dynamic_cast<const Vtl15CtfR35CurrentDirectoryChange*>(list.at(i));
            // A failed cast yields null, and this check leaves the test before the entry is
            // dereferenced.
            QVERIFY(entry);
            // Only the first entry may be the root change; a later one would discard the names
            // replayed before it.
            QCOMPARE(entry->record().isRoot(), i == 0);
            if (i > 0)
                names << entry->record().name();
        }
        // The comparison covers order too, since each name is entered from the directory before
        // it.
        QCOMPARE(names, steps);
    }

    void restoreWithoutTransport()
    {
        // Even with an empty path, a null transport is reported through both the warning and the
        // returned status.
        Vtl15CetR35PathTracker tracker;
        QTest::ignoreMessage(QtWarningMsg, "Transfer is NULL");
        QCOMPARE(tracker.restore(nullptr), Status_ArgumentInvalid);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CetR35PathTracker)
#include "tst_vtl15cetr35pathtracker.moc"
