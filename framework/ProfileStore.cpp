// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace {

// The settings file's name: the program's English title in every language, so a change of
// language keeps the same settings.
const QString kProfileName = QStringLiteral("Vellumo Image Processing");

QSettings profile()
{
    return QSettings(ProfileFilePath(), QSettings::IniFormat);
}

// Whether the settings file may be read and written: it is a regular file (or a link to
// one), or missing, to be made by the first write. Anything else is never opened: a FIFO
// would block the start until some writer came, a device could read without end.
bool IsUsable(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool IsUsable()
{
    return IsUsable(ProfileFilePath());
}

QString key(const QString& section, const QString& entry)
{
    return section + '/' + entry;
}

}  // namespace

QString GetProfileString(const QString& section, const QString& entry, const QString& strDefault)
{
    if (!IsUsable())
        return strDefault;
    return profile().value(key(section, entry), strDefault).toString();
}

int GetProfileInt(const QString& section, const QString& entry, int nDefault)
{
    if (!IsUsable())
        return nDefault;
    const QVariant value = profile().value(key(section, entry));
    return value.isValid() ? value.toString().trimmed().toInt() : nDefault;
}

void WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (IsUsable())
        profile().setValue(key(section, entry), value);
}

void WriteProfileInt(const QString& section, const QString& entry, int nValue)
{
    if (IsUsable())
        profile().setValue(key(section, entry), nValue);
}

QString ProfileFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ombrel Software/Pictavo/"
        + kProfileName + ".ini";
}

QString ProfileProblem()
{
    if (IsUsable())
        return {};
    //: %1 is the settings file's path.
    return QCoreApplication::translate("ProfileStore", "The settings file %1 is not a regular file, so it was neither "
                                                       "read nor written: the default settings are in use.")
        .arg(ProfileFilePath());
}
