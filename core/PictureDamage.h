// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures that decoded with damage: a file cut short (a copy still under way, a card pulled
// early) or with corrupt data still gives pixels, grey where data is missing. Such a picture
// carries a mark with the reason, from its reader through the library's copies, crops,
// turns and scalings; it is shown, and copies of it may be written, but it is never written
// back over its own file.
#include <FreeImagePlus.h>
#include <QString>

// The reason given for a file that ends before its picture does.
inline constexpr const char* kEndsEarly = QT_TRANSLATE_NOOP("PictureDamage", "incomplete picture: the file ends early");

// Marks img as damaged for reason; an empty reason removes the mark.
void MarkDamaged(fipImage& img, const QString& reason);
// Why img is damaged; empty when it decoded whole.
QString DamageOf(const fipImage& img);

// Collects the warnings the image library's JPEG decoder gives on this thread while it
// lives: libjpeg goes on past a premature end or corrupt data, and says so only there.
class CDecodeWarnings {
public:
    CDecodeWarnings();
    ~CDecodeWarnings();
    CDecodeWarnings(const CDecodeWarnings&) = delete;
    CDecodeWarnings& operator=(const CDecodeWarnings&) = delete;

    // The damage the first warning tells of: kEndsEarly for a file that ends early, else
    // "damaged picture: " and the decoder's own words. Empty without a warning.
    QString Damage() const;

private:
    static void DLL_CALLCONV OnMessage(FREE_IMAGE_FORMAT format, const char* message);

    QString m_strFirst;
    CDecodeWarnings* const m_pOuter;  // the collector this one stands in for, if any
};
