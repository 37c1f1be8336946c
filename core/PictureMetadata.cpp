// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PictureMetadata.h"

#include "core/JpegSegments.h"
#include "core/PictureTags.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <exiv2/exiv2.hpp>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The signatures hold zero bytes, so their lengths are spelled out: "Exif" and two zeros make 6.
// ReadJpegMetadata strips them from the payloads and MetadataSegments puts them back.
const QByteArrayView kExifSignature("Exif\0\0", 6);
const QByteArrayView kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArrayView kIccSignature("ICC_PROFILE\0", 12);
const QByteArrayView kPhotoshopSignature("Photoshop 3.0\0", 14);

// The most a segment's payload can hold.
constexpr qsizetype kMaxPayload = 65533;

const Exiv2::byte* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const Exiv2::byte*>(data.constData());
}

// Copies the bytes, so the result outlives the Exiv2 buffer it came from.
QByteArray ToBytes(const Exiv2::byte* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Parsed Exif data and the byte order it was stored in. Malformed data reads as none.
struct Exif {
    Exiv2::ExifData data;
    Exiv2::ByteOrder byteOrder = Exiv2::littleEndian;
    // False for absent data as well as malformed data; EncodeExif turns both into an empty block.
    bool valid = false;
};

// The callers hold Exiv2Lock while they decode, edit and encode.
Exif DecodeExif(const QByteArray& tiff)
{
    Exif exif;
    if (tiff.isEmpty())
        return exif;
    PrepareExiv2();
    try {
        exif.byteOrder = Exiv2::ExifParser::decode(exif.data, Bytes(tiff), uint32_t(tiff.size()));
        exif.valid = true;
    } catch (const std::exception&) {
    }
    return exif;
}

// Returns empty bytes when nothing was parsed, nothing is left or Exiv2 fails, and the caller then
// carries no Exif at all.
QByteArray EncodeExif(const Exif& exif, const QByteArray& original)
{
    if (!exif.valid || exif.data.empty())
        return {};
    try {
        // Written over a copy of the original where its layout allows, which keeps maker
        // notes exactly as the camera wrote them.
        QByteArray inPlace = original;
        Exiv2::Blob blob;
        // Exiv2 patches the buffer in place when the changed values fit the old layout and reports
        // wmNonIntrusive; otherwise the complete new block is in blob. inPlace.data() detaches the
        // copy first, so original is not touched.
        const Exiv2::WriteMethod method = Exiv2::ExifParser::encode(
            blob, reinterpret_cast<Exiv2::byte*>(inPlace.data()), uint32_t(inPlace.size()), exif.byteOrder, exif.data);
        return method == Exiv2::wmNonIntrusive ? inPlace : ToBytes(blob.data(), blob.size());
    } catch (const std::exception&) {
        return {};
    }
}

// Parsed XMP data; valid is false when the packet is malformed.
struct Xmp {
    Exiv2::XmpData data;
    bool valid = false;
};

Xmp DecodeXmp(const QByteArray& packet)
{
    Xmp xmp;
    if (packet.isEmpty())
        return xmp;
    PrepareExiv2();
    try {
        // The decoder reports a malformed packet by a nonzero result as well as by exceptions;
        // either leaves valid false.
        xmp.valid = Exiv2::XmpParser::decode(xmp.data, packet.toStdString()) == 0;
    } catch (const std::exception&) {
    }
    return xmp;
}

QByteArray EncodeXmp(const Xmp& xmp)
{
    if (!xmp.valid || xmp.data.empty())
        return {};
    try {
        std::string packet;
        if (Exiv2::XmpParser::encode(packet, xmp.data) != 0)
            return {};
        return QByteArray::fromStdString(packet);
    } catch (const std::exception&) {
        return {};
    }
}

// Sets a value only where the data has it already. True when it was there.
template <typename Key, typename Data, typename Value>
bool ReplaceIfPresent(Data& data, const char* key, const Value& value)
{
    // Without this check data[key] would add the missing entry, and the copy would claim something
    // its source never said.
    if (data.findKey(Key(key)) == data.end())
        return false;
    data[key] = value;
    return true;
}

// Erases every entry for which erase(key, groupName) holds. True when one was erased.
template <typename Data, typename Predicate>
bool EraseWhere(Data& data, Predicate erase)
{
    bool bErased = false;
    for (auto it = data.begin(); it != data.end();) {
        if (erase(it->key(), it->groupName())) {
            // erase returns the entry after the erased one, so only the other branch advances;
            // doing both would skip an entry.
            it = data.erase(it);
            bErased = true;
        } else {
            ++it;
        }
    }
    return bErased;
}

bool IsOneOf(const std::string& key, std::initializer_list<const char*> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// Both the entries of the GPS and maker note groups and the tags that lead to them (GPSTag,
// MakerNote) count, so no pointer to an emptied group stays behind.
bool IsPrivateExif(const std::string& key, const std::string& group)
{
    return group == "GPSInfo" || group == "MakerNote" || Exiv2::ExifTags::isMakerGroup(group)
        || IsOneOf(key, {"Exif.Image.GPSTag", "Exif.Photo.MakerNote", "Exif.Image.CameraSerialNumber",
                         "Exif.Photo.BodySerialNumber", "Exif.Photo.LensSerialNumber", "Exif.Photo.CameraOwnerName"});
}

bool IsPrivateXmp(const std::string& key, const std::string&)
{
    // Compared by prefix because these are families or nested structures, whose parts have keys of
    // their own that begin with the structure's name.
    return StartsWith(key, "Xmp.exif.GPS") || StartsWith(key, "Xmp.iptcExt.LocationCreated")
        || StartsWith(key, "Xmp.iptcExt.LocationShown")
        || IsOneOf(key, {"Xmp.aux.SerialNumber", "Xmp.aux.LensSerialNumber", "Xmp.aux.OwnerName",
                         "Xmp.exifEX.BodySerialNumber", "Xmp.exifEX.LensSerialNumber", "Xmp.exifEX.CameraOwnerName",
                         "Xmp.photoshop.City", "Xmp.photoshop.State", "Xmp.photoshop.Country", "Xmp.iptc.Location",
                         "Xmp.iptc.CountryCode"});
}

bool IsPrivateIptc(const std::string& key, const std::string&)
{
    return IsOneOf(key, {"Iptc.Application2.City", "Iptc.Application2.SubLocation", "Iptc.Application2.ProvinceState",
                         "Iptc.Application2.CountryCode", "Iptc.Application2.CountryName"});
}

// The Photoshop resources reduced to the IPTC record without its private entries; the other
// resources (thumbnails, a second copy of the XMP data) go.
QByteArray PublicIptc(const QByteArray& resources)
{
    try {
        const Exiv2::byte* record = nullptr;
        uint32_t sizeHeader = 0;
        uint32_t sizeData = 0;
        // On success record points into resources, at the header of the IPTC block; the data
        // follow sizeHeader bytes later.
        if (Exiv2::Photoshop::locateIptcIrb(Bytes(resources), long(resources.size()), &record, &sizeHeader, &sizeData) != 0)
            return {};
        Exiv2::IptcData iptc;
        if (Exiv2::IptcParser::decode(iptc, record + sizeHeader, sizeData) != 0)
            return {};
        EraseWhere(iptc, IsPrivateIptc);
        // Built from no existing block (nullptr, 0), so the result holds the IPTC record alone.
        // Each failure path here returns empty bytes, which drops the record rather than passing
        // it on unfiltered.
        const Exiv2::DataBuf buffer = Exiv2::Photoshop::setIptcIrb(nullptr, 0, iptc);
        return ToBytes(buffer.pData_, size_t(buffer.size_));
    } catch (const std::exception&) {
        return {};
    }
}

// Appends one segment; false when the payload does not fit into one.
bool AppendSegment(QByteArray& out, uchar marker, QByteArrayView signature, QByteArrayView data)
{
    // A segment's length field counts its own two bytes but not the marker: the largest payload,
    // 65533, gives 65535, the most 16 bits hold.
    const qsizetype length = 2 + signature.size() + data.size();
    if (length - 2 > kMaxPayload)
        return false;
    out.append(char(0xFF));
    out.append(char(marker));
    // High byte first: a length of 300 is written as 01 2C.
    out.append(char(length >> 8));
    out.append(char(length & 0xFF));
    out.append(signature);
    out.append(data);
    return true;
}

void AppendIcc(QByteArray& out, const QByteArray& icc)
{
    // The 14 bytes set aside are the 12-byte signature, the chunk's number and the count of
    // chunks, leaving 65519 for the profile.
    constexpr qsizetype kChunk = kMaxPayload - 14;
    // Rounded up: 65519 bytes take one chunk, 65520 take two.
    const qsizetype count = (icc.size() + kChunk - 1) / kChunk;
    // Number and count are one byte each, so a profile needing more than 255 chunks is left out
    // whole rather than cut.
    if (count > 255)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray header(kIccSignature.toByteArray());
        // Chunks are numbered from 1; ReadJpegMetadata sorts by this byte.
        header.append(char(i + 1));
        header.append(char(count));
        AppendSegment(out, kJpegApp2, header, QByteArrayView(icc).sliced(i * kChunk, std::min(kChunk, icc.size() - i * kChunk)));
    }
}

void AppendPhotoshop(QByteArray& out, const QByteArray& resources)
{
    // Here the 14 bytes are the signature itself. These chunks carry no number, so they must be
    // written in order: the reader joins them as they come.
    constexpr qsizetype kChunk = kMaxPayload - 14;
    for (qsizetype pos = 0; pos < resources.size(); pos += kChunk)
        AppendSegment(out, kJpegApp13, kPhotoshopSignature, QByteArrayView(resources).sliced(pos, std::min(kChunk, resources.size() - pos)));
}

// The segments of the metadata, in the order cameras write them.
QByteArray MetadataSegments(const PictureMetadata& metadata)
{
    // Exif and XMP go into one segment each. A block too long for it (Exif above 65527 bytes, XMP
    // above 65504) is left out, as is an overlong comment, and the rest is still written.
    QByteArray out;
    if (!metadata.exif.isEmpty())
        AppendSegment(out, kJpegApp1, kExifSignature, metadata.exif);
    if (!metadata.xmp.isEmpty())
        AppendSegment(out, kJpegApp1, kXmpSignature, metadata.xmp);
    if (!metadata.icc.isEmpty())
        AppendIcc(out, metadata.icc);
    if (!metadata.iptc.isEmpty())
        AppendPhotoshop(out, metadata.iptc);
    for (const QByteArray& comment : metadata.comments)
        AppendSegment(out, kJpegCom, {}, comment);
    return out;
}

bool IsMetadataSegment(uchar marker)
{
    // APP0 (JFIF) and APP14 (Adobe) are not metadata here: decoders take the colour coding from
    // them, so WithMetadata must keep them.
    return marker == kJpegCom || (marker > kJpegApp0 && marker <= kJpegApp15 && marker != kJpegApp14);
}

// Edits an XMP packet: decoded, changed by edit (true when it changed something) and encoded
// again when it changed or could not be parsed, which drops it. A packet that needs no change is
// kept as it was written.
template <typename Edit>
void EditXmp(QByteArray& packet, Edit edit)
{
    // edit runs only on a packet that parsed. For one that did not, EncodeXmp returns empty bytes;
    // an empty packet takes the same way and stays empty.
    Xmp xmp = DecodeXmp(packet);
    if (!xmp.valid || edit(xmp.data))
        packet = EncodeXmp(xmp);
}

// The tag under which AttachMetadata stores the metadata on a picture and MetadataOf finds it
// again.
const char* const kTag = "PictureMetadata";

}  // namespace

