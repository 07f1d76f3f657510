#include "Vtl15CagMimeDispatcher.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstVtl15CagMimeDispatcher : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }

private slots:
    void fileTypes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("type");
        QTest::newRow("earlier analysis")
            << "a.analysis" << QByteArray("SQLite format 3\0x", 17) << 6;
        QTest::newRow("analysis that is no database") << "b.analysis" << QByteArray("text") << 0;
        QTest::newRow("archive") << "c.trvar20" << QByteArray("TRV") << 7;
        QTest::newRow("configuration")
            << "d.config" << QByteArray("<?xml version=\"1.0\"?>\n<VantrelConfiguration/>") << 4;
        QTest::newRow("other xml as configuration") << "e.config" << QByteArray("<Other/>") << 0;
        QTest::newRow("dump") << "f.dump" << QByteArray("x") << 5;
        QTest::newRow("earlier settings")
            << "g.settings" << QByteArray("<?xml version=\"1.0\"?><Settings><A/></Settings>") << 1;
        QTest::newRow("settings") << "h.settings"
                                  << QByteArray(
                                         "<?xml version=\"1.0\"?>\n<Settings version=\"5\"/>")
                                  << 2;
        QTest::newRow("unknown") << "i.txt" << QByteArray("x") << 0;
    }
    void fileTypes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, type);
        QCOMPARE(Vtl15CagMimeDispatcher::fileType(file(name, content)), type);
    }

    void messageSplitsIntoTheSendersArguments()
    {
        const QStringList arguments{"/usr/bin/vantrel", "/tmp/a b.settings", ""};
        const QString message = Vtl15CagMimeDispatcher::message(arguments);
        QCOMPARE(message, QStringLiteral("\"/usr/bin/vantrel\" \"/tmp/a b.settings\" \"\""));
        QCOMPARE(Vtl15CagMimeDispatcher::messageArguments(message), arguments);
        QCOMPARE(Vtl15CagMimeDispatcher::messageArguments(QString()), QStringList());
    }

    void messagesOpenOnlyTheLastRecognisedFile()
    {
        Vtl15CagMimeDispatcher dispatcher;
        QSignalSpy settings(&dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadSettings);
        QSignalSpy analysis(&dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadAnalysis);
        QSignalSpy unknown(&dispatcher, &Vtl15CagMimeDispatcher::signalRequestToLoadUnknown);
        const QString first = file("one.trvar20", "x");
        const QString second = file("two.settings", "<Settings version=\"5\"/>");
        const QString other = file("notes.txt", "x");

        dispatcher.slotMessageReceived(Vtl15CagMimeDispatcher::message({"/bin/v", first, second}));
        QCOMPARE(settings.count(), 1);
        QCOMPARE(settings.first().at(0).toString(), second);
        QCOMPARE(settings.first().at(1).toInt(), 2);
        QCOMPARE(analysis.count(), 0);

        // The other instance cannot make the program open a file of no known kind, nor anything
        // when it names only itself.
        dispatcher.slotMessageReceived(Vtl15CagMimeDispatcher::message({"/bin/v", other}));
        dispatcher.slotMessageReceived(Vtl15CagMimeDispatcher::message({"/bin/v"}));
        dispatcher.slotMessageReceived(QStringLiteral("garbage"));
        QCOMPARE(unknown.count() + settings.count() + analysis.count(), 1);

        // Files of the program's own command line or open actions still reach the tracker.
        QVERIFY(dispatcher.dispatchFiles({"/bin/v", other}));
        QCOMPARE(unknown.count(), 1);
        QCOMPARE(unknown.first().at(1).toInt(), 0);
        QVERIFY(!dispatcher.dispatchFiles({"/bin/v", m_dir.path() + "/missing"}));
        QCOMPARE(Vtl15CagMimeDispatcher::lastExistingPath({first, m_dir.path()}), m_dir.path());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CagMimeDispatcher)
#include "tst_vtl15cagmimedispatcher.moc"
