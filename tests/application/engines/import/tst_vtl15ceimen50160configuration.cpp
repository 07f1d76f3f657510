// The name of the norm a recording's "normConfig" entry holds, in both forms the analyzers
// store it, and nothing for an entry that holds no norm.

#include "LinuxMeterModelNames.h"
#include "Vtl15CeimEN50160Configuration.h"

#include <QtCore/QDataStream>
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
