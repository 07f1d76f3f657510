// The protection of an R26 analyzer ("OZ" reads, "ZZ" writes): the flags byte and the two codes
// as three digits, and a protection read and written back that keeps the analyzer's third flag.

#include "VtlTest.h"

#include "Vtl15CmgR26CrcCalculator.h"
#include "Vtl15CssR26msRegistrationProtection_Entire.h"
#include "Vtl15CtcR26RegistrationProtectionGet.h"
#include "Vtl15CtcR26RegistrationProtectionSet.h"

using namespace Vtl15;

namespace {

// The CRC covers everything before it, command letters included, and goes on as the last two
// bytes: a seven-byte answer body becomes the nine bytes of answerSize().
QByteArray withCrc(const QByteArray& body)
{
    return body + Vtl15CmgR26CrcCalculator().calculate(body);
}

Vtl15CmsR26Pin pin(int code)
{
    Vtl15CmsR26Pin value;
    value.setCode(code);
    return value;
}

} // namespace

class TstR26ProtectionTelegrams : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before layout(), which then runs once per row; the column names must
    // match the QFETCH names there.
    void layout_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("sleepMode");
        QTest::addColumn<bool>("keyboardLock");
        QTest::addColumn<bool>("thirdFlag");
        QTest::addColumn<int>("keyboardCode");
        QTest::addColumn<int>("analyzerCode");
        // The length is passed because the first byte is zero and would otherwise end the string.
        // The literal is split because a hex escape takes in any hex digits that follow it.
        QTest::newRow("nothing set") << QByteArray("\x00"
                                                   "000000",
                                                   7)
                                     << false << false << false << 0 << 0;
        // 0x07 is 1 + 2 + 4: sleep mode, keyboard lock and the third flag. The codes follow as
        // "005" and "123", keyboard code first.
        QTest::newRow("all three flags") << QByteArray("\x07"
                                                       "005123",
                                                       7)
                                         << true << true << true << 5 << 123;
        // 999 is the largest code three digits can hold, and "042" must be read as decimal 42
        // despite its leading zero.
        QTest::newRow("third flag alone") << QByteArray("\x04"
                                                        "999042",
                                                        7)
                                          << false << false << true << 999 << 42;
        QTest::newRow("keyboard lock") << QByteArray("\x02"
                                                     "100007",
                                                     7)
                                       << false << true << false << 100 << 7;
    }

    void layout()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, sleepMode);
        QFETCH(bool, keyboardLock);
        QFETCH(bool, thirdFlag);
        QFETCH(int, keyboardCode);
        QFETCH(int, analyzerCode);
        Vtl15CmsR26RegistrationProtection read;
        QCOMPARE(Vtl15CssR26msRegistrationProtection_Entire(&read).deserialize(image), Status_Ok);
        QCOMPARE(read.sleepMode(), sleepMode);
        QCOMPARE(read.keyboardLock(), keyboardLock);
        QCOMPARE(read.thirdFlag(), thirdFlag);
        QCOMPARE(int(read.keyboardCode().code()), keyboardCode);
        QCOMPARE(int(read.analyzerCode().code()), analyzerCode);
        QByteArray written;
        // Writing the decoded record must give the same seven bytes, so small codes get their
        // leading zeros back, as 7 does in "007".
        QCOMPARE(Vtl15CssR26msRegistrationProtection_Entire(&read).serialize(written), Status_Ok);
        QCOMPARE(written, image);
    }

    void refusalsChangeNothing()
    {
        Vtl15CmsR26RegistrationProtection record;
        // A code other than the default makes the final comparison notice a record that was reset
        // as well as one partly overwritten.
        record.setKeyboardCode(pin(12));
        const Vtl15CmsR26RegistrationProtection before = record;
        QCOMPARE(Vtl15CssR26msRegistrationProtection_Entire(&record).deserialize(QByteArray("\x07"
                                                                                            "00500",
                                                                                            6)),
                 Status_SizeInvalid);
        // The expected warning has to be announced before the call that emits it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "Bad argument. Unable to parse codeData");
        // The flags and the keyboard code "005" are valid here and only "1x3" is bad, so the
        // record stays equal only if nothing is stored before every field has been parsed.
        QCOMPARE(
            Vtl15CssR26msRegistrationProtection_Entire(&record).deserialize(QByteArray("\x07"
                                                                                       "0051x3",
                                                                                       7)),
            Status_ArgumentInvalid);
        QCOMPARE(record, before);
    }

    // The analyzer reports a third flag the program never sets; changing the keyboard code and
    // writing the protection back must not clear it.
    void readModifyWriteKeepsTheThirdFlag()
    {
        Vtl15CtcR26RegistrationProtectionGet get;
        // 0x05 is sleep mode plus the third flag, with keyboard code 5 and analyzer code 42.
        QCOMPARE(get.setAnswer(withCrc(QByteArray("\x05"
                                                  "005042",
                                                  7))),
                 Status_Ok);
        Vtl15CmsR26RegistrationProtection protection = get.registrationProtection();
        protection.setKeyboardCode(pin(321));

        Vtl15CtcR26RegistrationProtectionSet set;
        set.setRegistrationProtection(protection);
        const QByteArray request = set.request();
        // Only the keyboard digits differ from what was read: the flags byte is still 0x05 and the
        // analyzer code still "042".
        QCOMPARE(request,
                 withCrc(QByteArray("ZZ\x05"
                                    "321042",
                                    9)));
        QCOMPARE(request.size(), set.requestSize());
        // Two letters, seven payload bytes and two CRC bytes make 11; the read request has no
        // payload, hence 4.
        QCOMPARE(set.requestSize(), 11);
        QCOMPARE(get.requestSize(), 4);
        QCOMPARE(get.answerSize(), 9);
        QCOMPARE(get.request(), withCrc(QByteArray("OZ")));

        QCOMPARE(set.setAnswer(withCrc(QByteArray::fromHex("06"))), Status_Ok);
        QCOMPARE(set.operationStatusValue(), Vtl15ItgR26::OperationStatus_Ok);
        // setAnswer() returns Status_Ok for any well-formed status answer, even a refusal such as
        // 0x23. Whether the analyzer accepted the write is told only by operationStatusValue().
        QCOMPARE(set.setAnswer(withCrc(QByteArray::fromHex("23"))), Status_Ok);
        QCOMPARE(set.operationStatusValue(), Vtl15ItgR26::OperationStatus_AccessDenied);
    }
};

VTL_TEST_MAIN_CORE(TstR26ProtectionTelegrams)
#include "tst_r26protectiontelegrams.moc"
