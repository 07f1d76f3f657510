#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Changes the analyzer's current directory. Equal to every other directory change whatever the
// path.
class Vtl15CmotDirectoryChange final : public Vtl15Imo
{
public:
    explicit Vtl15CmotDirectoryChange(const QString& path);

    Vtl15Imo* clone() const override { return new Vtl15CmotDirectoryChange(*this); }
    Operation type() const override { return Operation_DirectoryChange; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotDirectoryChange& other) const;

    QString path() const { return m_path; }

private:
    QString m_path;
};

} // namespace Vtl15
