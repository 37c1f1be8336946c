#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the Exif block and XMP packet of a JPEG into a PNG: Exif as an eXIf chunk, XMP as
# an iTXt chunk keyed XML:com.adobe.xmp, both right after the header chunk.
import struct, sys, zlib

png_in, jpeg, png_out = sys.argv[1:]
data = open(jpeg, 'rb').read()
exif = xmp = None
pos = 2
while pos + 4 <= len(data) and data[pos] == 0xFF and data[pos + 1] not in (0xDA, 0xD9):
    size = struct.unpack('>H', data[pos + 2:pos + 4])[0]
    body = data[pos + 4:pos + 2 + size]
    if body.startswith(b'Exif\0\0'):
        exif = body[6:]
    elif body.startswith(b'http://ns.adobe.com/xap/1.0/\0'):
        xmp = body[29:]
    pos += 2 + size

def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))

png = open(png_in, 'rb').read()
extra = chunk(b'eXIf', exif) + chunk(b'iTXt', b'XML:com.adobe.xmp\0\0\0\0\0' + xmp)
open(png_out, 'wb').write(png[:33] + extra + png[33:])
