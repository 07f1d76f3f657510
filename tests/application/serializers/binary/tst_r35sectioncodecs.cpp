// ctest-variants: dst
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR35CurrentZeroing.h"
#include "Vtl15CmsR35Pretrigger.h"
#include "Vtl15CmsR35Transducer.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15CssR35msDateTime_SecondsResolution.h"
#include "Vtl15CssR35msMeasurementPointNumber_Entire.h"
#include "Vtl15CssR35msPretrigger_Entire.h"
#include "Vtl15CssR35msTimeInterval_SecondsResolution.h"
#include "Vtl15CssR35msTransducer_Entire.h"
#include "Vtl15CssR35v2msCurrentZeroing_Entire.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {
// Builds a date-time in a single expression so that a test can name just the parts it needs.
// Left-out time parts mean midnight, so at(2024, 6, 1) is 00:00:00 on 1 June.
Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, quint8 hour = 0, quint8 minute = 0,
                    quint8 second = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(year, month, day, hour, minute, second);
    return t;
}
} // namespace

// Pins the byte layout of the section codecs. A codec object wraps a pointer to a record:
// serialize() turns the record into bytes, deserialize() fills the record from bytes, and both
// answer with a Status. The tests compare the output with fixed hex, so a change that breaks
// writing and reading in the same way still fails. They also check that refused input leaves the
// target as it was. Qt Test feeds a slot from the slot of the same name ending in _data, one run
// per row.
class TstR35SectionCodecs : public QObject
{
    Q_OBJECT

private slots:
    void transducerRoundTrip()
    {
        Vtl15CmsR35Transducer record(400.0f, 100.0f);
        // The stray "p" must be gone afterwards: serialize() replaces the buffer's content and
        // does not append to it.
        QByteArray out("p");
        QCOMPARE(Vtl15CssR35msTransducer_Entire(&record).serialize(out), Status_Ok);
        // Two little-endian floats, primary first: 400.0 is 0x43C80000, written 0000c843, and
        // 100.0 is 0x42C80000, written 0000c842.
        QCOMPARE(out.toHex(), QByteArray("0000c8430000c842"));
        Vtl15CmsR35Transducer read;
        QCOMPARE(Vtl15CssR35msTransducer_Entire(&read).deserialize(out), Status_Ok);
        QCOMPARE(read, record);
    }

    // A transducer never set writes the no-value marker in both slots and reads back as unset.
    void unsetTransducerWritesNan()
    {
        Vtl15CmsR35Transducer record;
        QByteArray out;
        QCOMPARE(Vtl15CssR35msTransducer_Entire(&record).serialize(out), Status_Ok);
        QCOMPARE(out.size(), 8);
        // Starting from real numbers proves that the NaN values come from the decoded bytes and
        // not from the constructor.
        Vtl15CmsR35Transducer read(1.0f, 2.0f);
        QCOMPARE(Vtl15CssR35msTransducer_Entire(&read).deserialize(out), Status_Ok);
        // NaN is unequal to itself, so a plain comparison with an expected value would not do
        // here.
        QVERIFY(std::isnan(read.primary()));
        QVERIFY(std::isnan(read.secondary()));
    }

