// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour profile of the screen, as colour managers publish it, and word of its changes.
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// The ICC profile of the X11 display named display (as in $DISPLAY): the _ICC_PROFILE
// property of its default screen's root window, which colour managers set. Empty when the
// display cannot be reached or has none.
QByteArray X11ScreenProfile(const QByteArray& display);

// The profile of the screen the application shows on: the X11 one when it runs on X11, else
// empty (taken as sRGB).
QByteArray ApplicationScreenProfile();

// Tells when a colour manager sets, changes or removes the screen's profile on an X11
// display: the _ICC_PROFILE property of its default screen's root window, watched over a
// connection of its own. Window's thread only.
class CScreenProfileWatch : public QObject {
    Q_OBJECT
public:
    // Watches the display named display; a display that cannot be reached is not watched.
    explicit CScreenProfileWatch(const QByteArray& display);
    ~CScreenProfileWatch() override;
    bool IsWatching() const { return m_pNotifier != nullptr; }

signals:
    // The profile changed: X11ScreenProfile reads the new one.
    void Changed();

private:
    void ReadEvents();

    xcb_connection_t* m_pConnection = nullptr;
    uint32_t m_root = 0;  // the root window
    uint32_t m_atom = 0;  // _ICC_PROFILE
    QSocketNotifier* m_pNotifier = nullptr;
};

// A watch of the screen the application shows on when it runs on X11, else null.
std::unique_ptr<CScreenProfileWatch> WatchApplicationScreenProfile();
