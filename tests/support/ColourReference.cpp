// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourReference.h"

#include <algorithm>
#include <cstdlib>
#include <lcms2.h>

namespace {

// Converts colours with Little CMS and builds a table-based profile as input for such conversions.
// LcmsConverted and LcmsFromCmyk hand their colours as packed bytes to Converted, which opens both
// profiles, converts pixel by pixel and closes what it opened. OpenOrSrgb gives an empty profile
// the meaning of sRGB, and its caller has to close the handle. ColourDifference reduces two result
// lists to one number.
cmsHPROFILE OpenOrSrgb(const QByteArray& icc)
{
    return icc.isEmpty() ? cmsCreate_sRGBProfile() : cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
}

// count pixels of format (3 or 4 bytes each) converted from the colours of from into to's,
// perceptual with black point compensation, as 0xRRGGBB.
std::vector<int> Converted(const QByteArray& from, const QByteArray& to, cmsUInt32Number format, const unsigned char* pixels,
                           size_t count)
{
    cmsHPROFILE source = OpenOrSrgb(from);
    cmsHPROFILE target = OpenOrSrgb(to);
    cmsHTRANSFORM transform = cmsCreateTransform(source, format, target, TYPE_RGB_8, INTENT_PERCEPTUAL, cmsFLAGS_BLACKPOINTCOMPENSATION);
    std::vector<int> converted;
    // Without a transform the result stays empty, which ColourDifference reports as 255 against a
    // list that has colours.
    for (size_t i = 0; i < count && transform; ++i) {
        unsigned char out[3] = {};
        // T_CHANNELS takes the step from the format: 3 bytes a pixel for TYPE_RGB_8, 4 for
        // TYPE_CMYK_8.
        cmsDoTransform(transform, pixels + i * T_CHANNELS(format), out, 1);
        converted.push_back(out[0] << 16 | out[1] << 8 | out[2]);
    }
    if (transform)
        cmsDeleteTransform(transform);
    cmsCloseProfile(target);
    if (source)
        cmsCloseProfile(source);
    return converted;
}

// Fills a table entry (Lab) with the colour of an RGB one, converted by the transform in cargo.
cmsInt32Number SampleColour(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), in, out, 1);
    // Returning 0 would make Little CMS stop sampling.
    return 1;
}

}  // namespace

QByteArray TableProfile(const QByteArray& from)
{
    // 17 points for each of three channels make 4913 table entries; colours between them are
    // interpolated.
    constexpr cmsUInt32Number kGridPoints = 17;
    cmsHPROFILE source = OpenOrSrgb(from);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(source, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_PERCEPTUAL, 0);
    cmsHPROFILE table = cmsCreateProfilePlaceholder(nullptr);
    // TYPE_Lab_16 is the version 4 encoding of Lab, so a version 4 profile matches the table's
    // numbers.
    cmsSetProfileVersion(table, 4.3);
    cmsSetDeviceClass(table, cmsSigInputClass);
    cmsSetColorSpace(table, cmsSigRgbData);
    cmsSetPCS(table, cmsSigLabData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsStage* clut = cmsStageAllocCLut16bit(nullptr, kGridPoints, 3, 3, nullptr);
    // Each grid point goes through toLab here, so the transform must live until this call returns.
    cmsStageSampleCLut16bit(clut, SampleColour, toLab, 0);
    // A table is stored between two sets of curves, here ones that change nothing.
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsPipelineInsertStage(pipeline, cmsAT_END, clut);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsWriteTag(table, cmsSigAToB0Tag, pipeline);
    cmsWriteTag(table, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsUInt32Number size = 0;
    // Without a buffer this only reports the size needed; the second call writes the bytes.
    cmsSaveProfileToMem(table, nullptr, &size);
    QByteArray icc(qsizetype(size), '\0');
    cmsSaveProfileToMem(table, icc.data(), &size);
    // The pipeline owns the stages inserted into it and frees them too.
    cmsPipelineFree(pipeline);
    cmsCloseProfile(table);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(source);
    return icc;
}

std::vector<int> LcmsConverted(const QByteArray& from, const QByteArray& to, const std::vector<int>& colours)
{
    std::vector<unsigned char> pixels;
    // 0x123456 becomes the bytes 0x12, 0x34, 0x56.
    for (const int colour : colours)
        pixels.insert(pixels.end(), {static_cast<unsigned char>(colour >> 16), static_cast<unsigned char>(colour >> 8),
                                     static_cast<unsigned char>(colour)});
    return Converted(from, to, TYPE_RGB_8, pixels.data(), colours.size());
}

std::vector<int> LcmsFromCmyk(const QByteArray& from, const std::vector<Inks>& inks)
{
    return Converted(from, {}, TYPE_CMYK_8, reinterpret_cast<const unsigned char*>(inks.data()), inks.size());
}

int ColourDifference(const std::vector<int>& a, const std::vector<int>& b)
{
    int nWorst = a.size() == b.size() ? 0 : 255;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // For 0x102030 and 0x10252E the channels differ by 0, 5 and 2, so the result is 5.
        for (const int shift : {16, 8, 0})
            nWorst = std::max(nWorst, std::abs((a[i] >> shift & 0xff) - (b[i] >> shift & 0xff)));
    }
    return nWorst;
}
