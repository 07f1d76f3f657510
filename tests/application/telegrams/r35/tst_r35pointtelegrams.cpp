// The measurement-point telegrams (identifier 17) in every layout, the choice of layout by
// firmware, the R57-line variants, and taking typed answers out of a container's list.

#include "GroupsV7_Entire.h"
#include "MeasurementPoint_EntireV7.h"
#include "PQCFrameInterpreter.h"
#include "R35PointTelegrams.h"
#include "R35TelegramExtraction.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CssR35msGroups_Entire.h"
#include "Vtl15CssR35v2msGroups_Entire.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v3msGroups_Entire.h"
#include "Vtl15CssR35v3msMeasurementPoint_Entire.h"
#include "Vtl15CssR35v6msGroups_Entire.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15CtsHQZR57MeasurementPointRead.h"
#include "Vtl15CtsHQZR57MeasurementPointWrite.h"
#include "Vtl15CtsR35DiskInfo.h"
#include "Vtl15CtsR35MeasurementPointRead.h"
#include "Vtl15CtsR35MeasurementPointWrite.h"
#include "Vtl15CtsR57MeasurementPointRead.h"
#include "Vtl15TtsMeasurementPointRead.h"
#include "Vtl15TtsMeasurementPointWrite.h"
#include "VtlTest.h"

#include <stdexcept>

using namespace Vtl15;
using Config = OqtMeterRecordingConfiguration;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

using ReadV2 = Vtl15TtsMeasurementPointRead<Vtl15CssR35v2msMeasurementPoint_Entire>;
using ReadV3 = Vtl15TtsMeasurementPointRead<Vtl15CssR35v3msMeasurementPoint_Entire>;
using ReadV6 = Vtl15TtsMeasurementPointRead<Vtl15CssR35v6msMeasurementPoint_Entire>;
using ReadV7 = Vtl15TtsMeasurementPointRead<Vtl::MeasurementPoint_EntireV7>;
using ReadFrame = Vtl15TtsMeasurementPointRead<Vtl::PQCFrameInterpreter>;
using WriteV6 = Vtl15TtsMeasurementPointWrite<Vtl15CssR35v6msMeasurementPoint_Entire>;
using WriteFrame = Vtl15TtsMeasurementPointWrite<Vtl::PQCFrameInterpreter>;

// Gives midnight of a day in January 2024. The day is narrowed to quint8, and the tests pass 1 to
// 21, so each value is a valid date and different days give different moments.
Vtl15CmtDateTime moment(int day)
{
    Vtl15CmtDateTime value;
    value.setDateTime(2024, 1, quint8(day), 0, 0, 0);
    return value;
}

// A point that every layout and the frame can carry.
Vtl15CmsR35MeasurementPoint writablePoint(int index = 0)
{
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(index));
    Config config;
    config.setNominalVoltage(230.0f);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_200ms);
    // Interval n runs from day n to day n + 10, so the four intervals all differ: number 2 is 2 to
    // 12 January. r57LineLayout relies on that one being different from the interval it sets
    // itself.
    for (int n = 1; n <= 4; ++n)
        config.setRegistrationInterval(static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15CmsTimeInterval(moment(n), moment(n + 10)));
    // The pointer leads into config's own groups, so the two values are set in place. This has to
    // happen before config is handed to the point below.
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(2.5f);
    point.setPointConfiguration(config);
    return point;
}

// A point codec that refuses everything by exception.
class ThrowingCodec
{
public:
    // The telegram templates build their codec from a pointer to the point and then call
    // serialize() or deserialize(). This class offers just that much; the pointer is ignored
    // because both calls throw before a point is needed.
    explicit ThrowingCodec(Vtl15CmsR35MeasurementPoint*) { }
    Status serialize(QByteArray&) const { throw std::out_of_range("refused"); }
    Status deserialize(const QByteArray&) { throw std::out_of_range("refused"); }
};

// Encodes the same writable point through the given telegram class and returns the number of
// answer bytes. The status is not looked at, so a refused encoding would show up only as a wrong
// size in layoutSizes.
template <typename Telegram>
int answerPayloadBytes()
{
    Telegram telegram;
    telegram.setRecord(writablePoint());
    return telegram.answerPayload().size();
}

} // namespace