// The mutex is not recursive: code holding it must not call ExifOrientation, ExifTimeTaken,
// DescribeUprightPicture or RemovePrivateData, which take it themselves.
std::mutex& Exiv2Lock()
{
    static std::mutex lock;
    return lock;
}

// The XMP toolkit is not safe on two threads at once: Exiv2 takes the lock given here around
// its use.
void PrepareExiv2()
{
    static std::once_flag once;
    static std::mutex xmpLock;
    // Runs once however many threads arrive together; the others wait until it is done. xmpLock is
    // static because Exiv2 keeps its address for later calls.
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(
            [](void* pMutex, bool bLock) {
                if (bLock)
                    static_cast<std::mutex*>(pMutex)->lock();
                else
                    static_cast<std::mutex*>(pMutex)->unlock();
            },
            &xmpLock);
    });
}

PictureMetadata ReadJpegMetadata(const QByteArray& file)
{
    PictureMetadata metadata;
    // Chunk numbers with views into file; they are copied into metadata.icc before the function
    // returns.
    std::vector<std::pair<int, QByteArrayView>> iccChunks;
    const qsizetype sos = WalkJpegSegments(file, [&](const JpegSegment& segment) {
        const QByteArrayView payload = segment.payload;
        // The first Exif and the first XMP segment win; later ones are ignored. An ICC chunk must
        // have at least one byte beyond its signature, number and count. Photoshop segments are
        // joined in file order, and each comment is kept apart.
        if (segment.marker == kJpegApp1 && payload.startsWith(kExifSignature) && metadata.exif.isEmpty())
            metadata.exif = payload.sliced(kExifSignature.size()).toByteArray();
        else if (segment.marker == kJpegApp1 && payload.startsWith(kXmpSignature) && metadata.xmp.isEmpty())
            metadata.xmp = payload.sliced(kXmpSignature.size()).toByteArray();
        else if (segment.marker == kJpegApp2 && payload.startsWith(kIccSignature) && payload.size() > kIccSignature.size() + 2)
            iccChunks.emplace_back(uchar(payload[kIccSignature.size()]), payload.sliced(kIccSignature.size() + 2));
        else if (segment.marker == kJpegApp13 && payload.startsWith(kPhotoshopSignature))
            metadata.iptc.append(payload.sliced(kPhotoshopSignature.size()));
        else if (segment.marker == kJpegCom)
            metadata.comments.append(payload.toByteArray());
    });
    // A failed walk discards what was gathered up to then, so callers get either the metadata of a
    // whole header or none.
    if (sos < 0)
        return {};
    // The profile's chunks are numbered; they are joined in their order.
    std::stable_sort(iccChunks.begin(), iccChunks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& chunk : iccChunks)
        metadata.icc.append(chunk.second);
    return metadata;
}