    void wrongLengthLeavesRecord_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("transducer");
        // The transducer section takes exactly 8 bytes; 7 and 9 sit on either side of that.
        for (int size : {0, 3, 7, 9})
            QTest::addRow("transducer %d", size) << size << true;
        // The pretrigger section takes exactly 4 bytes, two for each 16-bit count.
        for (int size : {0, 1, 3, 5})
            QTest::addRow("pretrigger %d", size) << size << false;
    }
    void wrongLengthLeavesRecord()
    {
        QFETCH(int, size);
        QFETCH(bool, transducer);
        // The filler is not zero, so a field stored before the length check would show up as a
        // changed record.
        const QByteArray bytes(size, '\x11');
        if (transducer) {
            Vtl15CmsR35Transducer record(1.0f, 2.0f);
            QCOMPARE(Vtl15CssR35msTransducer_Entire(&record).deserialize(bytes),
                     Status_SizeInvalid);
            QCOMPARE(record, Vtl15CmsR35Transducer(1.0f, 2.0f));
        } else {
            Vtl15CmsR35Pretrigger record(3, 4);
            QCOMPARE(Vtl15CssR35msPretrigger_Entire(&record).deserialize(bytes),
                     Status_SizeInvalid);
            QCOMPARE(record, Vtl15CmsR35Pretrigger(3, 4));
        }
    }

    void pretriggerRoundTrip()
    {
        // Neither value reads the same with its bytes swapped, and the two differ, so a wrong byte
        // order or exchanged fields cannot pass: 0x0102 becomes 0201 and 0xFFFE becomes feff.
        Vtl15CmsR35Pretrigger record(0x0102, 0xFFFE);
        QByteArray out;
        QCOMPARE(Vtl15CssR35msPretrigger_Entire(&record).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("0201feff"));
        Vtl15CmsR35Pretrigger read;
        QCOMPARE(Vtl15CssR35msPretrigger_Entire(&read).deserialize(out), Status_Ok);
        QCOMPARE(read, record);
    }

    // Each end of the interval takes 7 bytes: a little-endian year, then month, day, hour, minute
    // and second. The top bit of the year word is set when that end is disabled. For 2024 (0x07E8)
    // an enabled end starts with e807 and a disabled one with 0x87E8, written e887.
    void intervalRoundTrip_data()
    {
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("stopEnabled");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("start off") << false << true
                                   << QByteArray::fromHex("e88705110c1e00"
                                                          "e8070601000000");
        QTest::newRow("stop off") << true << false
                                  << QByteArray::fromHex("e80705110c1e00"
                                                         "e8870601000000");
        QTest::newRow("both on") << true << true
                                 << QByteArray::fromHex("e80705110c1e00"
                                                        "e8070601000000");
    }
    void intervalRoundTrip()
    {
        QFETCH(bool, startEnabled);
        QFETCH(bool, stopEnabled);
        QFETCH(QByteArray, bytes);
        Vtl15CmsTimeInterval interval(at(2024, 5, 17, 12, 30), at(2024, 6, 1), startEnabled,
                                      stopEnabled);
        QByteArray out;
        QCOMPARE(Vtl15CssR35msTimeInterval_SecondsResolution(&interval).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), bytes.toHex());
        // Other dates and inverted flags make sure that a field which the decoder forgets to set
        // breaks the final comparison.
        Vtl15CmsTimeInterval read(at(2000, 1, 1), at(2000, 1, 2), !startEnabled, !stopEnabled);
        QCOMPARE(Vtl15CssR35msTimeInterval_SecondsResolution(&read).deserialize(bytes), Status_Ok);
        QCOMPARE(read, interval);
    }

    // The length must be exactly 14 bytes, and after that both date-times must be real ones.
    void badIntervalLeavesRecord_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("13 bytes") << QByteArray(13, '\0') << int(Status_SizeInvalid);
        QTest::newRow("15 bytes") << QByteArray(15, '\0') << int(Status_SizeInvalid);
        QTest::newRow("month 13 in start") << QByteArray::fromHex("e8070d110c1e00"
                                                                  "e8070601000000")
                                           << int(Status_ArgumentInvalid);
        // The start is valid here and just the stop is wrong (0x18 is 24), so this row proves that
        // the start is not stored until the stop has been accepted too.
        QTest::newRow("hour 24 in stop") << QByteArray::fromHex("e80705110c1e00"
                                                                "e8070601180000")
                                         << int(Status_ArgumentInvalid);
        // Zero bytes have the right length but give month 0 and day 0, which is no date.
        QTest::newRow("all zero") << QByteArray(14, '\0') << int(Status_ArgumentInvalid);
        QTest::newRow("all ones") << QByteArray(14, '\xff') << int(Status_ArgumentInvalid);
    }
    void badIntervalLeavesRecord()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        // The two flags differ, so a refused payload that overwrote or exchanged them would be
        // noticed.
        const Vtl15CmsTimeInterval before(at(2000, 1, 1), at(2000, 1, 2), true, false);
        Vtl15CmsTimeInterval record(before);
        QCOMPARE(int(Vtl15CssR35msTimeInterval_SecondsResolution(&record).deserialize(bytes)),
                 status);
        QCOMPARE(record, before);
    }

    void nullDateTimeIsNotWritten()
    {
        // The start is valid and the stop is null. The buffer must keep its old content, so the
        // codec may not put out the first half before it has checked the second.
        Vtl15CmsTimeInterval interval(at(2024, 5, 17), Vtl15CmtDateTime(), true, true);
        QByteArray out("keep");
        QCOMPARE(Vtl15CssR35msTimeInterval_SecondsResolution(&interval).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
        Vtl15CmsDateTime nullTime;
        QCOMPARE(Vtl15CssR35msDateTime_SecondsResolution(&nullTime).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("keep"));
    }

    void pointNumberCodes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        // The wire code is the index plus one: indexes 0 to 3 travel as 1 to 4, which leaves 0
        // free to be refused as no point.
        for (int index = 0; index < 4; ++index)
            QTest::addRow("index %d", index) << index << index + 1;
    }
    void pointNumberCodes()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        Vtl15CmgMeasurementPointNumber point(index);
        QByteArray out;
        QCOMPARE(Vtl15CssR35msMeasurementPointNumber_Entire(&point).serialize(out), Status_Ok);
        QCOMPARE(out, QByteArray(1, char(code)));
        Vtl15CmgMeasurementPointNumber read;
        QCOMPARE(Vtl15CssR35msMeasurementPointNumber_Entire(&read).deserialize(out), Status_Ok);
        QCOMPARE(read.index(), index);
        QCOMPARE(read.number(), index + 1);
    }

    void badPointNumber()
    {
        // Index 7 can be held by the object but has no wire code, so the refusal comes from
        // serialize(), and the buffer stays untouched.
        Vtl15CmgMeasurementPointNumber none(7);
        QByteArray out("k");
        QCOMPARE(Vtl15CssR35msMeasurementPointNumber_Entire(&none).serialize(out),
                 Status_ArgumentInvalid);
        QCOMPARE(out, QByteArray("k"));
        Vtl15CmgMeasurementPointNumber point(2);
        // Codes just below and just above the range 1 to 4, and the largest byte. The index must
        // still be 2 after each refusal.
        for (char code : {'\0', '\x05', '\xff'}) {
            QCOMPARE(
                Vtl15CssR35msMeasurementPointNumber_Entire(&point).deserialize(QByteArray(1, code)),
                Status_ArgumentInvalid);
            QCOMPARE(point.index(), 2);
        }
        QCOMPARE(Vtl15CssR35msMeasurementPointNumber_Entire(&point).deserialize(QByteArray()),
                 Status_SizeInvalid);
    }

    void currentZeroing()
    {
        // Five bytes: an enabled byte, then a little-endian float. 1.0 is 0x3F800000, so the
        // payload is 01 followed by 0000803f.
        Vtl15CmsR35CurrentZeroing zeroing(true, 1.0f);
        QByteArray out;
        QCOMPARE(Vtl15CssR35v2msCurrentZeroing_Entire(&zeroing).serialize(out), Status_Ok);
        QCOMPARE(out.toHex(), QByteArray("010000803f"));
        Vtl15CmsR35CurrentZeroing read;
        // Only bit 0 of the enabled byte counts.
        QCOMPARE(Vtl15CssR35v2msCurrentZeroing_Entire(&read).deserialize(
                     QByteArray::fromHex("fe0000803f")),
                 Status_Ok);
        // 0xFE has every bit but the lowest set, so it must read as disabled; testing the byte for
        // non-zero would give true.
        QCOMPARE(read, Vtl15CmsR35CurrentZeroing(false, 1.0f));
        QCOMPARE(Vtl15CssR35v2msCurrentZeroing_Entire(&read).deserialize(out), Status_Ok);
        QCOMPARE(read, zeroing);
        // One byte short and one byte long are both refused, and the record keeps the values of
        // the last good read.
        QCOMPARE(Vtl15CssR35v2msCurrentZeroing_Entire(&read).deserialize(out.left(4)),
                 Status_SizeInvalid);
        QCOMPARE(Vtl15CssR35v2msCurrentZeroing_Entire(&read).deserialize(out + '\0'),
                 Status_SizeInvalid);
        QCOMPARE(read, zeroing);
    }
};

VTL_TEST_MAIN_CORE(TstR35SectionCodecs)
#include "tst_r35sectioncodecs.moc"
