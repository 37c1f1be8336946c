// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CmykColours.h"

#include <QFile>

namespace {

// The standard press profile, where Debian's libgs-common installs it.
constexpr char kStandardProfilePath[] = "/usr/share/color/icc/ghostscript/default_cmyk.icc";

const QByteArray& StandardProfile()
{
    // Read on the first call and kept until the program ends; a file that cannot be opened leaves
    // an empty array, which is kept too, without another try.
    static const QByteArray profile = [] {
        QFile file(QString::fromLatin1(kStandardProfilePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return profile;
}

}  // namespace

CColourConversion CmykConversion(const QByteArray& icc)
{
    const CColourConversion own = CColourConversion::FromCmyk(icc, SrgbProfile());
    // The standard profile's file is touched only once a picture's own profile has failed to give
    // a conversion.
    return own.IsNeeded() ? own : CColourConversion::FromCmyk(StandardProfile(), SrgbProfile());
}

bool CanConvertCmyk(const QByteArray& icc)
{
    return CmykConversion(icc).IsNeeded();
}

bool ConvertCmykToSrgb(fipImage& img, const QByteArray& icc)
{
    return CmykConversion(icc).Convert(img);
}
