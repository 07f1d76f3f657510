// The name of the norm a recording's "normConfig" entry holds, in both forms the analyzers
// store it, and nothing for an entry that holds no norm or that asks to be unpacked past the
// bound of a norm (its length field claiming gigabytes, or a stream longer than it declares).

#include "LinuxMeterModelNames.h"
#include "Vtl15CeimEN50160Configuration.h"

#include <QtCore/QDataStream>
#include <QtCore/QtEndian>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

const QByteArray kDocument = QByteArrayLiteral("<norm><name>EN 50160 LV</name></norm>");

// The R35 family's form: a big-endian stream of the file name and the document, compressed.
QByteArray streamed(const QString& name, const QByteArray& document)
{
    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << name << document;
    return qCompress(plain);
}

// entry with its declared length replaced.
QByteArray declaring(QByteArray entry, quint32 length)
{
    qToBigEndian(length, entry.data());
    return entry;
}

} // namespace

class TstVtl15CeimEN50160Configuration : public QObject
{
    Q_OBJECT

private slots:
    void storedNormName_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::newRow("streamed") << streamed(QStringLiteral("en50160_lv_pl.xml"), kDocument)
                                  << "OQT-R35"
                                  << "en50160_lv_pl.xml";
        QTest::newRow("behind a header")
            << qCompress(QByteArray("en50160_mv_pl:3\0", 16) + kDocument) << modelNameOqtR57()
            << "en50160_mv_pl.xml";
        QTest::newRow("no entry") << QByteArray() << "OQT-R35" << QString();
        QTest::newRow("streamed without a document")
            << streamed(QStringLiteral("en50160_lv_pl.xml"), QByteArray()) << "OQT-R35"
            << QString();
        QTest::newRow("header without a document")
            << qCompress(QByteArrayLiteral("en50160_mv_pl:3")) << modelNameOqtR57() << QString();
        const QByteArray sound = streamed(QStringLiteral("en50160_lv_pl.xml"), kDocument);
        QTest::newRow("streamed, claiming 2 GB")
            << declaring(sound, 0x7fffffffu) << "OQT-R35" << QString();
        QTest::newRow("behind a header, claiming 4 GB")
            << declaring(qCompress(QByteArray("en50160_mv_pl:3\0", 16) + kDocument), 0xffffffffu)
            << modelNameOqtR57() << QString();
        QTest::newRow("unpacking past its declared length")
            << declaring(sound, 10) << "OQT-R35" << QString();
        QByteArray large;
        {
            QDataStream stream(&large, QIODevice::WriteOnly);
            stream << QStringLiteral("en50160_lv_pl.xml") << QByteArray(17 * 1024 * 1024, ' ');
        }
        QTest::newRow("larger than a norm may be") << qCompress(large) << "OQT-R35" << QString();
    }

    void storedNormName()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, model);
        QFETCH(QString, name);
        QCOMPARE(Vtl15CeimEN50160Configuration::storedNormName(entry, model), name);
    }
};

QTEST_GUILESS_MAIN(TstVtl15CeimEN50160Configuration)
#include "tst_vtl15ceimen50160configuration.moc"
