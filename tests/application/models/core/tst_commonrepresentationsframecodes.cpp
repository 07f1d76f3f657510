/*
 * Checks the small conversions between bytes in a frame and the values used in the program, mostly
 * by running through all 256 bytes. The conversions fall into groups by what they do with a byte
 * outside their domain: some return a fallback value, others throw, and the exception's text is
 * checked as well. Tables of conversions feed shared loops for the fallback and flag groups, while
 * averaging codes, point numbers and the frame code table have tests of their own. A conversion
 * moved from one group to another changes what its callers must handle.
 */
#include "CommonRepresentationsAveraging.h"
#include "CommonRepresentationsFrameCodes.h"
#include "VtlTest.h"

#include <functional>
#include <stdexcept>

using namespace CommonRepresentations;

namespace {

using Conversion = std::function<unsigned char(unsigned char)>;

// Both directions share one domain and one fallback: a value in the domain passes unchanged and
// any other becomes the fallback, which is itself in the domain.
struct FallbackField
{
    const char* name;
    Conversion to;
    Conversion from;
    QList<int> domain;
    int fallback;
};

const QList<FallbackField>& fallbackFields()
{
    // The list is built on the first call and then kept, so the loops can hold references to its
    // entries.
    static const QList<FallbackField> fields = {
        {"code of 3", toCodeOf3, fromCodeOf3, {0, 1, 2}, 0},
        {"code of 5", toCodeOf5, fromCodeOf5, {0, 1, 2, 3, 4}, 0},
        {"flag of group", toFlagOfGroup, fromFlagOfGroup, {0, 1}, 0},
        {"code of 11", toCodeOf11, fromCodeOf11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
        {"code 40 to 65", toCode40To65, fromCode40To65, {40, 50, 65}, 40},
        {"flag default 1", toFlagDefault1, fromFlagDefault1, {0, 1}, 1},
        {"flag default 0", toFlagDefault0, fromFlagDefault0, {0, 1}, 0},
    };
    return fields;
}

// There is no domain here because all entries share the same one, 0 and 1, which
// flagFieldsThrowOutsideDomain writes out itself.
struct ThrowingField
{
    const char* name;
    Conversion convert;
};

const QList<ThrowingField>& flagFields()
{
    static const QList<ThrowingField> fields = {
        {"thresholdKindFromFlag", thresholdKindFromFlag},
        {"thresholdKindFlag", thresholdKindFlag},
        {"measurementBaseFromFlag", measurementBaseFromFlag},
        {"measurementBaseFlag", measurementBaseFlag},
        {"parameterBit9FromFlag", parameterBit9FromFlag},
        {"parameterBit9Flag", parameterBit9Flag},
    };
    return fields;
}

// The text of the std::out_of_range thrown by the conversion, or a note that none was thrown.
QString outOfRangeText(const Conversion& convert, unsigned char byte)
{
    try {
        convert(byte);
    } catch (const std::out_of_range& error) {
        return QString::fromLatin1(error.what());
    }
    return QStringLiteral("no exception");
}

// This needs a function of its own because std::invalid_argument and std::out_of_range are
// siblings under std::logic_error, and neither handler catches the other.
QString invalidArgumentText(const Conversion& convert, unsigned char byte)
{
    try {
        convert(byte);
    } catch (const std::invalid_argument& error) {
        return QString::fromLatin1(error.what());
    }
    return QStringLiteral("no exception");
}

} // namespace

class TstCommonRepresentationsFrameCodes : public QObject
{
    Q_OBJECT

private slots:
    void fallbackFieldsAreIdentityOnDomain()
    {
        for (const FallbackField& field : fallbackFields()) {
            for (int value = 0; value <= 255; ++value) {
                const auto byte = static_cast<unsigned char>(value);
                // For "code 40 to 65" the byte 50 stays 50, while 41 lies between two members but
                // is not one, so 40 is expected.
                const int expected = field.domain.contains(value) ? value : field.fallback;
                QVERIFY2(field.to(byte) == expected, field.name);
                QVERIFY2(field.from(byte) == expected, field.name);
            }
        }
        QCOMPARE(int(toCode40To65(41)), 40);
        QCOMPARE(int(fromFlagDefault1(2)), 1);
    }

    void flagFieldsThrowOutsideDomain()
    {
        for (const ThrowingField& field : flagFields()) {
            for (int value = 0; value <= 255; ++value) {
                const auto byte = static_cast<unsigned char>(value);
                if (value <= 1) {
                    QVERIFY2(field.convert(byte) == byte, field.name);
                } else {
                    // The message is compared too. It is the wording of the GNU library for
                    // std::map::at; the standard does not fix it, so another standard library or
                    // another kind of lookup may change the text.
                    QVERIFY2(outOfRangeText(field.convert, byte) == "map::at", field.name);
                }
            }
        }
    }

    void averagingConversionsAcceptTheirCodesOnly()
    {
        // The averaging functions work with an enum on one side. These wrappers give them the
        // byte-to-byte form that outOfRangeText takes.
        const Conversion to = [](unsigned char b) {
            return static_cast<unsigned char>(toAveraging(b));
        };
        const Conversion from = [](unsigned char b) {
            return fromAveraging(static_cast<Vtl15::Averaging>(b));
        };
        // Code 19 is missing between 18 and 20, and 0 is not accepted either, while 255 for "not
        // set" is.
        const QList<int> accepted = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                     12, 13, 14, 15, 16, 17, 18, 20, 21, 255};
        for (int value = 0; value <= 255; ++value) {
            const auto byte = static_cast<unsigned char>(value);
            // The predicate must agree with both conversions for every byte, so that a caller who
            // asks it first never meets the exception.
            QCOMPARE(isAcceptedAveraging(byte), accepted.contains(value));
            if (accepted.contains(value)) {
                QCOMPARE(int(to(byte)), value);
                QCOMPARE(int(from(byte)), value);
            } else {
                QCOMPARE(outOfRangeText(to, byte), QStringLiteral("map::at"));
                QCOMPARE(outOfRangeText(from, byte), QStringLiteral("map::at"));
            }
        }
    }