// Qt Test runs each private slot as a test of its own, except that a slot ending in _data fills
// the table for the slot of the same name. A new slot is therefore a new test, and renaming one
// half of a pair cuts it off from its rows.
class TstR35PointTelegrams : public QObject
{
    Q_OBJECT

private slots:
    void layoutSizes_data();
    void layoutSizes();
    void readRequestIsThePointCode();
    void writeAnswerMustBeEmpty();
    void gostInLayoutOneReadsBackAsPolish();
    void frameRevisions();
    void frameTelegramsThroughWholeFrames();
    void differentLayoutsNeverEqual();
    void chooser_data();
    void chooser();
    void chooserCreatesTheLayout();
    void r57LineLayout();
    void takingForm();
    void checkingForm();
};

// Both sizes are computed while the table is being filled, so the test slot compares plain
// numbers. The rows also show where layouts 6 and 7 part: the groups grow from 1572 to 1586 bytes
// and the payload from 1986 to 2000, 14 bytes each, so the groups account for the whole
// difference.
void TstR35PointTelegrams::layoutSizes_data()
{
    QTest::addColumn<int>("payload");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("expectedGroups");
    // The group codecs are given this default set and not the groups of the writable point, so the
    // group sizes expected below do not depend on any values having been set.
    Vtl15CmsR35Groups groups;
    QTest::newRow("layout 1") << answerPayloadBytes<Vtl15CtsR35MeasurementPointRead>() << 1223
                              << Vtl15CssR35msGroups_Entire(&groups).sizeBytes() << 1042;
    QTest::newRow("layout 2") << answerPayloadBytes<ReadV2>() << 1278
                              << Vtl15CssR35v2msGroups_Entire(&groups).sizeBytes() << 1092;
    QTest::newRow("layout 3") << answerPayloadBytes<ReadV3>() << 1520
                              << Vtl15CssR35v3msGroups_Entire(&groups).sizeBytes() << 1332;
    QTest::newRow("layout 6") << answerPayloadBytes<ReadV6>() << 1986
                              << Vtl15CssR35v6msGroups_Entire(&groups).sizeBytes() << 1572;
    QTest::newRow("layout 7") << answerPayloadBytes<ReadV7>() << 2000
                              << Vtl::GroupsV7_Entire(&groups).sizeBytes() << 1586;
    // No separate group codec is measured for the frame or for the R57 line, so both group columns
    // hold 0 and the second comparison passes for these two rows without checking anything.
    QTest::newRow("frame") << answerPayloadBytes<ReadFrame>() << 2012 << 0 << 0;
    QTest::newRow("R57 line") << answerPayloadBytes<Vtl15CtsR57MeasurementPointRead>() << 1746 << 0
                              << 0;
}

void TstR35PointTelegrams::layoutSizes()
{
    QFETCH(int, payload);
    QFETCH(int, expected);
    QFETCH(int, groups);
    QFETCH(int, expectedGroups);
    // QCOMPARE leaves the slot at the first mismatch. When the payload size is wrong, the group
    // size of that row is not reported.
    QCOMPARE(payload, expected);
    QCOMPARE(groups, expectedGroups);
}

void TstR35PointTelegrams::readRequestIsThePointCode()
{
    // The point code is the index plus one: index 2 is sent as 03. The whole request is 7 bytes,
    // that one byte plus 6 bytes of framing.
    ReadV6 read;
    read.setRecord(writablePoint(2));
    QCOMPARE(read.requestPayload(), QByteArray::fromHex("03"));
    QCOMPARE(read.request().size(), 7);
    QCOMPARE(read.requestSize(), 7);

    Vtl15CmsR35MeasurementPoint nowhere;
    // The expected warning has to be announced before the statement that logs it. Qt Test also
    // fails the test if an announced message never arrives, so this line checks that the warning
    // is given.
    QTest::ignoreMessage(QtWarningMsg, "invalid point number");
    nowhere.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(9));
    read.setRecord(nowhere);
    QVERIFY(read.requestPayload().isEmpty());
    QCOMPARE(read.status(), Status_ArgumentInvalid);

    // The opposite direction: the receiving side turns code 04 back into index 3. Two bytes are
    // refused for their length, although each of them alone would be a valid code.
    ReadV6 analyzer;
    QCOMPARE(analyzer.setRequestPayload(QByteArray::fromHex("04")), Status_Ok);
    QCOMPARE(analyzer.record().pointNumber().index(), 3);
    QCOMPARE(analyzer.setRequestPayload(QByteArray::fromHex("0404")), Status_SizeInvalid);
}

