/*
 * Checks a date and time value whose 16-bit year word carries a flag in its top bit beside a
 * 15-bit year. The tests build values from plain numbers, a raw year word, a std::tm and frame
 * bytes, then compare fields, equality, the written frame and the count of seconds. Qt Test calls
 * the private slots itself, and a slot ending in _data fills the table its namesake runs through
 * row by row. No state passes between the tests.
 */
#include "ScheduleDateTime.h"
#include "VtlTest.h"

#include <ctime>
#include <stdexcept>
#include <vector>

using OqtCommunication::FrameYearWord;
using OqtCommunication::ScheduleDateTime;

// The ScheduleDateTime columns below and QFETCH store the value through Qt's meta-type system,
// which needs this declaration.
Q_DECLARE_METATYPE(OqtCommunication::ScheduleDateTime)

class TstScheduleDateTime : public QObject
{
    Q_OBJECT

private slots:
    void frameYearWordKeepsTheFlag()
    {
        // The frame bytes E8 87 05 11 0C 1E 00: year word 0x87E8, 2024-05-17 12:30:00.
        const ScheduleDateTime fromFrame(FrameYearWord{0x87E8}, 5, 17, 12, 30, 0);
        QCOMPARE(fromFrame.year(), std::uint16_t(2024));
        // 0x87E8 is 0x8000 (the flag) plus 0x07E8 (2024), so year() masks the top bit while
        // yearWord keeps it.
        QCOMPARE(fromFrame.yearWord, std::uint16_t(0x87E8));
        QVERIFY(!fromFrame.isFlagClear());
        QCOMPARE(int(fromFrame.month), 5);
        QCOMPARE(int(fromFrame.day), 17);
        QCOMPARE(int(fromFrame.hour), 12);
        QCOMPARE(int(fromFrame.minute), 30);
        QCOMPARE(int(fromFrame.second), 0);

        const ScheduleDateTime plain(2024, 5, 17, 12, 30, 0);
        QVERIFY(plain.isFlagClear());
        QCOMPARE(plain.yearWord, std::uint16_t(2024));
        // Same date, different flag: not equal.
        QVERIFY(plain != fromFrame);
    }

    void flagSetting()
    {
        ScheduleDateTime t(2024, 1, 2, 3, 4, 5);
        t.setFlagClear(false);
        QCOMPARE(t.yearWord, std::uint16_t(0x87E8));
        QCOMPARE(t.year(), std::uint16_t(2024));
        // Setting the flag again must leave the word alone; a toggle would bring back 2024 here.
        t.setFlagClear(false);
        QCOMPARE(t.yearWord, std::uint16_t(0x87E8));
        t.setFlagClear(true);
        QCOMPARE(t.yearWord, std::uint16_t(2024));
        QVERIFY(t == ScheduleDateTime(2024, 1, 2, 3, 4, 5));

        // A plain year cannot smuggle the flag in.
        const ScheduleDateTime big(0xFFFF, 1, 1, 0, 0, 0);
        QVERIFY(big.isFlagClear());
        QCOMPARE(big.year(), std::uint16_t(0x7FFF));
    }

    void fromCalendarTime()
    {
        std::tm calendar{};
        // std::tm counts years from 1900 and months from 0, so 124 and 4 must come out as 2024 and
        // 5.
        calendar.tm_year = 124;
        calendar.tm_mon = 4;
        calendar.tm_mday = 17;
        calendar.tm_hour = 12;
        calendar.tm_min = 30;
        calendar.tm_sec = 59;
        QVERIFY(ScheduleDateTime(calendar) == ScheduleDateTime(2024, 5, 17, 12, 30, 59));
    }

    void clearAndDefault()
    {
        // The flag and all fields start nonzero, so whatever clear() missed would break the
        // comparison.
        ScheduleDateTime t(FrameYearWord{0x87E8}, 5, 17, 12, 30, 1);
        t.clear();
        QVERIFY(t == ScheduleDateTime());
        QCOMPARE(t.yearWord, std::uint16_t(0));
        QVERIFY(t.isFlagClear());
        QCOMPARE(t.totalSeconds(), std::uint32_t(0));
    }