int ExifOrientation(const PictureMetadata& metadata)
{
    const std::lock_guard lock(Exiv2Lock());
    const Exif exif = DecodeExif(metadata.exif);
    // Malformed or absent Exif leaves data empty, so the lookup fails and the picture counts as
    // upright (1), like one with an orientation outside 1 to 8.
    const auto it = exif.data.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (it == exif.data.end() || it->count() != 1)
        return 1;
    const long orientation = it->toLong();
    return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
}

QDateTime ExifTimeTaken(const PictureMetadata& metadata)
{
    const std::lock_guard lock(Exiv2Lock());
    const Exif exif = DecodeExif(metadata.exif);
    const auto it = exif.data.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
    if (!exif.valid || it == exif.data.end())
        return {};
    // Exif writes "2024:05:01 10:20:30", without a time zone, so it is read as local time. Text
    // that is no date, such as a blank field, gives an invalid QDateTime, on which TimeTaken falls
    // back to the file's time.
    return QDateTime::fromString(QString::fromStdString(it->toString()).trimmed(), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

void DescribeUprightPicture(PictureMetadata& metadata, unsigned width, unsigned height)
{
    const std::lock_guard lock(Exiv2Lock());
    Exif exif = DecodeExif(metadata.exif);
    // The integer types matter: Exiv2 stores the value in the type it is given, a short for the
    // orientation and longs for the sizes.
    ReplaceIfPresent<Exiv2::ExifKey>(exif.data, "Exif.Image.Orientation", uint16_t(1));
    ReplaceIfPresent<Exiv2::ExifKey>(exif.data, "Exif.Photo.PixelXDimension", uint32_t(width));
    ReplaceIfPresent<Exiv2::ExifKey>(exif.data, "Exif.Photo.PixelYDimension", uint32_t(height));
    // Must come before encoding: the embedded thumbnail still shows the source as it was before
    // its turns or crops.
    Exiv2::ExifThumb(exif.data).erase();
    metadata.exif = EncodeExif(exif, metadata.exif);

    EditXmp(metadata.xmp, [&](Exiv2::XmpData& data) {
        // Each result gets a variable of its own so that all three replacements run; joined
        // directly with ||, the first success would skip the others.
        const bool bOrientation = ReplaceIfPresent<Exiv2::XmpKey>(data, "Xmp.tiff.Orientation", "1");
        const bool bWidth = ReplaceIfPresent<Exiv2::XmpKey>(data, "Xmp.exif.PixelXDimension", std::to_string(width));
        const bool bHeight = ReplaceIfPresent<Exiv2::XmpKey>(data, "Xmp.exif.PixelYDimension", std::to_string(height));
        return bOrientation || bWidth || bHeight;
    });
}

void RemovePrivateData(PictureMetadata& metadata)
{
    const std::lock_guard lock(Exiv2Lock());
    Exif exif = DecodeExif(metadata.exif);
    // Exif that cannot be parsed cannot be searched for private entries either, so it is encoded
    // to nothing. If nothing was erased, the block keeps its bytes.
    if (!exif.valid || EraseWhere(exif.data, IsPrivateExif))
        metadata.exif = EncodeExif(exif, metadata.exif);
    EditXmp(metadata.xmp, [](Exiv2::XmpData& data) { return EraseWhere(data, IsPrivateXmp); });
    // Done even when the record has no private entries, since the other Photoshop resources have
    // to go in any case.
    if (!metadata.iptc.isEmpty())
        metadata.iptc = PublicIptc(metadata.iptc);
}

// Rebuilds the file around its picture data: start marker, leading APP0, the new metadata, the
// remaining header segments, then everything from the scan on. A file with APP0, a comment and
// tables comes out as APP0, new metadata, tables.
QByteArray WithMetadata(const QByteArray& jpeg, const PictureMetadata& metadata)
{
    QByteArray out;
    // Room for one full segment beyond the picture; larger metadata merely makes the array grow.
    out.reserve(jpeg.size() + 65536);
    // The two bytes of the start marker, which the segment walk does not hand over; jpeg must hold
    // at least these.
    out.append(jpeg.constData(), 2);
    bool bMetadataWritten = false;
    const qsizetype sos = WalkJpegSegments(jpeg, [&](const JpegSegment& segment) {
        // Old metadata is skipped, not merged: what the caller leaves out of metadata is gone from
        // the result.
        if (IsMetadataSegment(segment.marker))
            return;
        const QByteArrayView whole(jpeg.constData() + segment.start, segment.end - segment.start);
        if (segment.marker == kJpegApp0 && !bMetadataWritten) {
            out.append(whole);  // JFIF comes first
            return;
        }
        // The first kept segment that is not a leading APP0 triggers the metadata, exactly once.
        if (!bMetadataWritten) {
            out.append(MetadataSegments(metadata));
            bMetadataWritten = true;
        }
        out.append(whole);
    });
    // An unreadable header gives empty bytes, which EncodeJpeg reports as a failure.
    if (sos < 0)
        return {};
    // Reached when the header held nothing but APP0 and old metadata; the new metadata must still
    // come before the scan.
    if (!bMetadataWritten)
        out.append(MetadataSegments(metadata));
    // Copied byte for byte, so the compressed picture is unchanged.
    out.append(jpeg.constData() + sos, jpeg.size() - sos);
    return out;
}

void AttachMetadata(fipImage& img, const PictureMetadata& metadata)
{
    QByteArray data;
    if (!metadata.isEmpty()) {
        QDataStream stream(&data, QIODevice::WriteOnly);
        // MetadataOf reads the fields back in this same order; a field added or moved here must
        // change there too.
        stream << metadata.exif << metadata.xmp << metadata.iptc << metadata.icc << metadata.comments;
    }
    SetPictureTag(img, kTag, data);
}

PictureMetadata MetadataOf(const fipImage& img)
{
    PictureMetadata metadata;
    QDataStream stream(PictureTag(img, kTag));
    stream >> metadata.exif >> metadata.xmp >> metadata.iptc >> metadata.icc >> metadata.comments;
    // A picture without the tag, or with one cut short, runs the stream past its end; the result
    // is then empty metadata, never a partly filled one.
    return stream.status() == QDataStream::Ok ? metadata : PictureMetadata{};
}