void TstR35PointTelegrams::writeAnswerMustBeEmpty()
{
    WriteV6 write;
    QCOMPARE(write.setAnswerPayload(QByteArray()), Status_Ok);
    QCOMPARE(write.setAnswerPayload("x"), Status_SizeInvalid);
    // This class is not an instance of the write template used above, so the rule that a write's
    // answer is empty is checked for it separately.
    Vtl15CtsR35MeasurementPointWrite frameWrite;
    QCOMPARE(frameWrite.setAnswerPayload("x"), Status_SizeInvalid);
}

void TstR35PointTelegrams::gostInLayoutOneReadsBackAsPolish()
{
    Vtl15CmsR35MeasurementPoint point = writablePoint();
    // pointConfiguration() gives access to the point's own configuration, so the flag changes in
    // place. Layout 6 further down shows that the value really is in the point before it is sent.
    point.pointConfiguration().configurationFlags().setEn50160(RegistrationStandardMode::GOST);

    Vtl15CtsR35MeasurementPointRead read;
    read.setRecord(point);
    // The payload is taken before record() is examined, so the check below sees the record as it
    // stands after encoding.
    const QByteArray payload = read.answerPayload();
    QCOMPARE(read.status(), Status_Ok);
    QCOMPARE(payload.size(), 1223);
    // The answer side keeps only what layout 1 carries.
    QCOMPARE(read.record().pointConfiguration().configurationFlags().en50160(),
             RegistrationStandardMode::Polish);

    // A fresh telegram sees nothing but the bytes. Reading Polish here shows that GOST is already
    // lost in the layout 1 payload and not just in the sender's record.
    Vtl15CtsR35MeasurementPointRead received;
    QCOMPARE(received.setAnswerPayload(payload), Status_Ok);
    QCOMPARE(received.record().pointConfiguration().configurationFlags().en50160(),
             RegistrationStandardMode::Polish);

    // The counterpart in layout 6: the same point keeps GOST. The request payload of a write can
    // be fed to a read as its answer because both carry the point in the same form.
    WriteV6 v6;
    v6.setRecord(point);
    ReadV6 v6Read;
    QCOMPARE(v6Read.setAnswerPayload(v6.requestPayload()), Status_Ok);
    QCOMPARE(v6Read.record().pointConfiguration().configurationFlags().en50160(),
             RegistrationStandardMode::GOST);
}

void TstR35PointTelegrams::frameRevisions()
{
    // The frame form is always 2012 bytes here and starts with its revision, which the writer sets
    // to 8. Index 1 goes out and comes back as index 1, so the point number travels inside the
    // frame.
    WriteFrame write;
    write.setRecord(writablePoint(1));
    const QByteArray frame = write.requestPayload();
    QCOMPARE(frame.size(), 2012);
    QCOMPARE(int(frame.at(0)), 8);

    ReadFrame read;
    QCOMPARE(read.setAnswerPayload(frame), Status_Ok);
    QCOMPARE(read.record().pointNumber().index(), 1);

    // QByteArray detaches on the first change, so only the copy gets revision 3. The intact frame
    // is needed again below.
    QByteArray unknownRevision = frame;
    unknownRevision[0] = char(3);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to read measurement point:"));
    QCOMPARE(read.setAnswerPayload(unknownRevision), Status_SizeInvalid);
    // The older read telegram tries layout 1 next, which a 2012-byte answer does not fit either.
    Vtl15CtsR35MeasurementPointRead older;
    // The size rules layout 1 out: it takes 1223 bytes, as layoutSizes shows. The next line gives
    // the same object the intact frame, so an earlier refusal must not keep a telegram from
    // reading a good answer.
    QCOMPARE(older.setAnswerPayload(unknownRevision), Status_SizeInvalid);
    QCOMPARE(older.setAnswerPayload(frame), Status_Ok);

    // A codec that refuses by exception, as the frame interpreter does, gives a status: the
    // exception never leaves the telegram.
    Vtl15TtsMeasurementPointWrite<ThrowingCodec> refused;
    // The codec throws std::out_of_range, and the caller sees an empty request, one warning and
    // Status_SizeInvalid. Reading a request payload goes through deserialize() and ends in the
    // same status. The pattern matches just the fixed start of the message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to write measurement point:"));
    QVERIFY(refused.request().isEmpty());
    QCOMPARE(refused.status(), Status_SizeInvalid);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to read measurement point:"));
    QCOMPARE(refused.setRequestPayload("x"), Status_SizeInvalid);
}

