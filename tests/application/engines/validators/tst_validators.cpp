/*
 * Checks which texts the validators for IPv4 parts, IPv6 groups, ports and string lengths accept,
 * refuse or leave open as unfinished input. The rows of the two data tables go through
 * validated(), which also makes sure that a validator changes neither text nor cursor. Each test
 * function creates the validator it needs, so no settings carry over from one row to the next.
 */
#include "Vtl15CevIp4Validator.h"
#include "Vtl15CevIp6Validator.h"
#include "Vtl15CevPortValidator.h"
#include "Vtl15CevStringLengthValidator.h"
#include "VtlTest.h"

#include <memory>

using Vtl15::Vtl15CevIp4Validator;
using Vtl15::Vtl15CevIp6Validator;
using Vtl15::Vtl15CevPortValidator;
using Vtl15::Vtl15CevStringLengthValidator;

// Lets a QValidator::State be stored in a QVariant, which the test table needs for its state
// column. The macro specialises a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(QValidator::State)

namespace {

// Validates and checks that neither the text nor the cursor moved.
QValidator::State validated(const QValidator& validator, const QString& text)
{
    // validate() takes text and cursor by non-const reference and may alter both, so it gets
    // copies that can be compared afterwards.
    QString input = text;
    int position = input.size();
    const QValidator::State state = validator.validate(input, position);
    if (input != text || position != text.size())
        return QValidator::State(-1);
    return state;
}

} // namespace

class TstValidators : public QObject
{
    Q_OBJECT

private slots:
    void addressesAndPorts_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");

