// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ScreenProfile.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Profiles above this size are not real screen profiles; they are not read.
constexpr uint32_t kMaxProfileBytes = 16 * 1024 * 1024;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

QByteArray X11ScreenProfile(const QByteArray& display)
{
    int nScreen = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &nScreen), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < nScreen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return {};
    static const char kName[] = "_ICC_PROFILE";
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 1, sizeof kName - 1, kName), nullptr), std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const XcbReply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, screens.data->root, atom->atom, XCB_ATOM_CARDINAL, 0,
                                                kMaxProfileBytes / 4),
                               nullptr),
        std::free);
    if (!property || property->format != 8 || property->bytes_after > 0)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(property.get())),
                      xcb_get_property_value_length(property.get()));
}

QByteArray ApplicationScreenProfile()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    return X11ScreenProfile(qgetenv("DISPLAY"));
}
