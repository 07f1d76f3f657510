// The analyzer key of identification records: the program's own key, overridden by a setting of
// 32 hexadecimal digits or by the program, with warnings that name the setting and never show the
// key.

#include "Vtl15AnalyzerKey.h"
#include "Vtl15CecCryptoController.h"

#include "VtlTest.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

// The controller keeps the override in static state that the tests of this class share, while the
// settings are read from a temporary file. Rows that expect a refusal or a fallback say so in
// their key column: an empty array for refused text, the program's own key for a setting that
// cannot be used.
class TstVtl15AnalyzerKey : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void keyFromText_data();
    void keyFromText();
    void keyFromSettings_data();
    void keyFromSettings();
    void programKeyTakesPrecedence();
};

// Serves both as sample input and as the expected value of defaultAnalyzerKey(), so it has to
// change together with the program's own key.
static const char kKeyText[] = "00112233445566778899aabbccddeeff";

// Qt Test runs this after each test function and each data row, also after a failed one, so an
// override set by one test cannot decide the key seen by the next.
void TstVtl15AnalyzerKey::cleanup()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstVtl15AnalyzerKey::keyFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");

    const QByteArray key = QByteArray::fromHex(kKeyText);
    QTest::newRow("lower case") << QString::fromLatin1(kKeyText) << key;
    QTest::newRow("upper case") << QString::fromLatin1(kKeyText).toUpper() << key;
    QTest::newRow("blanks around") << QStringLiteral("  %1\n").arg(QLatin1String(kKeyText)) << key;
    // An empty key stands for refused text. QByteArray::fromHex() would not refuse by itself,
    // since it skips characters that are not hexadecimal digits, so the parser has to check length
    // and digits on its own.
    QTest::newRow("31 digits") << QString::fromLatin1(kKeyText).left(31) << QByteArray();
    QTest::newRow("33 digits") << QString::fromLatin1(kKeyText) + QLatin1Char('0') << QByteArray();
    // Replacing one character keeps the length at 32, so only a check of the digits can refuse
    // this text.
    QTest::newRow("not hex") << QString::fromLatin1(kKeyText).replace(5, 1, QLatin1Char('g'))
                             << QByteArray();
    // Still 32 characters, "00112 33...": blanks are dropped at the ends only, not between digits.
    QTest::newRow("inner blank") << QString::fromLatin1(kKeyText).replace(5, 1, QLatin1Char(' '))
                                 << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TstVtl15AnalyzerKey::keyFromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, key);
    QCOMPARE(Vtl15::analyzerKeyFromText(text), key);
}

void TstVtl15AnalyzerKey::keyFromSettings_data()
{
    // A QVariant column lets an invalid variant stand for a setting that was never written.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("warning");

    QTest::newRow("valid") << QVariant(QString::fromLatin1(kKeyText))
                           << QByteArray::fromHex(kKeyText) << QString();
    // Differs from the program's own key, so this row passes only if the setting is really read;
    // the row before it would also pass on the fallback.
    QTest::newRow("other key") << QVariant(QStringLiteral("0f0e0d0c0b0a09080706050403020100"))
                               << QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100")
                               << QString();
    // A fresh installation has no setting: the program's own key opens the simulator's cards.
    QTest::newRow("missing") << QVariant() << QByteArray::fromHex(kKeyText) << QString();
    // Blank text counts as no setting and falls back silently, unlike malformed text, which falls
    // back with a warning.
    QTest::newRow("blank") << QVariant(QStringLiteral("  ")) << QByteArray::fromHex(kKeyText)
                           << QString();
    QTest::newRow("malformed") << QVariant(QStringLiteral("0011deadbeef"))
                               << QByteArray::fromHex(kKeyText)
                               << QStringLiteral("is not 32 hexadecimal digits");
}

void TstVtl15AnalyzerKey::keyFromSettings()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, key);
    QFETCH(QString, warning);

    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file when it is destroyed, and the folder has to exist until then.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    if (value.isValid())
        settings.setValue(QLatin1String(Vtl15::kAnalyzerKeySetting), value);

    // The expectation has to be registered before the call that warns. Qt Test fails the row if
    // the message never comes, so it is registered only for rows that have a warning.
    if (!warning.isEmpty()) {
        // The warning names the setting and shows nothing of its value.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^analyzer identification key %1.*setting: "
                                              "\"Security/IdentificationKey\"$")
                                   .arg(QRegularExpression::escape(warning))));
    }
    QCOMPARE(Vtl15::analyzerKeyFromSettings(settings), key);
    QCOMPARE(Vtl15::defaultAnalyzerKey(), QByteArray::fromHex(kKeyText));
}

void TstVtl15AnalyzerKey::programKeyTakesPrecedence()
{
    const QByteArray key = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
    // A key of 15 bytes is refused and leaves no override behind.
    QVERIFY(!Vtl15CecCryptoController::setAnalyzerKeyOverride(key.left(15)));
    QVERIFY(Vtl15CecCryptoController::analyzerKeyOverride().isEmpty());

    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(key));
    // This key is not the program's own, so the match can only come from the override.
    QCOMPARE(Vtl15::storedAnalyzerKey(), key);

    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    QVERIFY(Vtl15CecCryptoController::analyzerKeyOverride().isEmpty());
}

VTL_TEST_MAIN_CORE(TstVtl15AnalyzerKey)
#include "tst_vtl15analyzerkey.moc"
