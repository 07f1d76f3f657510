#pragma once

#include <QtCore/QThread>

#include <functional>

namespace Vtl15 {

// A thread whose body is one callable. An exception of the callable ends the body; it never
// leaves the thread.
class LambdaThreadRunner : public QThread
{
    Q_OBJECT

public:
    explicit LambdaThreadRunner(std::function<void()> body, QObject* parent = nullptr);

protected:
    void run() override;

private:
    std::function<void()> m_body;
};

} // namespace Vtl15
