#pragma once

#include <QtXmlPatterns/QAbstractMessageHandler>

namespace Vtl15 {

// Message handler of the XML queries that look into files: every warning or error of the query
// engine (a malformed or missing document) is dropped, since such a file is simply not of the
// kind asked for.
class Vtl15CemMessageEater final : public QAbstractMessageHandler
{
    Q_OBJECT

public:
    Vtl15CemMessageEater() = default;

protected:
    void handleMessage(QtMsgType type, const QString& description, const QUrl& identifier,
                       const QSourceLocation& sourceLocation) override;
};

} // namespace Vtl15
