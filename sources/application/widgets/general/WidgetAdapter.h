#pragma once

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace Vtl {

// A widget that offers a list of integer-coded choices, each with a text: the settings
// controllers fill and read a combo box or a group of radio buttons through it alike.
class WidgetAdapter
{
public:
    using ChangeHandler = std::function<void(int)>;

    virtual ~WidgetAdapter() = default;

    virtual void clear() = 0;
    // Code of the selected choice.
    virtual int value() const = 0;
    // Selects the choice with the code as a user would, so that the change handler runs; an
    // adapter whose widget reports selections by itself does nothing.
    virtual void trigger(int code) = 0;
    // Selects the choice with the code; an unknown code keeps the selection.
    virtual void setValue(int code) = 0;
    virtual void addItem(const QString& text, int code) = 0;
    virtual void setDisabled(bool disabled) = 0;
    // The handler runs with the code or index of the user's choice.
    virtual void setChangeHandler(const ChangeHandler& handler) = 0;
    // The widget to place in a layout.
    virtual QWidget* widget() const = 0;
    // Text of the selected choice.
    virtual QString text() const = 0;
};

} // namespace Vtl