    void averagingLengths_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("milliseconds");
        // The first two lengths are those of a 50 Hz mains, where a period lasts 20 ms.
        QTest::newRow("half period") << 1 << qint64(10);
        QTest::newRow("period") << 2 << qint64(20);
        QTest::newRow("200 ms") << 3 << qint64(200);
        QTest::newRow("1 s") << 4 << qint64(1000);
        QTest::newRow("3 s") << 5 << qint64(3000);
        QTest::newRow("5 s") << 6 << qint64(5000);
        QTest::newRow("10 s") << 7 << qint64(10000);
        QTest::newRow("15 s") << 8 << qint64(15000);
        QTest::newRow("30 s") << 9 << qint64(30000);
        QTest::newRow("1 min") << 10 << qint64(60000);
        QTest::newRow("3 min") << 11 << qint64(180000);
        QTest::newRow("5 min") << 12 << qint64(300000);
        QTest::newRow("10 min") << 13 << qint64(600000);
        QTest::newRow("15 min") << 14 << qint64(900000);
        QTest::newRow("30 min") << 15 << qint64(1800000);
        QTest::newRow("60 min") << 16 << qint64(3600000);
        QTest::newRow("2 h") << 17 << qint64(7200000);
        // Different codes may have the same length: 13 and 18 both last 600000 ms, 14 and 21 both
        // 900000 ms. The code cannot be found again from the length.
        QTest::newRow("norm 10 min") << 18 << qint64(600000);
        // A length of 0 marks codes without a fixed duration, so callers must not divide by it
        // unchecked.
        QTest::newRow("all") << 20 << qint64(0);
        QTest::newRow("norm 15 min") << 21 << qint64(900000);
        QTest::newRow("not set") << 255 << qint64(0);
    }

    void averagingLengths()
    {
        QFETCH(int, code);
        QTEST(averagingMilliseconds(static_cast<Vtl15::Averaging>(code)), "milliseconds");
    }

    void averagingMultiples_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("multiple");
        // The order of the arguments does not matter: 600000 is a multiple of 1000, and the next
        // row swaps the two.
        QTest::newRow("10 min of 1 s") << 13 << 4 << true;
        QTest::newRow("1 s of 10 min") << 4 << 13 << true;
        // Neither divides the other: 900000 leaves a remainder of 300000 when divided by 600000.
        QTest::newRow("15 min and 10 min") << 21 << 13 << false;
        // A length of 0 is never counted as a multiple, even when both codes are the same, as the
        // last row shows.
        QTest::newRow("all and 1 s") << 20 << 4 << false;
        QTest::newRow("1 s and not set") << 4 << 255 << false;
        QTest::newRow("3 s and 200 ms") << 5 << 3 << true;
        QTest::newRow("equal") << 14 << 21 << true;
        QTest::newRow("3 min and 5 min") << 11 << 12 << false;
        QTest::newRow("half period of period") << 1 << 2 << true;
        QTest::newRow("3 s and 5 s") << 5 << 6 << false;
        QTest::newRow("not set and not set") << 255 << 255 << false;
    }

    void averagingMultiples()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QTEST(isAveragingMultiple(static_cast<Vtl15::Averaging>(first),
                                  static_cast<Vtl15::Averaging>(second)),
              "multiple");
    }

    void undefinedAveragingThrows()
    {
        // An undefined code throws, unlike 20 and 255, which are defined and have the length 0.
        const auto undefined = static_cast<Vtl15::Averaging>(19);
        QVERIFY_EXCEPTION_THROWN(averagingMilliseconds(undefined), std::out_of_range);
        // The first argument is valid here, so the exception shows that the second one is looked
        // up as well.
        QVERIFY_EXCEPTION_THROWN(isAveragingMultiple(Vtl15::Averaging_1s, undefined),
                                 std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(averagingMilliseconds(static_cast<Vtl15::Averaging>(0)),
                                 std::out_of_range);
    }

    void pointNumbers()
    {
        for (int value = 1; value <= 4; ++value) {
            QCOMPARE(int(validPointNumber(static_cast<unsigned char>(value))), value);
            QCOMPARE(int(validPointEnum(static_cast<unsigned char>(value))), value);
        }
        // These are the values just outside 1 to 4 and the largest byte. Both functions reject
        // them with the same exception type, and only the text tells which one refused.
        for (int value : {0, 5, 255}) {
            const auto byte = static_cast<unsigned char>(value);
            QCOMPARE(invalidArgumentText(validPointNumber, byte),
                     QStringLiteral("Invalid number for conversion!"));
            QCOMPARE(invalidArgumentText(validPointEnum, byte),
                     QStringLiteral("Invalid enum for conversion!"));
        }
    }

    void frameCodes()
    {
        for (int value = 0; value <= 255; ++value) {
            const auto byte = static_cast<unsigned char>(value);
            int expected = 0;
            // Code 13 is left out, so it gives 0 like the values above 16. An unknown byte raises
            // no exception here, and the caller has to treat 0 as "no code".
            if ((value >= 1 && value <= 12) || (value >= 14 && value <= 16))
                expected = value;
            QCOMPARE(int(frameCodeTable(byte)), expected);
        }
    }
};

VTL_TEST_MAIN_CORE(TstCommonRepresentationsFrameCodes)
#include "tst_commonrepresentationsframecodes.moc"
