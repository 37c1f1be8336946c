// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CmykColours.h"

#include "core/ColourProfiles.h"

#include <QFile>

namespace {

// The standard press profile, where Debian's libgs-common installs it.
constexpr char kStandardProfilePath[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

const QByteArray& StandardProfile()
{
    static const QByteArray profile = [] {
        QFile file(QString::fromLatin1(kStandardProfilePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return profile;
}

// The conversion for a CMYK picture with the profile icc: its own, else the standard one.
CColourConversion ConversionFor(const QByteArray& icc)
{
    const CColourConversion own = CColourConversion::FromCmyk(icc, SrgbProfile());
    return own.IsNeeded() ? own : CColourConversion::FromCmyk(StandardProfile(), SrgbProfile());
}

}  // namespace

bool CanConvertCmyk(const QByteArray& icc)
{
    return ConversionFor(icc).IsNeeded();
}

bool ConvertCmykToSrgb(fipImage& img, const QByteArray& icc)
{
    return ConversionFor(icc).Convert(img);
}
