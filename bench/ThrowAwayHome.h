// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A throw-away home folder for the whole benchmark run, so the document's settings and default
// folders stay away from the user's own.
#include <QByteArray>
#include <QTemporaryDir>

class ThrowAwayHome {
public:
    ThrowAwayHome()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_home.path().toUtf8());
    }

private:
    QTemporaryDir m_home;
};