void TstR35PointTelegrams::frameTelegramsThroughWholeFrames()
{
    Vtl15CtsR35MeasurementPointWrite write;
    write.setRecord(writablePoint(3));
    const QByteArray request = write.request();
    // The frame adds 6 bytes to the 2012 of the payload, so the request is 2018 bytes long.
    QCOMPARE(request.size(), 2012 + 6);
    Vtl15CtsR35MeasurementPointWrite analyzer;
    QCOMPARE(analyzer.setRequest(request), Status_SizeInvalid);
}

void TstR35PointTelegrams::differentLayoutsNeverEqual()
{
    // Both telegrams hold equal points, so the class alone has to make them unequal. The third
    // telegram repeats layout 2 with the same point and must be equal, which rules out a
    // comparison that simply refuses everything.
    ReadV2 v2;
    ReadV3 v3;
    v2.setRecord(writablePoint());
    v3.setRecord(writablePoint());
    QVERIFY(!v2.isEqual(v3));
    ReadV2 sameLayout;
    sameLayout.setRecord(writablePoint());
    QVERIFY(v2.isEqual(sameLayout));
    Vtl15CtsR35MeasurementPointRead r35;
    Vtl15CtsR57MeasurementPointRead r57;
    r35.setRecord(writablePoint());
    r57.setRecord(writablePoint());
    // Equality is asked from both sides, because a check that casts the other object to its own
    // class can give different answers in the two directions when classes are related.
    QVERIFY(!r35.isEqual(r57));
    QVERIFY(!r57.isEqual(r35));
    // clone() hands over a new object that the caller owns, hence the unique_ptr. It is compared
    // through the base class and still has to count as the same class with the same record.
    std::unique_ptr<Vtl15ItgR35> copy(r57.clone());
    QVERIFY(copy->isEqual(r57));
}

void TstR35PointTelegrams::chooser_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("analyzerModule");
    QTest::addColumn<QString>("sessionModule");
    // The index is the position in the chain of layouts: 0 to 4 stand for layouts 1, 2, 3, 6 and
    // 7, and 5 stands for the frame. chooserCreatesTheLayout checks most of these positions
    // against the classes created.
    QTest::addColumn<int>("index");
    const QString r35 = QStringLiteral("OQT-R35");
    QTest::newRow("1.00") << "1.00" << r35 << r35 << 0;
    QTest::newRow("1.01") << "1.01" << r35 << r35 << 1;
    // Together with the next row this fixes the threshold: 1.09 still gives index 1 and 1.10 gives
    // index 2.
    QTest::newRow("1.09: layout 2") << "1.09" << r35 << r35 << 1;
    QTest::newRow("1.10: layout 3") << "1.10" << r35 << r35 << 2;
    // The parts of the version are compared as numbers, so 9 is below 10 and the result is index
    // 1. Compared as text or as a decimal fraction, 1.9 would come after 1.10 and give index 2.
    QTest::newRow("1.9 is below 1.10") << "1.9" << r35 << r35 << 1;
    QTest::newRow("1.17") << "1.17" << r35 << r35 << 3;
    QTest::newRow("1.25") << "1.25" << r35 << r35 << 4;
    QTest::newRow("1.34: frame") << "1.34" << r35 << r35 << 5;
    // The major number counts first: 2.0 lies above 1.34 although its minor number is 0.
    QTest::newRow("2.0") << "2.0" << r35 << r35 << 5;
    // Firmware 1.00 alone would give index 0. Because the analyzer's module differs from the
    // session's, the version is not used and the chain ends at the frame, as it also does in the
    // next row for text that is not a version.
    QTest::newRow("another module") << "1.00"
                                    << "OQT-R43" << r35 << 5;
    QTest::newRow("no version") << "x" << r35 << r35 << 5;
    // Here both modules agree, so the version counts, but against the thresholds of this module:
    // even 0.50 starts at index 1.
    QTest::newRow("other list, 0.50") << "0.50"
                                      << "OQT-R43"
                                      << "OQT-R43" << 1;
    QTest::newRow("other list, 1.16") << "1.16"
                                      << "OQT-R43"
                                      << "OQT-R43" << 2;
    // The R18 has one threshold: layout 1 below "1.04", layout 2 from there on.
    QTest::newRow("R18, 1.03") << "1.03"
                               << "OQT-R18"
                               << "OQT-R18" << 0;
    QTest::newRow("R18, 1.04") << "1.04"
                               << "OQT-R18"
                               << "OQT-R18" << 1;
    // A later version stays at index 1, while 1.25 has already reached index 4 in the R35 list.
    QTest::newRow("R18, 1.30") << "1.30"
                               << "OQT-R18"
                               << "OQT-R18" << 1;
}

