#pragma once

#include "WidgetAdapter.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QWidget;

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {

// Binds one setting of the current measurement point of a settings document to one widget:
// fills the widget's choices for the analyzer model (populate), shows the document's value
// (load), writes the widget's value back (store), describes the chosen value in one line
// (summary) and runs its host's handler on every user change. A host calls populate then load
// on every display, and after a user change store and again populate and load, so that what
// the document corrected shows at once. Controllers keep no value between calls. GUI thread.
class SettingsWidgetController : public QObject
{
    Q_OBJECT

public:
    using ChangeHandler = std::function<void()>;

    SettingsWidgetController() = default;
    ~SettingsWidgetController() override = default;

    // source: the settings presenter's document the host shows (0 edited locally, 1 read from
    // the analyzer, 2 of the opened recording); most controllers ignore it.
    virtual void load(int source, Vtl15::Vtl15Cps& document) = 0;
    virtual void store(Vtl15::Vtl15Cps& document) = 0;
    virtual void populate(Vtl15::Vtl15Cps& document) = 0;
    // Empty when the setting has nothing to report.
    virtual QString summary() const = 0;
    virtual void setChangeHandler(const ChangeHandler& handler) = 0;
    virtual QWidget* widget() const = 0;
};

// Base of the list settings: owns the adapter that shows the choices in a combo box or a group
// of radio buttons.
class ListSettingsWidgetController : public SettingsWidgetController
{
    Q_OBJECT

public:
    explicit ListSettingsWidgetController(std::unique_ptr<WidgetAdapter> adapter);
    ~ListSettingsWidgetController() override;

    // The handler runs without arguments on every user choice.
    void setChangeHandler(const ChangeHandler& handler) override;
    QWidget* widget() const override;

protected:
    WidgetAdapter& adapter() const { return *m_adapter; }

private:
    std::unique_ptr<WidgetAdapter> m_adapter;
};

// Base of the controllers of a plain widget, which the host or its layout owns.
class RawSettingsWidgetController : public SettingsWidgetController
{
    Q_OBJECT

public:
    explicit RawSettingsWidgetController(QWidget* widget);
    ~RawSettingsWidgetController() override = default;

    QWidget* widget() const override { return m_widget; }

private:
    QWidget* m_widget = nullptr;
};

} // namespace Vtl