    void frameForm_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ScheduleDateTime>("value");
        // The year word is stored low byte first (e8 87), then one byte each for month, day, hour,
        // minute and second: 11 hex is day 17, 1e is minute 30.
        QTest::newRow("flag set") << QByteArray::fromHex("e88705110c1e00")
                                  << ScheduleDateTime(FrameYearWord{0x87E8}, 5, 17, 12, 30, 0);
        QTest::newRow("flag clear")
            << QByteArray::fromHex("e80705110c1e3b") << ScheduleDateTime(2024, 5, 17, 12, 30, 59);
        QTest::newRow("cleared") << QByteArray(7, '\0') << ScheduleDateTime();
        // Out-of-range fields such as month 255 are neither rejected nor clamped; they survive
        // both directions.
        QTest::newRow("all ones") << QByteArray(
            7, '\xff') << ScheduleDateTime(FrameYearWord{0xFFFF}, 255, 255, 255, 255, 255);
    }

    void frameForm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ScheduleDateTime, value);
        const std::vector<std::uint8_t> frame(bytes.begin(), bytes.end());

        const ScheduleDateTime read = ScheduleDateTime::fromFrame(frame);
        QVERIFY(read == value);
        QCOMPARE(read.yearWord, value.yearWord);

        const ScheduleDateTime::FrameBytes written = value.toFrame();
        // The size is passed along because frames may contain zero bytes, which would end a plain
        // C string early.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(written.data()), int(written.size())),
                 bytes);
    }

    void frameFormOfTheExample()
    {
        // The eighth byte, 0x99, lies past the seven-byte frame and must be ignored.
        const ScheduleDateTime read =
            ScheduleDateTime::fromFrame({0xE8, 0x87, 0x05, 0x11, 0x0C, 0x1E, 0x00, 0x99});
        QCOMPARE(read.year(), std::uint16_t(2024));
        QVERIFY(!read.isFlagClear());
        QCOMPARE(int(read.month), 5);
        QCOMPARE(int(read.day), 17);
        QCOMPARE(int(read.hour), 12);
        QCOMPARE(int(read.minute), 30);
        QCOMPARE(int(read.second), 0);
    }

    void shortFrameIsRefused()
    {
        try {
            // The byte for the seconds is lacking.
            ScheduleDateTime::fromFrame({0xE8, 0x87, 0x05, 0x11, 0x0C, 0x1E});
            QFAIL("a six-byte frame was read");
        } catch (const std::out_of_range& error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("To short data vector!"));
        }
    }

    void totalSeconds_data()
    {
        QTest::addColumn<ScheduleDateTime>("value");
        QTest::addColumn<quint32>("seconds");
        // Days count in full, not from day 1: 86400 + 7200 + 180 + 4 = 93784.
        QTest::newRow("day and time")
            << ScheduleDateTime(0, 0, 1, 2, 3, 4) << quint32(86400 + 2 * 3600 + 3 * 60 + 4);
        QTest::newRow("30-day month, 360-day year")
            << ScheduleDateTime(1, 1, 0, 0, 0, 0) << quint32(31104000 + 2592000);
        // 2024 years overflow 32 bits; the count wraps instead of being undefined.
        QTest::newRow("wraps") << ScheduleDateTime(2024, 0, 0, 0, 0, 0)
                               << quint32((quint64(2024) * 31104000) % (quint64(1) << 32));
        // The whole year word is multiplied, 32768 years here, giving 1308622849 after wrapping;
        // using year() would give 1.
        QTest::newRow("flag bit counts")
            << ScheduleDateTime(FrameYearWord{0x8000}, 0, 0, 0, 0, 1)
            << quint32((quint64(0x8000) * 31104000 + 1) % (quint64(1) << 32));
    }

    void totalSeconds()
    {
        QFETCH(ScheduleDateTime, value);
        QFETCH(quint32, seconds);
        QCOMPARE(quint32(value.totalSeconds()), seconds);
    }
};

VTL_TEST_MAIN_CORE(TstScheduleDateTime)
#include "tst_scheduledatetime.moc"
