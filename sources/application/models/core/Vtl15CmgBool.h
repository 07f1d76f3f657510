#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// A boolean result with an explanatory text, such as the attach state of a table reader
// (initially false with "Attach error!").
class Vtl15CmgBool
{
public:
    explicit Vtl15CmgBool(int value = 0, const QString& text = QString());
    Vtl15CmgBool(const Vtl15CmgBool&) = default;
    Vtl15CmgBool& operator=(const Vtl15CmgBool&) = default;
    virtual ~Vtl15CmgBool();

    int value() const { return m_value; }
    void setValue(int value) { m_value = value; }
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

    explicit operator bool() const { return m_value != 0; }

private:
    int m_value = 0;
    QString m_text;
};

} // namespace Vtl15
