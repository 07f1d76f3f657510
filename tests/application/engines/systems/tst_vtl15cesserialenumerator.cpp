#include "Vtl15CesSerialEnumerator.h"
#include "VtlTest.h"

#include <QtSerialPort/QSerialPortInfo>

using Vtl15::Vtl15CesSerialEnumerator;

class TstVtl15CesSerialEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Vtl15CesSerialEnumerator::setPortLister({}); }

    void systemListInItsOrder()
    {
        QStringList expected;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            expected << info.portName();
        QCOMPARE(Vtl15CesSerialEnumerator::ports(), expected);
    }

    void installedListerReplacesTheSystemList()
    {
        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList{"pts/3", "pts/1"}; });
        QCOMPARE(Vtl15CesSerialEnumerator::ports(), (QStringList{"pts/3", "pts/1"}));

        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList(); });
        QVERIFY(Vtl15CesSerialEnumerator::ports().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CesSerialEnumerator)
#include "tst_vtl15cesserialenumerator.moc"
