// The analyzer validators of the models: serial numbers, PINs, firmware texts and variant names.

#include "VtlTest.h"

#include "DvxR91AnalyzerSpecificSettings.h"
#include "DvxR91psAnalyzerSpecificSettings.h"
#include "JmvR91AnalyzerSpecificSettings.h"
#include "Vtl15CcgHQZR57AnalyzerValidator.h"
#include "Vtl15CcgR18AnalyzerValidator.h"
#include "Vtl15CcgR18pAnalyzerValidator.h"
#include "Vtl15CcgR26AnalyzerValidator.h"
#include "Vtl15CcgR26kAnalyzerValidator.h"
#include "Vtl15CcgR26kxAnalyzerValidator.h"
#include "Vtl15CcgR35AnalyzerValidator.h"
#include "Vtl15CcgR35bAnalyzerValidator.h"
#include "Vtl15CcgR35mAnalyzerValidator.h"
#include "Vtl15CcgR43AnalyzerValidator.h"
#include "Vtl15CcgR57AnalyzerValidator.h"
#include "Vtl15CcgR64AnalyzerValidator.h"
#include "Vtl15CcgR69AnalyzerValidator.h"
#include "Vtl15CcgR69pAnalyzerValidator.h"
#include "Vtl15CcgR82AnalyzerValidator.h"

#include <memory>

using namespace Vtl15;

class TstAnalyzerValidators : public QObject
{
    Q_OBJECT

private slots:
    void firmwareTexts_data();
    void firmwareTexts();
    void pins();
    void serialNumbers();
    void modelForms_data();
    void modelForms();
    void modelNames();
};

void TstAnalyzerValidators::firmwareTexts_data()
{
    QTest::addColumn<bool>("r26Family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("minor");
    QTest::newRow("R35 1.05") << false << "1.05" << true << 5;
    QTest::newRow("R35 1.34") << false << "1.34" << true << 34;
    // Any one character stands between the digits: a comma or a dash as well as a point.
    QTest::newRow("R35 1,17") << false << "1,17" << true << 17;
    QTest::newRow("R35 1-23") << false << "1-23" << true << 23;
    QTest::newRow("R35 1.5") << false << "1.5" << false << 0;
    QTest::newRow("R35 1..05") << false << "1..05" << false << 0;
    QTest::newRow("R35 FW1.05") << false << "FW1.05" << false << 0;
    QTest::newRow("R35 10.05") << false << "10.05" << false << 0;
    QTest::newRow("R35 trailing blank") << false << "1.05 " << false << 0;
    QTest::newRow("R26 FW1.05") << true << "FW1.05" << true << 5;
    QTest::newRow("R26 FW1x05") << true << "FW1x05" << true << 5;
    QTest::newRow("R26 1.05") << true << "1.05" << false << 0;
}

void TstAnalyzerValidators::firmwareTexts()
{
    QFETCH(bool, r26Family);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, minor);
    const Vtl15CcgR35AnalyzerValidator r35;
    const Vtl15CcgR26kAnalyzerValidator r26k;
    const Vtl15IcgAnalyzerValidator& validator =
        r26Family ? static_cast<const Vtl15IcgAnalyzerValidator&>(r26k) : r35;
    Vtl15CmgVersion version(9, 9, 9);
    if (!accepted)
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QStringLiteral("Not a valid firmware version string: \"%1\"").arg(text)));
    QCOMPARE(validator.firmwareVersion(text, version), accepted);
    QCOMPARE(version, accepted ? Vtl15CmgVersion(1, quint32(minor), 0) : Vtl15CmgVersion(9, 9, 9));
}

