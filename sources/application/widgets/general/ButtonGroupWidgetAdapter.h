#pragma once

#include "WidgetAdapter.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

class QButtonGroup;
class QHBoxLayout;
class QWidget;

namespace Vtl {

// The choices of a settings controller as exclusive radio buttons in columns, each button's id
// its code; the configuration wizard's setting pages show their choices so. The adapter owns
// the button group and, until the caller places it in a layout, the container widget; it
// deletes whichever of them still exists when it goes. GUI thread.
class ButtonGroupWidgetAdapter : public WidgetAdapter
{
public:
    // maximumRowsPerColumn 0: one column.
    explicit ButtonGroupWidgetAdapter(int maximumRowsPerColumn = 0);
    ~ButtonGroupWidgetAdapter() override;
    ButtonGroupWidgetAdapter(const ButtonGroupWidgetAdapter&) = delete;
    ButtonGroupWidgetAdapter& operator=(const ButtonGroupWidgetAdapter&) = delete;

    // Removes and deletes every button and column.
    void clear() override;
    // The checked button's id; -1 when none is checked.
    int value() const override;
    // Clicks the button with the id, which runs the change handler; nothing for an unknown id.
    void trigger(int code) override;
    // Checks the button with the id without a click; nothing for an unknown id.
    void setValue(int code) override;
    void addItem(const QString& text, int code) override;
    void setDisabled(bool disabled) override;
    // Replaces the handler; a click runs the handler set last, once.
    void setChangeHandler(const ChangeHandler& handler) override;
    QWidget* widget() const override;
    // The checked button's text; empty when none is checked.
    QString text() const override;

    int columnCount() const;
    int buttonCount(int column) const;

private:
    void onClicked(int id);

    QPointer<QButtonGroup> m_group;
    QPointer<QWidget> m_container;
    QPointer<QHBoxLayout> m_columns;
    ChangeHandler m_handler;
    int m_maximumRowsPerColumn = 0;
    QMetaObject::Connection m_clickConnection;
};

// A button group whose every label ends with a blank and a fixed decoration ("50 [Hz]").
class DecoratedButtonGroupWidgetAdapter : public ButtonGroupWidgetAdapter
{
public:
    DecoratedButtonGroupWidgetAdapter(int maximumRowsPerColumn, const QString& decoration);
    explicit DecoratedButtonGroupWidgetAdapter(const QString& decoration);

    void addItem(const QString& text, int code) override;

private:
    QString m_decoration;
};

} // namespace Vtl
