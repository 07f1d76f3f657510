#pragma once

#include "Vtl15IetProgressNotifier.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Passes progress steps on as a Qt signal, so a worker can report to the screen by connection.
class Vtl15CetSignalProgressNotifier final : public QObject, public Vtl15IetProgressNotifier
{
    Q_OBJECT

public:
    explicit Vtl15CetSignalProgressNotifier(QObject* parent = nullptr);
    ~Vtl15CetSignalProgressNotifier() override = default;

    // Emits signalIncrementBy with the same number.
    void incrementBy(quint64 uxSteps) override;

signals:
    void signalIncrementBy(quint64 uxSteps);
};

} // namespace Vtl15
