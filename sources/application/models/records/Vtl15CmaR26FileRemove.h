#pragma once

#include "Vtl15CmsR26FileName.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// What an R26 file removal ("FE") carries: the 8.3 name of the file, and the 16-bit value the
// analyzer answers with (kept, not interpreted).
class Vtl15CmaR26FileRemove
{
public:
    Vtl15CmaR26FileRemove() = default;
    explicit Vtl15CmaR26FileRemove(const Vtl15CmsR26FileName& fileName);
    Vtl15CmaR26FileRemove(const Vtl15CmaR26FileRemove&) = default;
    Vtl15CmaR26FileRemove& operator=(const Vtl15CmaR26FileRemove&) = default;
    virtual ~Vtl15CmaR26FileRemove();

    const Vtl15CmsR26FileName& fileName() const { return m_fileName; }
    void setFileName(const Vtl15CmsR26FileName& fileName) { m_fileName = fileName; }
    quint16 answerValue() const { return m_answerValue; }
    void setAnswerValue(quint16 value) { m_answerValue = value; }

    void clear();

    friend bool operator==(const Vtl15CmaR26FileRemove& a, const Vtl15CmaR26FileRemove& b)
    {
        return a.m_fileName == b.m_fileName && a.m_answerValue == b.m_answerValue;
    }
    friend bool operator!=(const Vtl15CmaR26FileRemove& a, const Vtl15CmaR26FileRemove& b)
    {
        return !(a == b);
    }

private:
    Vtl15CmsR26FileName m_fileName;
    quint16 m_answerValue = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmaR26FileRemove)
