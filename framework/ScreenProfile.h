// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour profile of the screen, as colour managers publish it.
#include <QByteArray>

// The ICC profile of the X11 display named display (as in $DISPLAY): the _ICC_PROFILE
// property of its default screen's root window, which colour managers set. Empty when the
// display cannot be reached or has none.
QByteArray X11ScreenProfile(const QByteArray& display);

// The profile of the screen the application shows on: the X11 one when it runs on X11, else
// empty (taken as sRGB).
QByteArray ApplicationScreenProfile();
