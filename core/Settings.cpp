// SPDX-License-Identifier: GPL-3.0-or-later
// The processing settings: read when the document is made, written when it closes, and the
// rules for the default folders.
#include "core/Paths.h"
#include "core/TrimletDoc.h"
#include "framework/FileIdentity.h"
#include "framework/FileProbe.h"
#include "framework/ProfileStore.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace {
const QString kSection = QStringLiteral("Settings");

// A folder as read from the settings file: an empty or relative one, which would make writes
// land relative to the working folder, gives way to the default.
QString ReadFolder(const QString& name, const QString& fallback)
{
    const QString folder = GetProfileString(kSection, name, fallback);
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : fallback;
}

}  // namespace

void CTrimletDoc::ReadSettings()
{
    m_strProcessed = ReadFolder("Target", GetDefaultProcessedFolder(QString()));
    m_strOriginals = ReadFolder("Source", GetDefaultOriginalsFolder());
    if (IsSameFile(m_strProcessed, m_strOriginals))
        m_strProcessed = GetDefaultProcessedFolder(QString());
    // An edited file may hold sizes below 0, which the fitting takes as 0: so are they shown.
    m_nWidth = std::max(0, GetProfileInt(kSection, "Width", 6000));
    m_nHeight = std::max(0, GetProfileInt(kSection, "Height", 4000));
    // Only an edited file can hold another unit; taking it as pixels keeps the size box, the
    // dialogs and the summary in agreement.
    const int nUnits = GetProfileInt(kSection, "Units", int(unitsPixels));
    m_nUnits = nUnits >= int(unitsInches) && nUnits <= int(unitsPixels) ? SizeUnits(nUnits) : unitsPixels;
    m_bResize = GetProfileInt(kSection, "Resize", 1);
    m_bAutoProcessed = GetProfileInt(kSection, "Auto", 1) != 0;
    m_bRemovePrivate = GetProfileInt(kSection, "RemovePrivate", 1) != 0;
    m_bWebSrgb = GetProfileInt(kSection, "WebSrgb", 1) != 0;
    m_nWebSharpen = std::clamp(GetProfileInt(kSection, "WebSharpen", 0), int(Sharpening::none), int(Sharpening::high));
    m_nJpegQuality = std::clamp(GetProfileInt(kSection, "Quality", kDefaultJpegQuality), kMinJpegQuality, 100);
    m_nMaxKB = std::max(GetProfileInt(kSection, "MaxKB", 0), 0);
    m_cropShape = CropShapeFromSetting(GetProfileString(kSection, "CropRatio", QStringLiteral("free")));
    m_bSubFolders = GetProfileInt(kSection, "SubFolders", 0) != 0;
    m_bKeepDates = GetProfileInt(kSection, "KeepDates", 1) != 0;
    // An edited file may hold a pattern the dialog refuses: today's names are used instead.
    m_strNamePattern = GetProfileString(kSection, "NamePattern", kDefaultNamePattern);
    if (!NamePatternProblem(m_strNamePattern).isEmpty())
        m_strNamePattern = kDefaultNamePattern;
}

void CTrimletDoc::WriteSettings() const
{
    WriteProfileString(kSection, "Source", m_strOriginals);
    WriteProfileString(kSection, "Target", m_strProcessed);
    WriteProfileInt(kSection, "Width", m_nWidth);
    WriteProfileInt(kSection, "Height", m_nHeight);
    WriteProfileInt(kSection, "Units", int(m_nUnits));
    WriteProfileInt(kSection, "Resize", m_bResize);
    WriteProfileInt(kSection, "Auto", m_bAutoProcessed ? 1 : 0);
    WriteProfileInt(kSection, "RemovePrivate", m_bRemovePrivate ? 1 : 0);
    WriteProfileInt(kSection, "WebSrgb", m_bWebSrgb ? 1 : 0);
    WriteProfileInt(kSection, "WebSharpen", m_nWebSharpen);
    WriteProfileInt(kSection, "Quality", m_nJpegQuality);
    WriteProfileInt(kSection, "MaxKB", m_nMaxKB);
    WriteProfileString(kSection, "CropRatio", CropShapeSetting(m_cropShape));
    WriteProfileInt(kSection, "SubFolders", m_bSubFolders ? 1 : 0);
    WriteProfileInt(kSection, "KeepDates", m_bKeepDates ? 1 : 0);
    WriteProfileString(kSection, "NamePattern", m_strNamePattern);
}

QString CTrimletDoc::GetDefaultOriginalsFolder() const
{
    // The user's pictures folder, made when it is missing; the home folder without one.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir::isAbsolutePath(pictures) || !QDir().mkpath(pictures))
        return QDir::homePath();
    return pictures;
}

QString CTrimletDoc::GetDefaultProcessedFolder(const QString& picturePath, const QString& besideIn) const
{
    if (GetFileState(picturePath) == fileWritable)
        return JoinPath(besideIn.isEmpty() ? GetFolderPart(picturePath) : besideIn, "Processed");
    const QString folder = JoinPath(GetDefaultOriginalsFolder(), "Processed");
    if (IsSameFile(folder, m_strOriginals))
        return QDir::homePath();
    return folder;
}
