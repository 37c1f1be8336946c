// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HeifReader.h"

#include "core/ColourProfiles.h"
#include "core/DecodeBudget.h"
#include "core/FittedPicture.h"
#include "core/HeifLayout.h"
#include "core/PictureBudget.h"
#include "core/PictureMetadata.h"

#include <QImage>
#include <libheif/heif.h>
#include <memory>
#include <vector>

namespace {

// libheif's objects, released when they go out of scope.
struct HeifDeleter {
    void operator()(heif_context* p) const { heif_context_free(p); }
    void operator()(heif_image_handle* p) const { heif_image_handle_release(p); }
    void operator()(heif_image* p) const { heif_image_release(p); }
    void operator()(heif_decoding_options* p) const { heif_decoding_options_free(p); }
    void operator()(heif_color_profile_nclx* p) const { heif_nclx_color_profile_free(p); }
};
template <typename T>
using HeifPtr = std::unique_ptr<T, HeifDeleter>;

// The body of the file's meta box, found by walking its top-level boxes without reading the
// others (the coded pictures); empty when there is none or it is larger than any metadata.
QByteArray MetaBody(QFile& file)
{
    const qint64 size = file.size();
    for (qint64 at = 0; at + 8 <= size;) {
        if (!file.seek(at))
            return {};
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            return {};
        const auto field = [&header](int from, int bytes) {
            quint64 value = 0;
            for (int i = from; i < from + bytes; ++i)
                value = value << 8 | uchar(header[i]);
            return value;
        };
        quint64 boxSize = field(0, 4);
        qint64 headerSize = 8;
        if (boxSize == 1 && header.size() == 16) {
            boxSize = field(8, 8);
            headerSize = 16;
        } else if (boxSize == 0) {
            boxSize = quint64(size - at);  // the box runs to the end
        }
        if (boxSize < quint64(headerSize) || boxSize > quint64(size - at))
            return {};
        if (header.mid(4, 4) == "meta") {
            if (qint64(boxSize) > kMaxMetadataBytes || !file.seek(at + headerSize))
                return {};
            return file.read(qint64(boxSize) - headerSize);
        }
        at += qint64(boxSize);
    }
    return {};
}

// The metadata blocks of handle of a type ("Exif" or "mime"), with a content type when given.
QByteArray HeifMetadata(heif_image_handle* handle, const char* type, const char* contentType = nullptr)
{
    heif_item_id id = 0;
    const int count = heif_image_handle_get_list_of_metadata_block_IDs(handle, type, &id, 1);
    if (count < 1 || (contentType && qstrcmp(heif_image_handle_get_metadata_content_type(handle, id), contentType) != 0))
        return {};
    QByteArray data(qsizetype(heif_image_handle_get_metadata_size(handle, id)), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(handle, id, data.data()).code != heif_error_Ok)
        return {};
    return data;
}

// The TIFF structure of the Exif block of a HEIF file (which puts a 4-byte offset to it first);
// empty when there is none.
QByteArray HeifExif(heif_image_handle* handle)
{
    const QByteArray block = HeifMetadata(handle, "Exif");
    if (block.size() < 4)
        return {};
    const quint32 offset = quint32(uchar(block[0])) << 24 | quint32(uchar(block[1])) << 16 | quint32(uchar(block[2])) << 8 | uchar(block[3]);
    if (offset > quint32(block.size() - 4))
        return {};
    return block.mid(4 + offset);
}

// A profile of the colours a colour box (nclx) gives, with the chromaticities libheif knows for
// its primaries; empty when they are sRGB's.
QByteArray ColourBoxProfile(const heif_color_profile_nclx& nclx)
{
    const Primaries chromaticities{nclx.color_primary_red_x,   nclx.color_primary_red_y,  nclx.color_primary_green_x,
                                   nclx.color_primary_green_y, nclx.color_primary_blue_x, nclx.color_primary_blue_y,
                                   nclx.color_primary_white_x, nclx.color_primary_white_y};
    return CodePointProfile(nclx.color_primaries, nclx.transfer_characteristics, &chromaticities);
}

// The colour profile of handle: its own ICC profile, else one made from its colour box.
QByteArray HeifProfile(heif_image_handle* handle)
{
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
    if (!profile.isEmpty() && heif_image_handle_get_raw_color_profile(handle, profile.data()).code == heif_error_Ok)
        return profile;
    heif_color_profile_nclx* raw = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &raw).code != heif_error_Ok || !raw)
        return {};
    const HeifPtr<heif_color_profile_nclx> nclx(raw);
    return ColourBoxProfile(*nclx);
}