        const auto A = QValidator::Acceptable;
        // Intermediate is for input that more typing can still complete, such as an empty field;
        // Invalid is for input that can't become right that way.
        const auto I = QValidator::Intermediate;
        const auto N = QValidator::Invalid;
        // One part of an address is tested, not a dotted whole, so the accepted range is 0 to 255.
        QTest::newRow("ip4 255") << "ip4"
                                 << "255" << A;
        QTest::newRow("ip4 256") << "ip4"
                                 << "256" << N;
        QTest::newRow("ip4 -1") << "ip4"
                                << "-1" << N;
        QTest::newRow("ip4 0") << "ip4"
                               << "0" << A;
        QTest::newRow("ip4 abc") << "ip4"
                                 << "abc" << N;
        QTest::newRow("ip4 empty") << "ip4"
                                   << "" << I;
        // This is 2^32, which would become 0, an accepted value, if it were cut to 32 bits.
        QTest::newRow("ip4 huge") << "ip4"
                                  << "4294967296" << N;
        // Past 31 bits the conversion fails: refused, not wrapped into range.
        QTest::newRow("ip4 past 31 bits") << "ip4"
                                          << "2147483648" << N;
        // This is 2^32 + 81, so a conversion that wrapped round would take it for port 81.
        QTest::newRow("port past 32 bits") << "port"
                                           << "4294967377" << N;
        QTest::newRow("port 65535") << "port"
                                    << "65535" << A;
        QTest::newRow("port 65536") << "port"
                                    << "65536" << N;
        // Unlike an address part, a port starts at 1, so zero is refused here and accepted for
        // "ip4".
        QTest::newRow("port 0") << "port"
                                << "0" << N;
        QTest::newRow("port 1") << "port"
                                << "1" << A;
        QTest::newRow("port -80") << "port"
                                  << "-80" << N;
        QTest::newRow("port empty") << "port"
                                    << "" << I;
        // Digits only: a blank or a sign that the number conversion would pass over names
        // no address or port.
        QTest::newRow("ip4 blank after") << "ip4"
                                         << "12 " << N;
        QTest::newRow("ip4 sign") << "ip4"
                                  << "+7" << N;
        QTest::newRow("port blank before") << "port"
                                           << " 80" << N;
        QTest::newRow("port sign") << "port"
                                   << "+80" << N;
        QTest::newRow("ip6 fe80") << "ip6"
                                  << "fe80" << A;
        QTest::newRow("ip6 FE80") << "ip6"
                                  << "FE80" << A;
        QTest::newRow("ip6 0") << "ip6"
                               << "0" << A;
        // All five digits are hexadecimal, but a group holds 16 bits and thus at most four of
        // them.
        QTest::newRow("ip6 12345") << "ip6"
                                   << "12345" << N;
        QTest::newRow("ip6 ffff") << "ip6"
                                  << "ffff" << A;
        QTest::newRow("ip6 fffg") << "ip6"
                                  << "fffg" << N;
        QTest::newRow("ip6 g") << "ip6"
                               << "g" << N;
        QTest::newRow("ip6 empty") << "ip6"
                                   << "" << I;
        // A group is ASCII hexadecimal: digits of other scripts name no address.
        QTest::newRow("ip6 Arabic-Indic digits")
            << "ip6" << (QString(QChar(0x0661)) + QChar(0x0662)) << N;
    }

    void addressesAndPorts()
    {
        QFETCH(QString, validator);
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);

        std::unique_ptr<QValidator> v;
        if (validator == "ip4")
            v = std::make_unique<Vtl15CevIp4Validator>();
        else if (validator == "ip6")
            v = std::make_unique<Vtl15CevIp6Validator>();
        else
            v = std::make_unique<Vtl15CevPortValidator>();
        QCOMPARE(validated(*v, text), state);
    }

    void stringLength_data()
    {
        // Mode 0 counts UTF-16 code units, 1 counts Latin-1 characters and 2 counts UTF-8 bytes. A
        // minimum or maximum of -1 sets no limit.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");

        const auto A = QValidator::Acceptable;
        const auto I = QValidator::Intermediate;
        const auto N = QValidator::Invalid;
        const QString twoBytesLetter = QString::fromUtf8("\xc5\x82"); // ł
        QTest::newRow("defaults, empty") << 0 << -1 << -1 << "" << A;
        QTest::newRow("defaults, long") << 0 << -1 << -1 << QString(1000, 'x') << A;
        // The letter takes two bytes in UTF-8, so the text is 1 + 2 = 3 bytes long and just fits.
        // The "b" of the next row makes it 4 bytes, though still 3 characters.
        QTest::newRow("utf-8: 3 bytes of 3") << 2 << -1 << 3 << ("a" + twoBytesLetter) << A;
        QTest::newRow("utf-8: 4 bytes of 3") << 2 << -1 << 3 << ("a" + twoBytesLetter + "b") << N;
        QTest::newRow("characters: same text") << 0 << -1 << 3 << ("a" + twoBytesLetter + "b") << A;
        // The letter does not exist in Latin-1 but still counts as one, so the length is 3.
        QTest::newRow("latin-1: same text") << 1 << -1 << 3 << ("a" + twoBytesLetter + "b") << A;
        QTest::newRow("latin-1: 4 characters") << 1 << -1 << 3 << "abcd" << N;
        // Too short is Intermediate, as more characters can mend it, while 64 characters are over
        // the maximum and Invalid.
        QTest::newRow("7 of 8..63") << 0 << 8 << 63 << QString(7, 'p') << I;
        QTest::newRow("8 of 8..63") << 0 << 8 << 63 << QString(8, 'p') << A;
        QTest::newRow("63 of 8..63") << 0 << 8 << 63 << QString(63, 'p') << A;
        QTest::newRow("64 of 8..63") << 0 << 8 << 63 << QString(64, 'p') << N;
        QTest::newRow("minimum only") << 0 << 8 << -1 << QString(500, 'p') << A;
        QTest::newRow("empty below minimum") << 0 << 1 << 10 << "" << I;
        // Zero is a real limit, unlike -1: it leaves the empty text as the one that fits.
        QTest::newRow("maximum 0, empty") << 0 << -1 << 0 << "" << A;
        QTest::newRow("maximum 0, one") << 0 << -1 << 0 << "a" << N;
        // A letter beyond 16 bits is two code units in characters, four bytes in UTF-8.
        const QString beyond16Bits = QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("characters: surrogate pair of 1") << 0 << -1 << 1 << beyond16Bits << N;
        QTest::newRow("utf-8: surrogate pair of 4") << 2 << -1 << 4 << beyond16Bits << A;
    }

    void stringLength()
    {
        QFETCH(int, mode);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);

        Vtl15CevStringLengthValidator validator;
        // The defaults are checked on a fresh validator before the setters replace them.
        QCOMPARE(validator.mode(), 0);
        QCOMPARE(validator.minimum(), -1);
        QCOMPARE(validator.maximum(), -1);
        validator.setMode(mode);
        validator.setMinimum(minimum);
        validator.setMaximum(maximum);
        QCOMPARE(validated(validator, text), state);
    }

    void stringLengthWithUnknownModeRefusesEverything()
    {
        Vtl15CevStringLengthValidator validator;
        validator.setMode(3);
        // The setter keeps an unknown mode as it is; the warning and the refusal come only when a
        // text is validated.
        QCOMPARE(validator.mode(), 3);
        QTest::ignoreMessage(QtWarningMsg, "Invalid mode: 3");
        QCOMPARE(validated(validator, ""), QValidator::Invalid);
        // Registered again because every validation logs its own warning.
        QTest::ignoreMessage(QtWarningMsg, "Invalid mode: 3");
        QCOMPARE(validated(validator, "abc"), QValidator::Invalid);
        validator.setMode(-1);
        QTest::ignoreMessage(QtWarningMsg, "Invalid mode: -1");
        QCOMPARE(validated(validator, "a"), QValidator::Invalid);
    }
};

VTL_TEST_MAIN_CORE(TstValidators)
#include "tst_validators.moc"
