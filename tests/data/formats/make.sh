#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the picture fixtures of this folder with Debian's encoders (see README.md).
set -euo pipefail
out=${1:-.}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
# The stored picture: 64 x 48, red fading to blue, a yellow block in the top left corner.
convert -size 64x48 gradient:red-blue -fill yellow -draw "rectangle 0,0 15,11" -depth 8 -strip "$tmp/base.png"
convert "$tmp/base.png" -quality 95 "$tmp/base.jpg"
exiv2 -M"set Exif.Image.Orientation Short 6" -M"set Exif.Image.Model Ascii Fixture Camera" \
      -M"set Xmp.dc.title lang=x-default Beach" "$tmp/base.jpg"
# PNG: Exif (orientation 6) in an eXIf chunk and XMP in an iTXt chunk, as phones write them.
python3 "$here/add-png-metadata.py" "$tmp/base.png" "$tmp/base.jpg" "$out/exif6.png"
# PNG: transparent right half, palette, 16 bits per channel.
convert "$tmp/base.png" -alpha set -region 32x48+32+0 -alpha transparent +region PNG32:"$out/alpha.png"
convert "$tmp/base.png" -colors 16 PNG8:"$out/palette.png"
convert "$tmp/base.png" -depth 16 PNG48:"$out/deep.png"
# PNG: interlaced, with the transparent right half.
convert "$out/alpha.png" -interlace PNG PNG32:"$out/interlaced.png"
# TIFF: CMYK, LZW-compressed; RGB; two pages.
convert "$tmp/base.png" -colorspace CMYK -compress lzw "$out/cmyk.tif"
convert "$tmp/base.png" -type TrueColor -compress lzw "$out/rgb.tif"
convert "$tmp/base.png" "$tmp/base.png" -type TrueColor -compress lzw "$out/pages.tif"
# WebP: lossy with the JPEG's Exif (orientation 6); lossless.
cwebp -quiet -q 90 -metadata exif "$tmp/base.jpg" -o "$out/exif6.webp"
cwebp -quiet -lossless "$tmp/base.png" -o "$out/lossless.webp"
# HEIC: stored 64 x 48 with a rotation property (irot, 90 degrees clockwise) and Exif saying
# orientation 6 as phones write it: shown upright at 48 x 64, turned once, not twice.
g++ -o "$tmp/make-heic" "$here/make-heic.cpp" $(pkg-config --cflags --libs libheif)
convert "$tmp/base.png" "$tmp/base.ppm"
"$tmp/make-heic" "$tmp/base.ppm" "$tmp/base.jpg" "$out/rotated.heic"
# HEIC: one coded picture, scaled to 1280 x 960, with no grid around it (libheif puts one as
# small as the stored picture in a grid).
convert "$tmp/base.png" -scale 2000% "$tmp/large.png"
heif-enc -q 50 -o "$out/plain.heic" "$tmp/large.png" >/dev/null
# HEIC: the same with a thumbnail of 160 x 120, shown first while the picture is decoded.
heif-enc -q 50 -t 160 -o "$out/thumbnail.heic" "$tmp/large.png" >/dev/null
# HEIC: patches of a red and a green, 64 x 32, their colours given by a colour box naming
# Display P3 (heif-enc writes none).
convert -size 32x32 xc:"rgb(190,70,60)" -size 32x32 xc:"rgb(70,170,80)" +append -depth 8 "$tmp/patches.ppm"
"$tmp/make-heic" --p3 "$tmp/patches.ppm" "$out/p3.heic"
# JPEG: CMYK and YCCK as print shops send them (the inks inverted behind an Adobe marker), eight
# patches of ink, with the ICC profile of a made-up press; and the CMYK one without a profile.
g++ -o "$tmp/make-cmyk-jpeg" "$here/make-cmyk-jpeg.cpp" $(pkg-config --cflags --libs libjpeg lcms2)
"$tmp/make-cmyk-jpeg" cmyk profile "$out/cmyk-profile.jpg"
"$tmp/make-cmyk-jpeg" ycck profile "$out/ycck-profile.jpg"
"$tmp/make-cmyk-jpeg" cmyk none "$out/cmyk-untagged.jpg"