void TstAnalyzerValidators::pins()
{
    const Vtl15CcgR35AnalyzerValidator r35;
    const Vtl15CcgR57AnalyzerValidator r57;
    const Vtl15CcgR18AnalyzerValidator r18;
    QCOMPARE(r35.pinValue(5), QVariant(QStringLiteral("005")));
    QCOMPARE(r57.pinValue(5), QVariant(QStringLiteral("5")));
    QCOMPARE(r35.pinValue(QStringLiteral("12")), QVariant(QStringLiteral("12")));
    QTest::ignoreMessage(QtWarningMsg, "Not a valid type: double");
    QVERIFY(!r35.pinValue(1.5).isValid());
    Vtl15CmgVersion untouched(9, 9, 9);
    {
        // The R18 reports neither a wrong type nor a wrong firmware text.
        static int messages = 0;
        messages = 0;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
        const bool pinRead = r18.pinValue(1.5).isValid();
        const bool firmwareRead = r18.firmwareVersion(QStringLiteral("1.5"), untouched);
        qInstallMessageHandler(previous);
        QVERIFY(!pinRead);
        QVERIFY(!firmwareRead);
        QCOMPARE(messages, 0);
    }
    QCOMPARE(untouched, Vtl15CmgVersion(9, 9, 9));
    QVERIFY(r18.firmwareVersion(QStringLiteral("1.19"), untouched));
    QCOMPARE(untouched, Vtl15CmgVersion(1, 19, 0));
    QVERIFY(r35.isPinValid(QStringLiteral("042")));
    QVERIFY(!r35.isPinValid(QStringLiteral("42")));
    QVERIFY(!r35.isPinValid(QStringLiteral("04a")));
    QVERIFY(r57.isPinValid(QString()));
    QCOMPARE(r35.pinPattern(), QStringLiteral("[0-9][0-9][0-9]"));
    QCOMPARE(r57.pinPattern(), QString());
}

void TstAnalyzerValidators::serialNumbers()
{
    const Vtl15CcgR35AnalyzerValidator r35;
    const QString first = r35.serialNumberPattern().left(2);
    QVERIFY(r35.isSerialNumberValid(first + QStringLiteral("1234")));
    QVERIFY(!r35.isSerialNumberValid(first + QStringLiteral("123")));
    QVERIFY(!r35.isSerialNumberValid(first + QStringLiteral("12345")));
    QVERIFY(!r35.isSerialNumberValid(first.toLower() + QStringLiteral("1234")));
    // Digits of other scripts are no serial-number or PIN digits.
    const QString arabicIndic = QStringLiteral("\u0661\u0662\u0663\u0664");
    QVERIFY(!r35.isSerialNumberValid(first + arabicIndic));
    QVERIFY(!r35.isPinValid(arabicIndic.left(3)));
    QCOMPARE(r35.serialNumberText(4216), QStringLiteral("004216"));
    QCOMPARE(r35.serialNumberPatternsText().count(QStringLiteral(", <br>")), 1);

    // The R35b and R35m have prefixes of their own, which neither the R35 nor the other takes.
    const Vtl15CcgR35bAnalyzerValidator r35b;
    const Vtl15CcgR35mAnalyzerValidator r35m;
    const QString bSerial = r35b.serialNumberPattern().left(2) + QStringLiteral("0042");
    const QString mSerial = r35m.serialNumberPattern().left(2) + QStringLiteral("0042");
    QVERIFY(r35b.isSerialNumberValid(bSerial) && r35m.isSerialNumberValid(mSerial));
    QVERIFY(!r35.isSerialNumberValid(bSerial) && !r35.isSerialNumberValid(mSerial));
    QVERIFY(!r35b.isSerialNumberValid(mSerial) && !r35m.isSerialNumberValid(bSerial));

    // JMV-R91 and DVX-R91-PS share prefixes with the DVX-R91; R57's third is HQZ-R57's only one.
    const Vtl::JmvR91AnalyzerSpecificSettings jmv;
    const Vtl::DvxR91psAnalyzerSpecificSettings dvxPs;
    QCOMPARE(jmv.rules().matchedPrefixes.size(), 1);
    QCOMPARE(dvxPs.rules().matchedPrefixes.size(), 2);
    QVERIFY(Vtl::DvxR91AnalyzerSpecificSettings().rules().matchedPrefixes.contains(
        jmv.rules().matchedPrefixes.first()));
}

