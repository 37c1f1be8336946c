// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system mounted for one test and unmounted when the test ends. Mounting needs root
// with the right to mount, which a container may withhold: tests skip when it fails.
#include <QString>
#include <QStringList>

class ScopedMount {
public:
    // Runs mount with args, which end with the mount point.
    explicit ScopedMount(const QStringList& args);
    ~ScopedMount();
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;

    // A tmpfs of nKiB kilobytes at folder.
    static QStringList Tmpfs(const QString& folder, int nKiB);
    // source shown again at folder.
    static QStringList Bind(const QString& source, const QString& folder);

    bool IsMounted() const { return m_bMounted; }
    // Why the mount failed, for the skip message.
    QString Error() const { return m_strError; }
    // Makes the mount read-only, as a write-protected card is; false when it cannot.
    bool MakeReadOnly();

private:
    QString m_strPoint;
    bool m_bMounted = false;
    QString m_strError;
};

// Skips the current test, saying why, when mount is not mounted.
#define REQUIRE_MOUNT(mount)                                                                    \
    do {                                                                                        \
        if (!(mount).IsMounted())                                                               \
            GTEST_SKIP() << "cannot mount a file system here: " << (mount).Error().toStdString(); \
    } while (0)