void TstR35PointTelegrams::chooser()
{
    QFETCH(QString, firmware);
    QFETCH(QString, analyzerModule);
    QFETCH(QString, sessionModule);
    QFETCH(int, index);
    // The thresholds are looked up for the session's module and not for the analyzer's, so a row
    // with two different modules still gets the session's list.
    QCOMPARE(
        R35PointTelegrams::chainIndex(firmware, analyzerModule, sessionModule,
                                      R35PointTelegrams::settingsFormatVersions(sessionModule)),
        index);
}

void TstR35PointTelegrams::chooserCreatesTheLayout()
{
    // The smart pointer returned by createRead() lives until the end of the full statement, so the
    // raw pointer from get() may be used inside it but must not be stored.
    QVERIFY(dynamic_cast<Vtl15CtsR35MeasurementPointRead*>(R35PointTelegrams::createRead(0).get()));
    QVERIFY(dynamic_cast<ReadV2*>(R35PointTelegrams::createRead(1).get()));
    QVERIFY(dynamic_cast<ReadV7*>(R35PointTelegrams::createRead(4).get()));
    QVERIFY(dynamic_cast<ReadFrame*>(R35PointTelegrams::createRead(5).get()));
    QVERIFY(dynamic_cast<WriteV6*>(R35PointTelegrams::createWrite(3).get()));
    // Valid positions run from 0 to 5. One past the end and a negative position both give null, so
    // a caller with an unchecked index has to test the result.
    QVERIFY(R35PointTelegrams::createRead(6) == nullptr);
    QVERIFY(R35PointTelegrams::createWrite(-1) == nullptr);
    QCOMPARE(int(R35PointTelegrams::createWrite(2)->operation()),
             int(Consts::TelegramOperation_Write));
}

void TstR35PointTelegrams::r57LineLayout()
{
    // The payload starts with byte 5, followed by the point code, which is again index 2 plus one,
    // so 3.
    Vtl15CtsHQZR57MeasurementPointWrite write;
    write.setRecord(writablePoint(2));
    QByteArray payload = write.requestPayload();
    QCOMPARE(payload.size(), 1746);
    QCOMPARE(int(payload.at(0)), 5);
    QCOMPARE(int(payload.at(1)), 3);

    // Byte 1 naming another point, even no point: the record keeps its own number.
    payload[1] = char(9);
    // The reader gets a record before the answer arrives, because decoding works on top of it:
    // what this layout does not bring stays as it was. Index 0 and the interval of 20 to 21
    // January both differ from the sender's index 2 and its 2 to 12 January, so the checks can
    // tell whose values remain.
    Vtl15CtsHQZR57MeasurementPointRead read;
    Vtl15CmsR35MeasurementPoint mine = writablePoint(0);
    const Vtl15CmsTimeInterval interval(moment(20), moment(21), true, true);
    mine.pointConfiguration().setRegistrationInterval(Vtl15CmgR35Consts::RegIntervalNumber_2,
                                                      interval);
    read.setRecord(mine);
    QCOMPARE(read.setAnswerPayload(payload), Status_Ok);
    QCOMPARE(read.record().pointNumber().index(), 0);
    QVERIFY(read.record().pointConfiguration().registrationInterval(
                Vtl15CmgR35Consts::RegIntervalNumber_2)
            == interval);
    // One byte less than 1746 is refused; the layout has a fixed length.
    QCOMPARE(read.setAnswerPayload(payload.left(1745)), Status_SizeInvalid);
}

