#include "ProfileStore.h"

#include "StringTable.h"

#include <QSettings>

namespace {

QSettings profile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ombrel Software/Pictavo"),
                     LoadString(AFX_IDS_APP_TITLE));
}

QString key(const QString& section, const QString& entry)
{
    return section + '/' + entry;
}

}  // namespace

QString GetProfileString(const QString& section, const QString& entry, const QString& strDefault)
{
    return profile().value(key(section, entry), strDefault).toString();
}

int GetProfileInt(const QString& section, const QString& entry, int nDefault)
{
    const QVariant value = profile().value(key(section, entry));
    return value.isValid() ? value.toString().trimmed().toInt() : nDefault;
}

void WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    profile().setValue(key(section, entry), value);
}

void WriteProfileInt(const QString& section, const QString& entry, int nValue)
{
    profile().setValue(key(section, entry), nValue);
}

QString ProfileFilePath()
{
    return profile().fileName();
}
