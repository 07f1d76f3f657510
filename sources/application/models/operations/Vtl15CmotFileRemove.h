#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Removes a file (isFile true) or a directory of the analyzer.
class Vtl15CmotFileRemove final : public Vtl15Imo
{
public:
    Vtl15CmotFileRemove(const QString& path, bool isFile);

    Vtl15Imo* clone() const override { return new Vtl15CmotFileRemove(*this); }
    Operation type() const override { return Operation_FileRemove; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotFileRemove& other) const;

    QString path() const { return m_path; }
    bool isFile() const { return m_isFile; }

private:
    QString m_path;
    bool m_isFile = false;
};

} // namespace Vtl15