void TstR35PointTelegrams::takingForm()
{
    // The list holds two telegrams, so index 0 is the wanted type, index 1 is another type and
    // index 2 is past the end. take() moves index on only after a success, which lets a caller
    // take several telegrams in a row.
    Vtl15CmoR35TelegramList list;
    list.append(Vtl15CtsR35DiskInfo());
    list.append(Vtl15CtoR35Transport());
    int index = 0;
    Vtl15CtsR35DiskInfo* info = nullptr;
    R35TelegramExtraction::take(info, list, index);
    // The result points at the list's own element and is not a copy, so it must not be deleted or
    // used after the list is gone.
    QVERIFY(info == list.at(0));
    QCOMPARE(index, 1);

    info = nullptr;
    QTest::ignoreMessage(QtWarningMsg,
                         "invalid telegram type: "
                         "Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Other_Transport index: 1");
    R35TelegramExtraction::take(info, list, index);
    QVERIFY(info == nullptr);
    QCOMPARE(index, 1);

    index = 2;
    // This address serves as a mark and is compared, never dereferenced. It is not null and cannot
    // belong to a telegram, so finding it again proves that take() leaves the caller's pointer
    // alone when there is no telegram at the index.
    auto* untouched = reinterpret_cast<Vtl15CtsR35DiskInfo*>(&list);
    info = untouched;
    QTest::ignoreMessage(QtWarningMsg, "telegram is NULL. index: 2");
    R35TelegramExtraction::take(info, list, index);
    QVERIFY(info == untouched);
    QCOMPARE(index, 2);
}

void TstR35PointTelegrams::checkingForm()
{
    Vtl15CmoR35TelegramList list;
    list.append(ReadV6());
    // The code is changed on the list's own element, so it stays AccessDenied for the rest of the
    // test.
    list.at(0)->setErrorCode(Consts::TelegramErrorCode_AccessDenied);
    const R35TelegramExtraction::ErrorCodes ok{Consts::TelegramErrorCode_Ok};
    ReadV6* read = nullptr;
    QTest::ignoreMessage(QtWarningMsg,
                         "invalid telegram error code: "
                         "Vtl15CmtR35ProtocolConsts::TelegramErrorCode_AccessDenied index: 0");
    QCOMPARE(R35TelegramExtraction::check(list, 0, read, ok), Status_OperationError);
    // The same telegram passes once its code is among the accepted ones. The caller therefore
    // decides which errors it can live with, and on success it gets the pointer to the list's
    // element.
    QCOMPARE(
        R35TelegramExtraction::check(
            list, 0, read, {Consts::TelegramErrorCode_Ok, Consts::TelegramErrorCode_AccessDenied}),
        Status_Ok);
    QVERIFY(read == list.at(0));

    ReadV7* other = nullptr;
    // The type decides before the error code: the telegram still says AccessDenied, which this set
    // does not accept, yet the result is Status_NoMatch and not Status_OperationError.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid telegram type:"));
    QCOMPARE(R35TelegramExtraction::check(list, 0, other, ok), Status_NoMatch);
    QTest::ignoreMessage(QtWarningMsg, "telegram is NULL. index: 1");
    QCOMPARE(R35TelegramExtraction::check(list, 1, other, ok), Status_ArgumentInvalid);
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class is complete.
VTL_TEST_MAIN_CORE(TstR35PointTelegrams)
#include "tst_r35pointtelegrams.moc"
