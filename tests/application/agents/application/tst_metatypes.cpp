/*
 * Checks registerMetaTypes() from two sides, the program's own list of names and Qt's registry
 * looked up by those names, then takes a vector of events through a QVariant and back.
 */
#include "MetaTypes.h"
#include "Vtl15CmstEventId.h"
#include "Vtl15CmstSingleEvent.h"
#include "VtlTest.h"

#include <QtCore/QSemaphore>
#include <QtCore/QSharedPointer>
#include <QtTest/QtTest>

using namespace Vtl15;

class TstMetaTypes : public QObject
{
    Q_OBJECT

private slots:
    void thirteenTypesUnderTheirNames()
    {
        registerMetaTypes();
        const QStringList expected{"Vtl15::Status",
                                   "Vtl15::Vtl15CmgTask",
                                   "Vtl15::Vtl15Imd",
                                   "Vtl15::Vtl15Imo::Operation",
                                   "Vtl15::Vtl15CmgValueType",
                                   "Vtl15::Vtl15CmgValueMacroType",
                                   "Vtl15::Vtl15CmtDateTime",
                                   "Vtl15::Vtl15CmtDateTimeRange",
                                   "Vtl15::Vtl15CmstSingleEvent",
                                   "QSharedPointer<QSemaphore>",
                                   "QVector<Vtl15::Vtl15CmstSingleEvent>",
                                   "QList<Vtl15CmstEventId>",
                                   "Vtl15::AnalyzerType"};
        // The comparison covers order and count too, so a newly registered type also needs its
        // place in expected.
        QCOMPARE(registeredMetaTypeNames(), expected);
        for (const QString& name : expected)
            QVERIFY2(QMetaType::type(name.toLatin1().constData()) != QMetaType::UnknownType,
                     qPrintable(name));
        // The name leaves out the namespace of the element type, yet must lead to the same id as
        // the qualified C++ type.
        QCOMPARE(QMetaType::type("QList<Vtl15CmstEventId>"),
                 qMetaTypeId<QList<Vtl15::Vtl15CmstEventId>>());
        QCOMPARE(QMetaType::type("Vtl15::AnalyzerType"), qMetaTypeId<Vtl15::AnalyzerType>());
        // Values cross a queued connection by the registered name.
        QVariant events = QVariant::fromValue(QVector<Vtl15CmstSingleEvent>(2));
        // value() returns an empty vector when the stored type does not match, so a size of 2
        // shows that the round trip worked.
        QCOMPARE(events.value<QVector<Vtl15CmstSingleEvent>>().size(), 2);
    }
};

VTL_TEST_MAIN_CORE(TstMetaTypes)
#include "tst_metatypes.moc"