namespace {

std::unique_ptr<Vtl15IcgAnalyzerValidator> validatorOf(const QString& model)
{
    if (model == QLatin1String("R18"))
        return std::make_unique<Vtl15CcgR18AnalyzerValidator>();
    if (model == QLatin1String("R18p"))
        return std::make_unique<Vtl15CcgR18pAnalyzerValidator>();
    if (model == QLatin1String("R26"))
        return std::make_unique<Vtl15CcgR26AnalyzerValidator>();
    if (model == QLatin1String("R26k"))
        return std::make_unique<Vtl15CcgR26kAnalyzerValidator>();
    if (model == QLatin1String("R26kx"))
        return std::make_unique<Vtl15CcgR26kxAnalyzerValidator>();
    if (model == QLatin1String("R35"))
        return std::make_unique<Vtl15CcgR35AnalyzerValidator>();
    if (model == QLatin1String("R35b"))
        return std::make_unique<Vtl15CcgR35bAnalyzerValidator>();
    if (model == QLatin1String("R35m"))
        return std::make_unique<Vtl15CcgR35mAnalyzerValidator>();
    if (model == QLatin1String("R57"))
        return std::make_unique<Vtl15CcgR57AnalyzerValidator>();
    if (model == QLatin1String("DVX-R91"))
        return std::make_unique<Vtl::DvxR91AnalyzerSpecificSettings>();
    if (model == QLatin1String("JMV-R91"))
        return std::make_unique<Vtl::JmvR91AnalyzerSpecificSettings>();
    if (model == QLatin1String("DVX-R91-PS"))
        return std::make_unique<Vtl::DvxR91psAnalyzerSpecificSettings>();
    if (model == QLatin1String("R43"))
        return std::make_unique<Vtl15CcgR43AnalyzerValidator>();
    if (model == QLatin1String("R64"))
        return std::make_unique<Vtl15CcgR64AnalyzerValidator>();
    if (model == QLatin1String("R69"))
        return std::make_unique<Vtl15CcgR69AnalyzerValidator>();
    if (model == QLatin1String("R69p"))
        return std::make_unique<Vtl15CcgR69pAnalyzerValidator>();
    if (model == QLatin1String("R82"))
        return std::make_unique<Vtl15CcgR82AnalyzerValidator>();
    return std::make_unique<Vtl15CcgHQZR57AnalyzerValidator>();
}

} // namespace

// The forms a user may give for an analyzer of each model: the R69p takes only the R69's first
// serial-number form, the single-form models list theirs without a line break, and the HQZ-R57
// has no PIN.
void TstAnalyzerValidators::modelForms_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("forms");
    QTest::addColumn<bool>("pinFree");
    QTest::newRow("R18") << QStringLiteral("R18") << 2 << false;
    QTest::newRow("R18p") << QStringLiteral("R18p") << 1 << false;
    QTest::newRow("R26") << QStringLiteral("R26") << 1 << false;
    QTest::newRow("R26k") << QStringLiteral("R26k") << 1 << false;
    QTest::newRow("R26kx") << QStringLiteral("R26kx") << 1 << false;
    QTest::newRow("R35") << QStringLiteral("R35") << 2 << false;
    QTest::newRow("R35b") << QStringLiteral("R35b") << 1 << false;
    QTest::newRow("R35m") << QStringLiteral("R35m") << 1 << false;
    QTest::newRow("R57") << QStringLiteral("R57") << 3 << true;
    QTest::newRow("DVX-R91") << QStringLiteral("DVX-R91") << 3 << true;
    QTest::newRow("JMV-R91") << QStringLiteral("JMV-R91") << 1 << true;
    QTest::newRow("DVX-R91-PS") << QStringLiteral("DVX-R91-PS") << 2 << true;
    QTest::newRow("R43") << QStringLiteral("R43") << 2 << false;
    QTest::newRow("R64") << QStringLiteral("R64") << 2 << false;
    QTest::newRow("R69") << QStringLiteral("R69") << 2 << false;
    QTest::newRow("R69p") << QStringLiteral("R69p") << 1 << false;
    QTest::newRow("R82") << QStringLiteral("R82") << 1 << false;
    QTest::newRow("HQZ-R57") << QStringLiteral("HQZ-R57") << 1 << true;
}

