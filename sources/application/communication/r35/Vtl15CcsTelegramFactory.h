#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The telegram-factory part of an R35-family session: the session's module name and the firmware
// versions at which the model's measurement-point layout changes, from which the point telegram
// that fits the connected analyzer is chosen (R35ModelPointTelegrams). It is part of its session
// and never destroyed through this base.
class Vtl15CcsTelegramFactory
{
public:
    Vtl15CcsTelegramFactory(const Vtl15CcsTelegramFactory&) = delete;
    Vtl15CcsTelegramFactory& operator=(const Vtl15CcsTelegramFactory&) = delete;

    // The module name the session was made with; an analyzer of another module gets the last
    // telegram of the model's chain.
    QString moduleName() const { return m_moduleName; }

    // The firmware versions, each digit, point, two digits, at which the layout of the point
    // telegram changes, in the order of the model's telegram chain.
    virtual QStringList settingsFormatVersions() const = 0;

protected:
    explicit Vtl15CcsTelegramFactory(const QString& moduleName);
    ~Vtl15CcsTelegramFactory();

private:
    const QString m_moduleName;
};

} // namespace Vtl15