// The largest thumbnail of handle whose shape matches the picture's (so it is upright as the
// picture is) and which is smaller than it; null when there is none.
HeifPtr<heif_image_handle> MatchingThumbnail(heif_image_handle* handle)
{
    const int count = heif_image_handle_get_number_of_thumbnails(handle);
    if (count <= 0)
        return nullptr;
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    heif_image_handle_get_list_of_thumbnail_IDs(handle, ids.data(), count);
    const int width = heif_image_handle_get_width(handle);
    const int height = heif_image_handle_get_height(handle);
    HeifPtr<heif_image_handle> best;
    for (const heif_item_id id : ids) {
        heif_image_handle* raw = nullptr;
        if (heif_image_handle_get_thumbnail(handle, id, &raw).code != heif_error_Ok)
            continue;
        HeifPtr<heif_image_handle> thumbnail(raw);
        const int w = heif_image_handle_get_width(raw);
        const int h = heif_image_handle_get_height(raw);
        if (w <= 0 || h <= 0 || w >= width || h >= height || (w > h) != (width > height))
            continue;
        if (!best || w > heif_image_handle_get_width(best.get()))
            best = std::move(thumbnail);
    }
    return best;
}

// Decodes the primary picture of the HEIF file in bytes, or its thumbnail when asked and there
// is one, with the file's rotation and mirror properties applied.
ReadProblem Decode(const QByteArray& bytes, bool bThumbnail, PictureRead& picture)
{
    HeifPtr<heif_context> context(heif_context_alloc());
    heif_context_set_maximum_image_size_limit(context.get(), int(kMaxPictureSide));
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.constData(), size_t(bytes.size()), nullptr).code != heif_error_Ok)
        return ReadProblem::damaged;
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return ReadProblem::damaged;
    HeifPtr<heif_image_handle> handle(rawHandle);
    const int handleWidth = heif_image_handle_get_width(rawHandle);
    const int handleHeight = heif_image_handle_get_height(rawHandle);
    if (!WithinPixelLimit(handleWidth, handleHeight))
        return ReadProblem::overPixelLimit;
    // A grid or overlay is put together on a canvas of the size its own description names,
    // and every coded picture is decoded at the size its own parameters name; neither need be
    // the size the file declares, and a few damaged bytes can ask for hundreds of megapixels,
    // which cost minutes to fill. No side may be longer than twice the longest declared one.
    const quint64 declaredPixels = quint64(std::max(0, heif_image_handle_get_ispe_width(rawHandle)))
        * quint64(std::max(0, heif_image_handle_get_ispe_height(rawHandle)));
    HeifLayout layout;
    if (!ReadHeifLayout(bytes, layout) || !DecodesWithinDeclared(layout, declaredPixels))
        return ReadProblem::damaged;
    heif_context_set_maximum_image_size_limit(context.get(), 2 * std::max(handleWidth, handleHeight) + 1);

    // The thumbnail, when one is wanted and there is one, is decoded in the primary's place and
    // carries the primary's size.
    HeifPtr<heif_image_handle> thumbnail = bThumbnail ? MatchingThumbnail(rawHandle) : nullptr;
    heif_image_handle* decoded = thumbnail ? thumbnail.get() : rawHandle;
    const bool alpha = heif_image_handle_has_alpha_channel(decoded);
    HeifPtr<heif_decoding_options> options(heif_decoding_options_alloc());
    heif_image* rawImage = nullptr;
    if (heif_decode_image(decoded, &rawImage, heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()).code != heif_error_Ok)
        return ReadProblem::damaged;
    HeifPtr<heif_image> image(rawImage);
    int stride = 0;
    const uint8_t* plane = heif_image_get_plane_readonly(rawImage, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(rawImage, heif_channel_interleaved);
    const int height = heif_image_get_height(rawImage, heif_channel_interleaved);
    if (!plane || !WithinPixelLimit(width, height))
        return ReadProblem::damaged;
    if (!OnWhite(QImage(plane, width, height, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888), picture.img))
        return ReadProblem::damaged;
    PictureMetadata metadata;
    metadata.exif = HeifExif(rawHandle);
    metadata.xmp = HeifMetadata(rawHandle, "mime", "application/rdf+xml");
    metadata.icc = HeifProfile(rawHandle);
    AttachMetadata(picture.img, metadata);
    if (thumbnail)
        MarkFullSize(picture.img, QSize(handleWidth, handleHeight));
    return ReadProblem::none;
}

}  // namespace

void CHeifReader::Read(QFile& file, QSize, PictureRead& picture) const
{
    ReadPrimary(file, false, picture);
}

void CHeifReader::ReadFirstLook(QFile& file, QSize, PictureRead& picture) const
{
    ReadPrimary(file, true, picture);
}

void CHeifReader::ReadPrimary(QFile& file, bool bThumbnail, PictureRead& picture) const
{
    ReadReport& report = picture.report;
    const std::optional<quint64> declared = DeclaredHeifPixels(MetaBody(file));
    if (!declared)
        report.problem = ReadProblem::damaged;
    else if (report.nFileSize > MaxPictureFileBytes(*declared))
        report.problem = ReadProblem::overBudget;
    if (report.problem != ReadProblem::none || !file.seek(0))
        return;
    const CDecodeAllowance allowance(*declared);
    report.problem = Decode(file.readAll(), bThumbnail, picture);
}
