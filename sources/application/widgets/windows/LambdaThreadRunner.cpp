/*
 * Runs the stored callable in the new thread and logs what it throws, since an exception leaving
 * run would end the whole program.
 */
#include "LambdaThreadRunner.h"

#include "WindowsLogging.h"

#include <exception>

namespace Vtl15 {

LambdaThreadRunner::LambdaThreadRunner(std::function<void()> body, QObject* parent)
    : QThread(parent)
    , m_body(std::move(body))
{
}

void LambdaThreadRunner::run()
{
    try {
        m_body();
    } catch (const std::exception& e) {
        qCWarning(lcWidgetsWindows) << "worker body failed:" << e.what();
    } catch (...) {
        qCWarning(lcWidgetsWindows) << "worker body failed";
    }
}

} // namespace Vtl15
