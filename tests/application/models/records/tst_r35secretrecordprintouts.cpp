// Records that hold PINs, PUKs, keys and passwords print themselves for the log without them:
// every such value is shown as "****".

#include "Vtl15CmsR35ApnPassword.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CmsR35SimCardPinChange.h"
#include "Vtl15CmsR35UnlockSimCard.h"
#include "Vtl15CmsR64WiFiConfiguration.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// The QDebug is a temporary that is destroyed at the end of its statement, so its whole output has
// reached text before the return.
template <typename Record>
QString printed(const Record& record)
{
    QString text;
    QDebug(&text) << record;
    return text;
}

} // namespace

class TstR35SecretRecordPrintouts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills the table and the other
    // runs once per row.
    void secretsAreMasked_data();
    void secretsAreMasked();
};

void TstR35SecretRecordPrintouts::secretsAreMasked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");
    const QString secret = QStringLiteral("s3cr3t");

    Vtl15CmsR35ApnPassword password;
    password.setPassword(secret);
    QTest::newRow("APN password") << printed(password) << QStringList{"password:"};

    Vtl15CmsR35SimCardPinChange change;
    change.setOldPin(secret);
    // The new PIN is "s3cr3t9", which still contains the searched word, so a leak of either PIN is
    // found.
    change.setNewPin(secret + "9");
    QTest::newRow("PIN change") << printed(change) << QStringList{"pin old:", "pin new:"};

    Vtl15CmsR35UnlockSimCard unlock;
    Vtl15CmsR35SimCardPuk puk;
    puk.setPuk(secret);
    Vtl15CmsR35SimCardPin pin;
    pin.setPin(secret);
    unlock.setPuk(puk);
    unlock.setPin(pin);
    QTest::newRow("unlock") << printed(unlock) << QStringList{"puk:", "pin:"};

    Vtl15CmsR64WiFiConfiguration wifi;
    // This label has no colon at its end, so it is searched as it stands: masking the key must not
    // hide the SSID.
    wifi.setSsid(QStringLiteral("visible"));
    wifi.setKey(secret);
    QTest::newRow("Wi-Fi key") << printed(wifi) << QStringList{"key:", "ssid:visible"};

    Vtl15CmsR35IdentificationFile file;
    // This secret is a number and cannot hold the word used elsewhere, which is why the check also
    // searches for "777".
    file.setCode(Vtl15CmsR35Pin(777));
    QTest::newRow("identification file code") << printed(file) << QStringList{"code:****"};
}

void TstR35SecretRecordPrintouts::secretsAreMasked()
{
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    QVERIFY2(!text.contains(QStringLiteral("s3cr3t")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("777")), qPrintable(text));
    for (const QString& label : labels) {
        QVERIFY2(text.contains(label), qPrintable(text));
        // A bare label such as "puk:" must be followed directly by the mask, as in "puk:****".
        if (label.endsWith(':'))
            QVERIFY2(text.contains(label + QStringLiteral("****")), qPrintable(text));
    }
}

VTL_TEST_MAIN_CORE(TstR35SecretRecordPrintouts)
#include "tst_r35secretrecordprintouts.moc"
