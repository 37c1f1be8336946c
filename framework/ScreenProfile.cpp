// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/ScreenProfile.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Profiles above this size are not real screen profiles; they are not read.
constexpr uint32_t kMaxProfileBytes = 16 * 1024 * 1024;

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

using XcbConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Where the screen's profile is kept on an X11 display: the root window of its default
// screen, and the name of the property.
struct ProfileProperty {
    xcb_window_t root = XCB_NONE;
    xcb_atom_t atom = XCB_ATOM_NONE;
};

// Connects to display and finds its profile's property; a null connection when the display
// cannot be reached.
XcbConnection ConnectForProfile(const QByteArray& display, ProfileProperty& property)
{
    int nScreen = 0;
    XcbConnection connection(xcb_connect(display.isEmpty() ? nullptr : display.constData(), &nScreen), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return XcbConnection(nullptr, xcb_disconnect);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < nScreen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    static const char kName[] = "_ICC_PROFILE";
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, sizeof kName - 1, kName), nullptr), std::free);
    if (screens.rem == 0 || !atom)
        return XcbConnection(nullptr, xcb_disconnect);
    property = {screens.data->root, atom->atom};
    return connection;
}

}  // namespace

QByteArray X11ScreenProfile(const QByteArray& display)
{
    ProfileProperty where;
    const XcbConnection connection = ConnectForProfile(display, where);
    if (!connection)
        return {};
    const XcbReply<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection.get(),
                               xcb_get_property(connection.get(), 0, where.root, where.atom, XCB_ATOM_CARDINAL, 0, kMaxProfileBytes / 4),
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

CScreenProfileWatch::CScreenProfileWatch(const QByteArray& display)
{
    ProfileProperty where;
    XcbConnection connection = ConnectForProfile(display, where);
    if (!connection)
        return;
    m_pConnection = connection.release();
    m_root = where.root;
    m_atom = where.atom;
    // Every client chooses the events of a window it hears of; this one only property changes.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_pConnection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_pConnection);
    m_pNotifier = new QSocketNotifier(xcb_get_file_descriptor(m_pConnection), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CScreenProfileWatch::ReadEvents);
}

CScreenProfileWatch::~CScreenProfileWatch()
{
    delete m_pNotifier;
    if (m_pConnection)
        xcb_disconnect(m_pConnection);
}

void CScreenProfileWatch::ReadEvents()
{
    bool bChanged = false;
    while (xcb_generic_event_t* pEvent = xcb_poll_for_event(m_pConnection)) {
        if ((pEvent->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            const auto* pNotify = reinterpret_cast<const xcb_property_notify_event_t*>(pEvent);
            bChanged = bChanged || (pNotify->window == m_root && pNotify->atom == m_atom);
        }
        std::free(pEvent);
    }
    // A server gone stays readable for ever: it is watched no more.
    if (xcb_connection_has_error(m_pConnection)) {
        delete m_pNotifier;
        m_pNotifier = nullptr;
    }
    if (bChanged)
        emit Changed();
}

std::unique_ptr<CScreenProfileWatch> WatchApplicationScreenProfile()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return std::make_unique<CScreenProfileWatch>(qgetenv("DISPLAY"));
}
