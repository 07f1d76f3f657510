/*
 * Tests the two helpers that step through the answers of a container telegram, using a fixed list
 * of one accepted and one refused answer. verifyTelegram looks at the answer at a given index and
 * reports a status, and its caller moves the index. takeTelegram reports no status: its caller
 * sees the outcome in the out pointer and in the index, which it moves itself. Both hand out
 * pointers to the answers held in the list, so the list has to outlive them.
 */
#include "R35AnswerWalk.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35Remove.h"
#include "VtlTest.h"

using namespace Vtl15;
using Codes = QList<Vtl15CmtR35ProtocolConsts::TelegramErrorCode>;

namespace {

// The answers of "create, remove" in request order; the remove refused with code 25.
Vtl15CmoR35TelegramList createThenRefusedRemove()
{
    // Index 0 holds the accepted create and index 1 the refused remove, so 2 is the first index
    // past the end. The expected values in the tests rely on this order.
    Vtl15CmoR35TelegramList list;
    Vtl15CtfR35Create create;
    create.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok);
    list.append(create);
    Vtl15CtfR35Remove remove;
    remove.setErrorCode(Vtl15CmtR35ProtocolConsts::TelegramErrorCode_OperationError);
    list.append(remove);
    return list;
}

} // namespace

// The walkers of a container's answers: a missing answer, one of another type and one with an
// untolerated error code each stop the walk with their own status, and a failed take never
// moves the running index.
class TstR35AnswerWalk : public QObject
{
    Q_OBJECT

private slots:
    // The wrong-type row uses an answer whose code is ok, so only the type can cause
    // Status_NoMatch. The two remove rows differ in nothing but the tolerated codes. Both index
    // rows, 2 and -1, must be caught before any answer is looked at.
    void verifyStatuses_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("asRemove");
        QTest::addColumn<bool>("tolerate25");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("create ok") << 0 << false << false << int(Status_Ok) << QString();
        QTest::newRow("wrong type with code ok") << 0 << true << false << int(Status_NoMatch)
                                                 << QStringLiteral("invalid telegram type: ");
        QTest::newRow("remove refused, 25 not tolerated")
            << 1 << true << false << int(Status_OperationError)
            << QStringLiteral("invalid telegram error code: ");
        QTest::newRow("remove refused, 25 tolerated")
            << 1 << true << true << int(Status_Ok) << QString();
        QTest::newRow("index at the end") << 2 << true << true << int(Status_ArgumentInvalid)
                                          << QStringLiteral("telegram is NULL. index: 2");
        QTest::newRow("negative index") << -1 << false << false << int(Status_ArgumentInvalid)
                                        << QStringLiteral("telegram is NULL. index: -1");
    }

    void verifyStatuses()
    {
        QFETCH(int, index);
        QFETCH(bool, asRemove);
        QFETCH(bool, tolerate25);
        QFETCH(int, status);
        QFETCH(QString, warning);
        const Vtl15CmoR35TelegramList list = createThenRefusedRemove();
        // The ok code is listed explicitly, like any other tolerated code, and the operation error
        // is added only for the rows that ask for it.
        Codes tolerated{Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok};
        if (tolerate25)
            tolerated << Vtl15CmtR35ProtocolConsts::TelegramErrorCode_OperationError;
        // The texts are escaped because the dot in "telegram is NULL. index: 2" would otherwise
        // match any character. They are not anchored, so a row may give just the start of a
        // message.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(warning)));
        Status result = Status_Undefined;
        // The type of the out pointer tells verifyTelegram which answer is expected. That is fixed
        // at compile time, so each type needs its own branch.
        if (asRemove) {
            Vtl15CtfR35Remove* out = nullptr;
            result = verifyTelegram(list, index, out, tolerated);
            // A refused answer is still handed out, so the caller can log what it held.
            QCOMPARE(out != nullptr, result == Status_Ok || result == Status_OperationError);
        } else {
            Vtl15CtfR35Create* out = nullptr;
            result = verifyTelegram(list, index, out, tolerated);
            // The create rows contain no refused answer, so here a pointer may come out only
            // together with Status_Ok.
            QCOMPARE(out != nullptr, result == Status_Ok);
        }
        QCOMPARE(int(result), status);
    }

    // A walk that tolerates 25 for the remove goes on with the next index.
    void walkInRequestOrder()
    {
        // The index is advanced by hand between the calls, since verifyTelegram leaves that to its
        // caller.
        const Vtl15CmoR35TelegramList list = createThenRefusedRemove();
        int index = 0;
        Vtl15CtfR35Create* create = nullptr;
        QCOMPARE(
            verifyTelegram(list, index, create, {Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok}),
            Status_Ok);
        ++index;
        Vtl15CtfR35Remove* remove = nullptr;
        QCOMPARE(verifyTelegram(list, index, remove,
                                {Vtl15CmtR35ProtocolConsts::TelegramErrorCode_Ok,
                                 Vtl15CmtR35ProtocolConsts::TelegramErrorCode_OperationError}),
                 Status_Ok);
        // Compares addresses, not contents: the pointer has to be the very answer stored in the
        // list.
        QCOMPARE(static_cast<const Vtl15ItgR35*>(remove), list.at(1));
    }

    // Follows one running index through a failed take, two successful ones and a take past the
    // end: 0, then 1, 2 and still 2.
    void takeMovesOnlyOnSuccess()
    {
        const Vtl15CmoR35TelegramList list = createThenRefusedRemove();
        unsigned index = 0;
        Vtl15CtfR35Remove* remove = nullptr;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^invalid telegram type: .* index: 0$"));
        // A remove is asked for where the create stands. The pointer stays null and the index
        // stays 0, so the same answer can be taken again with the right type.
        takeTelegram(remove, list, index);
        QVERIFY(!remove);
        QCOMPARE(index, 0u);

        Vtl15CtfR35Create* create = nullptr;
        takeTelegram(create, list, index);
        QCOMPARE(static_cast<const Vtl15ItgR35*>(create), list.at(0));
        QCOMPARE(index, 1u);
        // This answer carries the operation error code and is taken all the same, moving the index
        // from 1 to 2. A take is given no list of tolerated codes, so a caller who cares about the
        // code has to look at it afterwards.
        takeTelegram(remove, list, index);
        QCOMPARE(static_cast<const Vtl15ItgR35*>(remove), list.at(1));
        QCOMPARE(index, 2u);

        // Past the end: out keeps what it held, the index stays.
        QTest::ignoreMessage(QtWarningMsg, "telegram is NULL. index: 2");
        takeTelegram(remove, list, index);
        QCOMPARE(static_cast<const Vtl15ItgR35*>(remove), list.at(1));
        QCOMPARE(index, 2u);
    }
};

VTL_TEST_MAIN_CORE(TstR35AnswerWalk)
#include "tst_r35answerwalk.moc"
