// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's profile is read from an X server of the test's own, where a colour manager
// would have set it, and its changes are heard of.
#include "framework/ScreenProfile.h"

#include <QColorSpace>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// An X server of its own, on a display number it picks itself, which keeps its root window's
// properties when its last client leaves.
class OwnXServer {
public:
    OwnXServer()
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("320x240x24")});
        while (m_server.waitForReadyRead(10000) && !m_server.canReadLine()) {
        }
        if (m_server.canReadLine())
            m_display = ":" + m_server.readLine().trimmed();
    }
    ~OwnXServer()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }
    const QByteArray& Display() const { return m_display; }

    // Sets the root window's property name (_ICC_PROFILE, as a colour manager does) to icc.
    void SetProfile(const QByteArray& icc, const QByteArray& name = "_ICC_PROFILE") const
    {
        xcb_connection_t* connection = xcb_connect(m_display.constData(), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_CARDINAL, 8,
                            uint32_t(icc.size()), icc.constData());
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));  // a round trip
        free(atom);
        xcb_disconnect(connection);
    }

private:
    QProcess m_server;
    QByteArray m_display;
};

}  // namespace

TEST(ScreenProfile, IsTheRootWindowsProfileWhenAColourManagerSetOne)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    const OwnXServer server;
    ASSERT_FALSE(server.Display().isEmpty());
    EXPECT_EQ(X11ScreenProfile(server.Display()), QByteArray());
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    server.SetProfile(adobe);
    EXPECT_EQ(X11ScreenProfile(server.Display()), adobe);
    EXPECT_EQ(X11ScreenProfile(":4711"), QByteArray());  // no server there
}

TEST(ScreenProfile, AWatchTellsWhenAColourManagerSetsAnother)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    const OwnXServer server;
    ASSERT_FALSE(server.Display().isEmpty());
    CScreenProfileWatch watch(server.Display());
    ASSERT_TRUE(watch.IsWatching());
    QSignalSpy changed(&watch, &CScreenProfileWatch::Changed);
    // Another property of the root window is no change of the profile.
    server.SetProfile("0", "_NET_WORKAREA_TEST");
    EXPECT_FALSE(changed.wait(300));
    server.SetProfile(QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    EXPECT_TRUE(changed.wait(5000));
    EXPECT_FALSE(CScreenProfileWatch(":4711").IsWatching());  // no server there
}
