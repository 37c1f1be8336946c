// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScopedMount.h"

#include <QDir>
#include <QProcess>

namespace {

// Runs a command; its error output, or empty on success.
QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    // The wait also returns false when the program could not be started, so that case gets this
    // message too.
    if (!process.waitForFinished(10000))
        return program + " did not finish";
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    const QString error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // Empty means success to the callers, so a command that fails silently still needs some text.
    return error.isEmpty() ? program + " failed" : error;
}

}  // namespace

ScopedMount::ScopedMount(const QStringList& args) : m_strPoint(args.last())
{
    // mount needs an existing folder to mount on.
    QDir().mkpath(m_strPoint);
    m_strError = Run("mount", args);
    m_bMounted = m_strError.isEmpty();
}

ScopedMount::~ScopedMount()
{
    // The -l detaches the mount at once even if something still uses it.
    if (m_bMounted)
        Run("umount", {"-l", m_strPoint});
}

QStringList ScopedMount::Tmpfs(const QString& folder, int nKiB)
{
    return {"-t", "tmpfs", "-o", QString("size=%1k").arg(nKiB), "tmpfs", folder};
}

QStringList ScopedMount::Bind(const QString& source, const QString& folder)
{
    return {"--bind", source, folder};
}

bool ScopedMount::MakeReadOnly()
{
    // With bind, the remount changes only this mount point's flags and leaves the underlying file
    // system writable elsewhere.
    return m_bMounted && Run("mount", {"-o", "remount,ro,bind", m_strPoint}).isEmpty();
}
