#pragma once

#include <QtCore/QtGlobal>

#include <string>

// The analyzer's GSM state as its status answer reports it: network state (0 means no network,
// and then operator and level are not shown), operator name, signal level out of 5 and the
// status flags as sent. A plain value kept in telegrams and in the settings document.
class GsmStatus
{
public:
    int state() const { return m_state; }
    void setState(int state) { m_state = state; }
    const std::string& networkOperator() const { return m_operator; }
    void setNetworkOperator(const std::string& name) { m_operator = name; }
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    quint32 flags() const { return m_flags; }
    void setFlags(quint32 flags) { m_flags = flags; }

private:
    int m_state = 0;
    std::string m_operator;
    int m_level = 0;
    quint32 m_flags = 0;
};
