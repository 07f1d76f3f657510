// Byte counts in powers of 1024: exponents at the unit boundaries (exact just below a power of
// two), numbers in an English and a decimal-comma locale, units and the refused exponents.

#include "Vtl15CegByteSizeFormatter.h"

#include "VtlTest.h"

#include <QtCore/QLocale>

using namespace Vtl15;

class TestByteSizeFormatter : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after each row, also when a comparison has ended the test early, so the
    // process-wide default locale does not leak into the next row.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void sizes_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("unit");
        // QTest stores a streamed string literal as a QString, which is why plain literals fit the
        // QString columns.
        QTest::newRow("0") << quint64(0) << 0 << "0.00"
                           << "0,00"
                           << "B";
        // Bytes below 1024 keep exponent 0 but still get two decimals and the group separator of
        // the locale.
        QTest::newRow("1023") << quint64(1023) << 0 << "1,023.00"
                              << "1.023,00"
                              << "B";
        QTest::newRow("1024") << quint64(1024) << 10 << "1.00"
                              << "1,00"
                              << "KB";
        QTest::newRow("1536") << quint64(1536) << 10 << "1.50"
                              << "1,50"
                              << "KB";
        QTest::newRow("10 MiB") << (quint64(10) << 20) << 20 << "10.00"
                                << "10,00"
                                << "MB";
        // The logarithm in double precision: log2(2^50 - 1) = 50 - 1.3e-15 is nearest to 50.
        QTest::newRow("just below 1 PiB") << (quint64(1) << 50) - 1 << 50 << "1.00"
                                          << "1,00"
                                          << "PB";
        // Here the logarithm, about 40 - 1.3e-12, is still distinct from 40 in double precision,
        // so the exponent stays 30. The number, 1024 less a tiny fraction, then rounds to 1,024.00
        // in GB instead of moving on to 1.00 TB.
        QTest::newRow("just below 1 TiB") << (quint64(1) << 40) - 1 << 30 << "1,024.00"
                                          << "1.024,00"
                                          << "GB";
        // 2^64 - 1 divided by 2^60 rounds to 16.00, so 60 is the highest exponent a 64-bit count
        // can reach.
        QTest::newRow("largest") << ~quint64(0) << 60 << "16.00"
                                 << "16,00"
                                 << "EB";
    }

    void sizes()
    {
        QFETCH(quint64, bytes);
        QFETCH(int, exponent);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, unit);
        QCOMPARE(Vtl15CegByteSizeFormatter::exponent(bytes), exponent);
        // number takes no locale argument and follows the default one, so the default must be
        // switched before each call.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Vtl15CegByteSizeFormatter::number(bytes, 2), english);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Vtl15CegByteSizeFormatter::number(bytes, 2), german);
        QCOMPARE(Vtl15CegByteSizeFormatter::unit(bytes), unit);
    }

    void refusedExponents_data()
    {
        QTest::addColumn<int>("exponent");
        // Each row breaks a different condition: -10 is a multiple of ten but negative, 5 lies in
        // the range but between two units, 70 is above the largest exponent.
        QTest::newRow("-10") << -10;
        QTest::newRow("5") << 5;
        QTest::newRow("70") << 70;
    }

    void refusedExponents()
    {
        QFETCH(int, exponent);
        // The expectation must be set before the call that warns. The refused exponent is part of
        // the text, so a warning naming another value would not match.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("Invalid 'exponent' value: %1").arg(exponent)));
        QCOMPARE(Vtl15CegByteSizeFormatter::unitOfExponent(exponent), QString());
    }
};

VTL_TEST_MAIN_CORE(TestByteSizeFormatter)
#include "tst_vtl15cegbytesizeformatter.moc"
