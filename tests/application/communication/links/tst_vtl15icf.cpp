// ctest-links: vtl_testfakes
#include "FakeOperation.h"
#include "Vtl15Icf.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeOperation;

namespace {

// The file handler of a link that cannot format the card.
class CardFiles final : public Vtl15Icf
{
    Q_OBJECT

public:
    // The set leaves out DiskFormat although diskFormat is implemented below, and it holds
    // SettingsRead although that is no file operation. The two mismatches lead to the two
    // different refusals in dispatchByKind.
    QSet<Vtl15Imo::Operation> supportedOperations() const override
    {
        return {Vtl15Imo::Operation_DirectoryList, Vtl15Imo::Operation_FileRead,
                Vtl15Imo::Operation_SettingsRead};
    }
    Status directoryChange(Vtl15Imo&) override { return Status_Ok; }
    Status directoryList(Vtl15Imo&) override { return Status_Ok; }
    // The one stub that does not answer Status_Ok, so a Status_ReadError from process proves that
    // the call was routed here.
    Status fileRead(Vtl15Imo&) override { return Status_ReadError; }
    Status fileRemove(Vtl15Imo&) override { return Status_Ok; }
    Status diskSize(Vtl15Imo&) override { return Status_Ok; }
    Status diskFormat(Vtl15Imo&) override { return Status_Ok; }
    Status logUpdate(Vtl15Imo&) override { return Status_Ok; }
};

} // namespace

class TstVtl15Icf : public QObject
{
    Q_OBJECT

private slots:
    void dispatchByKind()
    {
        CardFiles files;
        FakeOperation read(Vtl15Imo::Operation_FileRead);
        QCOMPARE(int(files.process(read)), int(Status_ReadError));
        // Refused before any file operation is asked.
        FakeOperation format(Vtl15Imo::Operation_DiskFormat);
        // Qt Test compares the text exactly and fails the test if the message never comes, so this
        // also checks that the refusal is logged.
        QTest::ignoreMessage(QtWarningMsg, "Operation invalid");
        QCOMPARE(int(files.process(format)), int(Status_OperationInvalid));
        QCOMPARE(int(format.status()), int(Status_OperationInvalid));
        // SettingsRead passes the check against the supported set and is refused afterwards,
        // because no file method belongs to kind 11. Hence Status_ArgumentInvalid here and
        // Status_OperationInvalid above.
        FakeOperation notAFile(Vtl15Imo::Operation_SettingsRead);
        QTest::ignoreMessage(QtWarningMsg, "Unkonwn operation 11");
        QCOMPARE(int(files.process(notAFile)), int(Status_ArgumentInvalid));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Icf)
#include "tst_vtl15icf.moc"
