/*
 * Asks seven file system providers, through the IFileSystemProvider interface they share, for
 * their model name and compares it with the literal in the row.
 */
#include "FileSystemR18Provider.h"
#include "FileSystemR26Provider.h"
#include "FileSystemR35Provider.h"
#include "FileSystemR43Provider.h"
#include "FileSystemR64Provider.h"
#include "FileSystemR69Provider.h"
#include "FileSystemR82Provider.h"
#include "VtlTest.h"

#include <memory>

using namespace Vtl;

using Provider = std::shared_ptr<IFileSystemProvider>;
// QTestLib keeps row values as QVariant, so this type has to be registered before addColumn and
// QFETCH can use it. The shared pointer lets the table own each provider until its row has run.
Q_DECLARE_METATYPE(Provider)

class TstFileSystemProviders : public QObject
{
    Q_OBJECT

private slots:
    void modelName_data()
    {
        QTest::addColumn<Provider>("provider");
        QTest::addColumn<QString>("name");
        QTest::newRow("R18") << Provider(new FileSystemR18Provider) << "OQT-R18";
        QTest::newRow("R26") << Provider(new FileSystemR26Provider) << "OQT-R26";
        QTest::newRow("R35") << Provider(new FileSystemR35Provider) << "OQT-R35";
        QTest::newRow("R43") << Provider(new FileSystemR43Provider) << "OQT-R43";
        QTest::newRow("R64") << Provider(new FileSystemR64Provider) << "OQT-R64";
        QTest::newRow("R69") << Provider(new FileSystemR69Provider) << "OQT-R69";
        QTest::newRow("R82") << Provider(new FileSystemR82Provider) << "OQT-R82";
    }

    void modelName()
    {
        QFETCH(Provider, provider);
        QFETCH(QString, name);
        QCOMPARE(provider->modelName(), name);
    }
};

VTL_TEST_MAIN_CORE(TstFileSystemProviders)
#include "tst_filesystemproviders.moc"
