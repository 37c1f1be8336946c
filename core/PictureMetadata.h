// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The metadata of a picture, kept as the whole blocks a JPEG file stores: Exif, XMP, IPTC,
// ICC profile and comments. Blocks are found with our own segment walker and parsed only by
// Exiv2, never by the image library's parsers. Loaders of any format attach what they found
// to the picture they read; every JPEG written takes it from there.
#include <FreeImagePlus.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <mutex>

struct PictureMetadata {
    QByteArray exif;  // TIFF structure, without the "Exif\0\0" signature
    QByteArray xmp;   // XMP packet
    QByteArray iptc;  // Photoshop image resources holding the IPTC record
    QByteArray icc;   // ICC profile, its chunks joined
    QByteArrayList comments;

    bool isEmpty() const { return exif.isEmpty() && xmp.isEmpty() && iptc.isEmpty() && icc.isEmpty() && comments.isEmpty(); }
    bool operator==(const PictureMetadata&) const = default;
};

// Sets Exiv2 up, once, for use on several threads: its messages muted (odd metadata comes as
// exceptions, which need not also be printed) and its XMP toolkit behind a lock. Every use of
// Exiv2 calls it first.
void PrepareExiv2();
// Exiv2 keeps tables that every thread shares, the XMP namespaces among them, and two uses at
// once can leave them changed: a copy then loses its XMP packet or gets other Exif data than
// the same copy made alone. Every use of Exiv2 holds this lock.
std::mutex& Exiv2Lock();

// The metadata blocks of a JPEG file; empty when file is not a JPEG the walker can read.
PictureMetadata ReadJpegMetadata(const QByteArray& file);

// The Exif orientation, 1 to 8; 1 when there is none or the Exif data is malformed.
int ExifOrientation(const PictureMetadata& metadata);

// When the picture was taken, as its Exif DateTimeOriginal says, in local time; invalid when
// there is none or it is malformed.
QDateTime ExifTimeTaken(const PictureMetadata& metadata);

// Makes the metadata describe an upright picture of width by height pixels: orientation 1,
// its own pixel size, and no embedded thumbnail (it would show the source before a crop or
// turn). Exif or XMP data that Exiv2 cannot parse is dropped rather than kept stale.
void DescribeUprightPicture(PictureMetadata& metadata, unsigned width, unsigned height);

// Removes what tells where a picture was taken and whose camera took it: GPS and other
// location data, maker notes, serial numbers and owner names. Date taken, camera model,
// copyright, orientation and the ICC profile stay.
void RemovePrivateData(PictureMetadata& metadata);

// The JPEG with the metadata's segments right after its start (and JFIF) segment, in place
// of any metadata segments it had. Empty when jpeg is not a JPEG the walker can read.
QByteArray WithMetadata(const QByteArray& jpeg, const PictureMetadata& metadata);

// Carries metadata along with a picture through the library's copies, crops, turns and
// scalings (as custom tags, which the library's writers ignore).
void AttachMetadata(fipImage& img, const PictureMetadata& metadata);
PictureMetadata MetadataOf(const fipImage& img);
