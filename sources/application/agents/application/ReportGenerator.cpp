#include "ReportGenerator.h"

#include "ScriptedRunSteps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>

#include <memory>

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

namespace {

constexpr int kStepWaitMs = 1000;

} // namespace

ReportGenerator::ReportGenerator(QCoreApplication* application, const QString& resultPath)
    : m_application(application)
    , m_resultPath(resultPath)
{
}

void ReportGenerator::writeEmptyResultFile() const
{
    if (!SemiFunctionalTestingSpace::writeEmptyResultFile(m_resultPath))
        qWarning().noquote() << "unable to write the result file" << m_resultPath;
}

void ReportGenerator::closeApplication()
{
    QCoreApplication::processEvents();
    auto pending = std::make_shared<bool>(true);
    QTimer::singleShot(0, [pending] { *pending = false; });
    while (*pending)
        waitMs(kStepWaitMs);
    QCoreApplication* application = m_application;
    postStep([application] {
        if (application)
            application->quit();
    });
    waitMs(kStepWaitMs);
}

void ReportGenerator::reportNotGenerated()
{
    qWarning() << "scripted report run: no analysis screen to generate the report from";
    writeEmptyResultFile();
    waitMs(kStepWaitMs);
    closeApplication();
}

void ReportGenerator::createDefaultNormNoneDataExcludedReportAndCloseApplication()
{
    reportNotGenerated();
}

void ReportGenerator::createDefaultNormInterruptionsExcludedReportAndCloseApplication()
{
    reportNotGenerated();
}

void ReportGenerator::createDefaultNormAllDataExcludedReportAndCloseApplication()
{
    reportNotGenerated();
}

void ReportGenerator::createDefaultUserReportAndCloseApplication()
{
    reportNotGenerated();
}

void ReportGenerator::createDefaultNormUserReportAndCloseApplication()
{
    reportNotGenerated();
}

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
