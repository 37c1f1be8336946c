// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture the view paints, as a QImage made once per picture: for 8, 24 and 32-bit
// pictures it is a view onto the picture's own pixels (no copy), for any other kind a
// 24-bit copy. Painting takes tiles of it: only the exposed part is ever read, and converted
// into the screen's colours when the picture is not in them already (a full picture, unlike
// a display copy).
#include "core/ColourProfiles.h"

#include <FreeImagePlus.h>
#include <QImage>
#include <QRect>
#include <memory>
#include <optional>

class CDisplayImage {
public:
    // Follows img: wraps or converts its pixels, unless this already shows those very pixels.
    // An invalid picture leaves nothing to draw.
    void Attach(const fipImage& img);
    // Forgets the picture, so the next Attach wraps or converts its pixels anew.
    void Reset();
    QSize Size() const { return m_image.size(); }
    bool IsNull() const { return m_image.isNull(); }
    // True when m_image holds a copy of the pixels rather than the picture's own memory.
    bool IsCopy() const { return m_copy != nullptr; }

    // The picture's pixels in rc (picture coordinates, inside the picture), upright, in the
    // 32-bit format a widget's surface takes without converting again.
    QImage Tile(const QRect& rc) const;

private:
    // What identifies the pixels being shown: if any of it changes, the wrap is rebuilt.
    struct Source {
        const void* bits = nullptr;
        unsigned width = 0;
        unsigned height = 0;
        unsigned pitch = 0;
        unsigned bpp = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };

    QImage m_image;               // scanlines bottom-up, as FreeImage keeps them
    Source m_source;
    std::unique_ptr<fipImage> m_copy;  // 24-bit pixels m_image wraps when the picture's own cannot be
    std::optional<CColourConversion> m_toScreen;  // for 24-bit pictures
};
