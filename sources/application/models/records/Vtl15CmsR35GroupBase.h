#pragma once

#include "Vtl15CmsR35Consts.h"
#include "Vtl15CmsR35ParameterConfig.h"

#include <memory>

class QDebug;

namespace Vtl15 {

// Base of the measurement groups of an R35-family recording configuration: the group's kind and
// its registration switches. A group of kind Base carries nothing more; the derived classes add
// the thresholds or limits of their kind. Groups are values; a group list holds them by pointer
// and copies them through clone().
class Vtl15CmsR35GroupBase
{
public:
    using GroupType = Vtl15CmsR35Consts::GroupType;

    Vtl15CmsR35GroupBase();
    Vtl15CmsR35GroupBase(const Vtl15CmsR35GroupBase&) = default;
    Vtl15CmsR35GroupBase& operator=(const Vtl15CmsR35GroupBase&) = default;
    virtual ~Vtl15CmsR35GroupBase();

    // A new copy of the same class, owned by the caller. A derived class that does not override it
    // gets no copy (and a warning) rather than a copy cut down to the base.
    virtual std::unique_ptr<Vtl15CmsR35GroupBase> clone() const;
    virtual Vtl15CmsR35ParameterConfig& parameterConfig();
    const Vtl15CmsR35ParameterConfig& parameterConfig() const { return m_config; }
    void setParameterConfig(const Vtl15CmsR35ParameterConfig& config) { m_config = config; }
    // Writes the kind's name and the parameter configuration.
    virtual void print(QDebug& debug) const;

    int type() const { return m_type; }

    // The parameter configurations; the kind is not compared here.
    friend bool operator==(const Vtl15CmsR35GroupBase& a, const Vtl15CmsR35GroupBase& b)
    {
        return a.m_config == b.m_config;
    }
    friend bool operator!=(const Vtl15CmsR35GroupBase& a, const Vtl15CmsR35GroupBase& b)
    {
        return !(a == b);
    }

protected:
    explicit Vtl15CmsR35GroupBase(int type);

private:
    int m_type = Vtl15CmsR35Consts::GroupType_Base;
    Vtl15CmsR35ParameterConfig m_config;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35GroupBase& group);

} // namespace Vtl15
