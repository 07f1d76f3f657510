// ctest-links: vtl_models_capabilities
// The text form of hardware addresses on the Wi-Fi settings pages, and the installed lookup of
// the present analyzer's transfer capabilities.

#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocket.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstVtl15CegMacAddressFormatter : public QObject
{
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void normalize_data();
    void normalize();
    void presentTransferCapabilities();
};

// The length decides: six bytes give upper-case pairs joined by dashes, and each other length
// tried here, shorter, longer or empty, gives a null string rather than a partial address.
void TstVtl15CegMacAddressFormatter::toText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("six bytes") << QByteArray::fromHex("001122aabbff")
                               << QStringLiteral("00-11-22-AA-BB-FF");
    QTest::newRow("five") << QByteArray::fromHex("001122aabb") << QString();
    QTest::newRow("seven") << QByteArray::fromHex("001122aabbff00") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one") << QByteArray::fromHex("aa") << QString();
    // 0xff is negative where char is signed; each byte must still come out as two digits.
    QTest::newRow("largest bytes")
        << QByteArray::fromHex("ffffffffffff") << QStringLiteral("FF-FF-FF-FF-FF-FF");
}

void TstVtl15CegMacAddressFormatter::toText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString formatted = Vtl15CegMacAddressFormatter::toText(bytes);
    QCOMPARE(formatted, text);
    // QCOMPARE takes a null and an empty QString as equal, so nullness is compared on its own.
    QCOMPARE(formatted.isNull(), text.isNull());
}

// Outer whitespace goes, each colon or dot becomes a dash and letters turn upper case. No dashes
// are put in and the length is not checked: a bare run of digits stays bare and 00-11 stays short.
void TstVtl15CegMacAddressFormatter::normalize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("separators") << "aa:bb.cc-dd:ee:ff "
                                << "AA-BB-CC-DD-EE-FF";
    QTest::newRow("no separators") << "aabbccddeeff"
                                   << "AABBCCDDEEFF";
    QTest::newRow("outer blanks") << "  00-11 "
                                  << "00-11";
    QTest::newRow("each separator replaced, tab and newline stripped") << "\taa::bb\n"
                                                                       << "AA--BB";
}

void TstVtl15CegMacAddressFormatter::normalize()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(Vtl15CegMacAddressFormatter::normalize(text), normalized);
}

// Without a source there are no capabilities; an installed source is asked on every call (the
// present unit changes), and removing it gives null again.
void TstVtl15CegMacAddressFormatter::presentTransferCapabilities()
{
    // This relies on no earlier test in the same process leaving a source installed, as the source
    // outlives single calls.
    QVERIFY(!Vtl15CegMacAddressFormatter::presentTransferCapabilities());
    const Vtl15CmtcR35CapabilitiesTcpSocket socket;
    const Vtl15ImtcCapabilities* present = nullptr;
    // The source captures present by reference, so the assignment below is seen without installing
    // it again, and the source must be removed before present goes out of scope.
    Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource([&present] { return present; });
    // An installed source may itself answer null, and that null is passed on.
    QVERIFY(!Vtl15CegMacAddressFormatter::presentTransferCapabilities());
    present = &socket;
    QCOMPARE(Vtl15CegMacAddressFormatter::presentTransferCapabilities(), present);
    Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource({});
    QVERIFY(!Vtl15CegMacAddressFormatter::presentTransferCapabilities());
}

VTL_TEST_MAIN_CORE(TstVtl15CegMacAddressFormatter)
#include "tst_vtl15cegmacaddressformatter.moc"
