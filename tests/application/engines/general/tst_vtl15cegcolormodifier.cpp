#include "Vtl15CegColorModifier.h"
#include "VtlTest.h"

#include <QtGui/QColor>

using Vtl15::Vtl15CegColorModifier;

class TstVtl15CegColorModifier : public QObject
{
    Q_OBJECT

private slots:
    void pale_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("red") << QColor::fromHsvF(0, 1, 1) << QColor::fromHsvF(0, 0.1, 1, 1);
        QTest::newRow("half-transparent blue") << QColor::fromHsvF(240.0 / 360, 0.8, 0.5, 0.5)
                                               << QColor::fromHsvF(240.0 / 360, 0.08, 0.5, 1);
        QTest::newRow("grey") << QColor(128, 128, 128) << QColor(128, 128, 128);
    }

    void pale()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, expected);

        const QColor pale = Vtl15CegColorModifier().pale(colour);
        QCOMPARE(pale.spec(), QColor::Hsv);
        QCOMPARE(pale.hsvHueF(), expected.hsvHueF());
        QVERIFY(qAbs(pale.hsvSaturationF() - expected.hsvSaturationF()) < 1e-4);
        QVERIFY(qAbs(pale.valueF() - expected.valueF()) < 1e-4);
        QCOMPARE(pale.alphaF(), 1.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CegColorModifier)
#include "tst_vtl15cegcolormodifier.moc"
