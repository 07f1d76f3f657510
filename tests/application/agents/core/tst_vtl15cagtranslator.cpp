#include "GettextSetup.h"
#include "Vtl15CagTranslator.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "VtlTest.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

struct Key
{
    QString context;
    QString source;
    QString comment;
};

// Every translatable text of the code, as lupdate collects it from the sources.
QList<Key> codeKeys(const QString& sources, QString* error)
{
    QTemporaryDir dir;
    const QString ts = dir.path() + QStringLiteral("/all.ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral("lupdate"),
                  {QStringLiteral("-silent"), sources, QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    QFile file(ts);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QList<Key> keys;
    QString context;
    Key key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            key = Key{context, QString(), QString()};
        } else if (xml.name() == QLatin1String("source")) {
            key.source = xml.readElementText();
            keys << key;
        } else if (xml.name() == QLatin1String("comment")) {
            keys.last().comment = xml.readElementText();
        }
    }
    return keys;
}

} // namespace

class TstVtl15CagTranslator : public QObject
{
    Q_OBJECT

private slots:
    void languageTable_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QByteArray>("gettextCode");
        QTest::newRow("0") << 0 << "Vantrel_en_US" << true << QByteArray("en_US");
        QTest::newRow("3 as 1") << 3 << "Vantrel_en_GB" << true << QByteArray("en_GB");
        QTest::newRow("4 Greek") << 4 << "Vantrel_en_GB" << false << QByteArray("el_GR");
        QTest::newRow("9") << 9 << "Vantrel_ru_RU" << true << QByteArray("ru_RU");
        QTest::newRow("15") << 15 << "Vantrel_zh_MO" << true << QByteArray("zh_MO");
        QTest::newRow("16") << 16 << "Vantrel_en_GB" << false << QByteArray("hu_HU");
        QTest::newRow("17") << 17 << "Vantrel_en_GB" << false << QByteArray("undefined_undefined");
    }
    void languageTable()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogue);
        QFETCH(bool, supported);
        QFETCH(QByteArray, gettextCode);
        QCOMPARE(Vtl15CagTranslator::catalogueName(language), catalogue);
        QCOMPARE(Vtl15CagTranslator::isSupported(language), supported);
        QCOMPARE(gettextLocaleCode(language), gettextCode);
        QVERIFY(QFile::exists(QStringLiteral(":/translations/") + catalogue + ".qm"));
    }

    void switchingLanguage()
    {
        Vtl15CagTranslator& translator = *Vtl15CagTranslator::instance();
        QSignalSpy changed(&translator, &Vtl15CagTranslator::signalTranslationChanged);
        QVERIFY(translator.setLanguage(15));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(translator.country(), QLocale::Macau);
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(translationsPath(), (QCoreApplication::applicationDirPath() + "/tr").toUtf8());
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("zh_MO.utf8"));

        // A language without a catalogue of its own: British English, locale and country kept.
        QTest::ignoreMessage(QtWarningMsg, " Language not supported ");
        QVERIFY(translator.setLanguage(4));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(translator.country(), QLocale::Macau);
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("el_GR.utf8"));
        QVERIFY(translator.setLanguage(1));
        QCOMPARE(translator.country(), QLocale::UnitedKingdom);
    }

    void englishTextsInsteadOfKeys()
    {
        QVERIFY(Vtl15CagTranslator::instance()->setLanguage(1));
        const quint64 ns = ((26ull * 60 + 3) * 60 + 4) * 1000000000ull + 5000000ull;
        const QString span =
            Vtl15CmtDateTimeSpan(ns).toString(Vtl15CmtDateTimeSpan::SpanFormat_Default);
        QVERIFY2(!span.contains(QStringLiteral("short_minute")), qPrintable(span));
        QVERIFY2(span.contains(QStringLiteral("3m ")), qPrintable(span));
        QCOMPARE(QCoreApplication::translate("QObject", "%1TRANSLATE_micro_s "),
                 QStringLiteral("%1µs "));
    }

    // Every text the code translates has an English text in the built catalogues.
    void englishCataloguesCoverEveryKey_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("en_GB") << "Vantrel_en_GB";
        QTest::newRow("en_US") << "Vantrel_en_US";
    }
    void englishCataloguesCoverEveryKey()
    {
        QFETCH(QString, catalogue);
        const QString sources = QFINDTESTDATA("../../../../sources/application");
        QVERIFY(!sources.isEmpty());
        QString error;
        QList<Key> keys = codeKeys(QFileInfo(sources).absolutePath(), &error);
        QVERIFY2(!keys.isEmpty(), qPrintable(error));
        QTranslator translator;
        QVERIFY(translator.load(catalogue, QStringLiteral(":/translations/")));
        QStringList missing;
        for (const Key& key : keys) {
            const QString text = translator.translate(
                key.context.toUtf8().constData(), key.source.toUtf8().constData(),
                key.comment.isEmpty() ? nullptr : key.comment.toUtf8().constData());
            if (text.isEmpty())
                missing << key.context + QStringLiteral(": ") + key.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
        // Keys read as their English text, not as themselves.
        QCOMPARE(translator.translate("QObject", "short_minute"), QStringLiteral("m "));
        QCOMPARE(translator.translate("QObject", "short_micro"), QStringLiteral("µ"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagTranslator)
#include "tst_vtl15cagtranslator.moc"
