#pragma once

#include <QtCore/QtGlobal>

// Qt's message log in the fuzz targets.

// Drops every message from the first call on: the readers warn about every refused input, and
// the fuzzer needs no log. Later calls change nothing.
inline void silenceQtMessages()
{
    static const bool silenced =
        (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);
    Q_UNUSED(silenced);
}
