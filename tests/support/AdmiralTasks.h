#pragma once

// Running tasks through the program's own task admiral in the integration tests: queue a task, wait
// (bounded) for its completion on the test's thread, and connect the first analyzer a module's
// scan finds. Header only; the test links the admiral and the transfer commander.

#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15Imd.h"
#include "Vtl15Status.h"
#include "VtlTest.h"

#include <QtCore/QDebug>
#include <QtCore/QVariant>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace VtlTest {

// Queues the task and waits for its completion; the completed task, or one without an operation
// when the admiral refused it (refused set) or it did not complete in time (each with a warning).
inline Vtl15::Vtl15CmgTask runAdmiralTask(const Vtl15::Vtl15CmgTask& task, bool* refused = nullptr)
{
    if (refused)
        *refused = false;
    Vtl15::Vtl15CmgTask received;
    Vtl15::Vtl15CagTaskAdmiral* admiral = Vtl15::Vtl15CagTaskAdmiral::instance();
    const QMetaObject::Connection connection =
        QObject::connect(admiral, &Vtl15::Vtl15CagTaskAdmiral::signalTaskCompleted, admiral,
                         [&](const Vtl15::Vtl15CmgTask& completed) {
                             if (completed.id() == task.id())
                                 received = completed;
                         });
    if (!admiral->queueTask(task)) {
        QObject::disconnect(connection);
        qWarning() << "task refused";
        if (refused)
            *refused = true;
        return received;
    }
    const bool completed =
        QTest::qWaitFor([&] { return received.operation() != nullptr; }, kWaitTimeoutMs);
    QObject::disconnect(connection);
    if (!completed)
        qWarning() << "task not completed in time";
    return received;
}

// The status of the completed task; Status_Undefined when the admiral refused it,
// Status_TimedOut when it did not complete in time.
inline Vtl15::Status admiralTaskStatus(const Vtl15::Vtl15CmgTask& task)
{
    bool refused = false;
    const Vtl15::Vtl15CmgTask done = runAdmiralTask(task, &refused);
    if (refused)
        return Vtl15::Status_Undefined;
    return done.operation() ? done.operation()->status() : Vtl15::Status_TimedOut;
}

inline Vtl15::Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15::Vtl15CagUnitsTransfer::instance()->presentUnit();
}

// Scans the module's links of the medium and connects, with the access code, the first analyzer
// found of that module (of that serial number when one is given).
inline bool connectFirstFound(const QString& module, Vtl15::Vtl15Imd::Medium medium,
                              const QVariant& code, const QString& serial = QString())
{
    auto* commander = qobject_cast<Vtl15::Vtl15CagTaskCommanderTransfer*>(
        Vtl15::Vtl15CagTaskAdmiral::instance()->transferCommander());
    if (!commander)
        return false;
    QSignalSpy found(commander, &Vtl15::Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
    commander->scanModule(module, medium);
    auto wanted = [&] {
        for (const QList<QVariant>& arguments : found) {
            const auto analyzer = arguments.at(0).value<Vtl15::Vtl15Imd>();
            if (serial.isEmpty() || analyzer.serial() == serial)
                return analyzer;
        }
        return Vtl15::Vtl15Imd();
    };
    if (!QTest::qWaitFor([&] { return !wanted().module().isEmpty(); }, kWaitTimeoutMs))
        return false;
    const Vtl15::Vtl15Imd analyzer = wanted();
    return analyzer.module() == module
        && admiralTaskStatus(Vtl15::Vtl15CmgTask(Vtl15::Vtl15CmgAnalyzerUnit(analyzer, code),
                                                 Vtl15::Vtl15CmotUnitConnect()))
        == Vtl15::Status_Ok;
}

} // namespace VtlTest