void TstAnalyzerValidators::modelForms()
{
    QFETCH(QString, model);
    QFETCH(int, forms);
    QFETCH(bool, pinFree);
    const std::unique_ptr<Vtl15IcgAnalyzerValidator> validator = validatorOf(model);
    const QStringList masks = validator->serialNumberPatternsText().split(QStringLiteral(", <br>"));
    QCOMPARE(masks.size(), forms);
    QCOMPARE(masks.first(), validator->serialNumberPattern());
    for (const QString& mask : masks) {
        const QString prefix = mask.left(2);
        QVERIFY(validator->isSerialNumberValid(prefix + QStringLiteral("0042")));
        QVERIFY(!validator->isSerialNumberValid(prefix + QStringLiteral("00421")));
    }
    if (model == QLatin1String("R69p")) {
        const Vtl15CcgR69AnalyzerValidator r69;
        const QStringList r69Masks = r69.serialNumberPatternsText().split(QStringLiteral(", <br>"));
        QCOMPARE(masks.first(), r69Masks.first());
        QVERIFY(!validator->isSerialNumberValid(r69Masks.last().left(2) + QStringLiteral("0042")));
        QVERIFY(r69.isSerialNumberValid(r69Masks.last().left(2) + QStringLiteral("0042")));
    }
    // The R18p takes the R18's first form only; the JMV-R91 the DVX-R91's third only; the
    // DVX-R91-PS the DVX-R91's first and one of its own.
    const auto sharesOnly = [&](const Vtl15IcgAnalyzerValidator& wider, const QList<int>& shared) {
        const QStringList all = wider.serialNumberPatternsText().split(QStringLiteral(", <br>"));
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(validator->isSerialNumberValid(all.at(i).left(2) + QStringLiteral("0042")),
                     shared.contains(i));
    };
    if (model == QLatin1String("R18p"))
        sharesOnly(Vtl15CcgR18AnalyzerValidator(), {0});
    if (model == QLatin1String("JMV-R91"))
        sharesOnly(Vtl::DvxR91AnalyzerSpecificSettings(), {2});
    if (model == QLatin1String("DVX-R91-PS"))
        sharesOnly(Vtl::DvxR91AnalyzerSpecificSettings(), {0});
    QCOMPARE(validator->isPinValid(QString()), pinFree);
    QCOMPARE(validator->isPinValid(QStringLiteral("abc")), pinFree);
    QVERIFY(validator->isPinValid(QStringLiteral("012")));
    QCOMPARE(validator->pinValue(7),
             QVariant(pinFree ? QStringLiteral("7") : QStringLiteral("007")));
    QCOMPARE(validator->pinPattern().isEmpty(), pinFree);
}

void TstAnalyzerValidators::modelNames()
{
    QCOMPARE(Vtl15CcgR26kAnalyzerValidator().modelName(QStringLiteral("OQT-R26")),
             QStringLiteral("OQT-R26K"));
    QCOMPARE(Vtl15CcgR26kxAnalyzerValidator().modelName(QStringLiteral("OQT-R26")),
             QStringLiteral("OQT-R26Kx"));
    const Vtl::DvxR91psAnalyzerSpecificSettings dvxPs;
    QCOMPARE(dvxPs.modelName(QStringLiteral("DVX-R91")), QStringLiteral("DVX-R91-PS"));
    QCOMPARE(dvxPs.modelName(QStringLiteral("DVX-R91-PS")), QStringLiteral("DVX-R91-PS"));
    QCOMPARE(Vtl15CcgR35AnalyzerValidator().modelName(QStringLiteral("OQT-R35")),
             QStringLiteral("OQT-R35"));
    QCOMPARE(Vtl15CcgR35bAnalyzerValidator().modelName(QStringLiteral("OQT-R35")),
             QStringLiteral("OQT-R35B"));
    QCOMPARE(Vtl15CcgR35mAnalyzerValidator().modelName(QStringLiteral("OQT-R35")),
             QStringLiteral("OQT-R35M"));
}

QTEST_GUILESS_MAIN(TstAnalyzerValidators)
#include "tst_analyzervalidators.moc"
