// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureDamage.h"

#include "core/PictureTags.h"

#include <QCoreApplication>

namespace {

const char* const kTag = "Damage";

// The collector of the decode running on this thread, if any.
thread_local CDecodeWarnings* tl_pCollector = nullptr;

}  // namespace

void MarkDamaged(fipImage& img, const QString& reason)
{
    SetPictureTag(img, kTag, reason.toUtf8());
}

QString DamageOf(const fipImage& img)
{
    return QString::fromUtf8(PictureTag(img, kTag));
}

CDecodeWarnings::CDecodeWarnings() : m_pOuter(tl_pCollector)
{
    // The library has one message handler for the whole process; it hands each message to
    // the collector of the thread that decodes.
    static const bool bInstalled = [] {
        FreeImage_SetOutputMessage(&CDecodeWarnings::OnMessage);
        return true;
    }();
    Q_UNUSED(bInstalled);
    tl_pCollector = this;
}

CDecodeWarnings::~CDecodeWarnings()
{
    tl_pCollector = m_pOuter;
}

QString CDecodeWarnings::Damage() const
{
    if (m_strFirst.isEmpty())
        return {};
    // libjpeg's words when the data runs out before the picture does.
    if (m_strFirst.startsWith(QLatin1String("Premature end of JPEG file")))
        return QCoreApplication::translate("PictureDamage", kEndsEarly);
    //: %1 is the decoder's own message, in English.
    return QCoreApplication::translate("PictureDamage", "damaged picture: %1").arg(m_strFirst);
}

void DLL_CALLCONV CDecodeWarnings::OnMessage(FREE_IMAGE_FORMAT /*format*/, const char* message)
{
    if (tl_pCollector && tl_pCollector->m_strFirst.isEmpty() && message && *message)
        tl_pCollector->m_strFirst = QString::fromLocal8Bit(message).trimmed();
}
