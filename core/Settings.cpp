// The processing settings: read when the document is made, written when it closes, and the
// rules for the default folders.
#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "framework/FileProbe.h"
#include "framework/ProfileStore.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString kSection = QStringLiteral("Settings");
}

void CTrimletDoc::ReadSettings()
{
    m_strProcessed = GetProfileString(kSection, "Target", GetDefaultProcessedFolder(QString()));
    m_strOriginals = GetProfileString(kSection, "Source", GetDefaultOriginalsFolder());
    m_nWidth = GetProfileInt(kSection, "Width", 6000);
    m_nHeight = GetProfileInt(kSection, "Height", 4000);
    m_nUnits = GetProfileInt(kSection, "Units", 2);
    // Only an edited file can hold another unit; taking it as pixels keeps the size box, the
    // dialogs and the summary in agreement.
    if (m_nUnits < 0 || m_nUnits > 2)
        m_nUnits = 2;
    m_bResize = GetProfileInt(kSection, "Resize", 1);
    m_bAutoProcessed = GetProfileInt(kSection, "Auto", 1) != 0;
}

void CTrimletDoc::WriteSettings() const
{
    WriteProfileString(kSection, "Source", m_strOriginals);
    WriteProfileString(kSection, "Target", m_strProcessed);
    WriteProfileInt(kSection, "Width", m_nWidth);
    WriteProfileInt(kSection, "Height", m_nHeight);
    WriteProfileInt(kSection, "Units", m_nUnits);
    WriteProfileInt(kSection, "Resize", m_bResize);
    WriteProfileInt(kSection, "Auto", m_bAutoProcessed ? 1 : 0);
}

QString CTrimletDoc::GetDefaultOriginalsFolder() const
{
    // The user's pictures folder, made when it is missing.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty() || !QDir().mkpath(pictures))
        return {};
    return pictures;
}

QString CTrimletDoc::GetDefaultProcessedFolder(const QString& picturePath) const
{
    if (GetFileState(picturePath) == 1)
        return JoinPath(GetFolderPart(picturePath), "Processed");
    const QString folder = JoinPath(GetDefaultOriginalsFolder(), "Processed");
    if (folder.compare(m_strOriginals, Qt::CaseInsensitive) == 0)
        return QDir::homePath();
    return folder;
}
