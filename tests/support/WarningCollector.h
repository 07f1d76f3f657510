#pragma once

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace VtlTest {

// Collects the warnings of the program while it lives, from any thread, and passes every message
// on to the handler it replaced.
class WarningCollector
{
public:
    explicit WarningCollector(QStringList* warnings)
    {
        {
            const QMutexLocker lock(&s_mutex);
            s_warnings = warnings;
        }
        s_previous = qInstallMessageHandler(&WarningCollector::handle);
    }
    ~WarningCollector()
    {
        qInstallMessageHandler(s_previous);
        const QMutexLocker lock(&s_mutex);
        s_warnings = nullptr;
    }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg) {
            const QMutexLocker lock(&s_mutex);
            if (s_warnings)
                s_warnings->append(message);
        }
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QMutex s_mutex;
    static inline QStringList* s_warnings = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace VtlTest
