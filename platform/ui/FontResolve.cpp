#include "platform/ui/FontResolve.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/MulDiv.h"

namespace {

const char* const kSans = "Liberation Sans";
const char* const kSerif = "Liberation Serif";
const char* const kMono = "Liberation Mono";
const char* const kCjk = "WenQuanYi Micro Hei";

// Cell height of the system font's stand-in: the height of the bitmap system
// font at 96 dpi, which the program's layouts were made for.
constexpr LONG kSystemCellHeight = 16;

struct FaceMapping {
    const char* face;  // lower case
    const char* family;
};

const FaceMapping kFaces[] = {
    {"arial", kSans},
    {"ms sans serif", kSans},
    {"microsoft sans serif", kSans},
    {"ms shell dlg", kSans},
    {"ms shell dlg 2", kSans},
    {"helvetica", kSans},
    {"tahoma", kSans},
    {"verdana", kSans},
    {"microsoft verdana", kSans},
    {"system", kSans},
    {"times new roman", kSerif},
    {"times", kSerif},
    {"ms serif", kSerif},
    {"courier new", kMono},
    {"courier", kMono},
    {"fixedsys", kMono},
    {"terminal", kMono},
    {"simsun", kCjk},
    {"nsimsun", kCjk},
    {"simhei", kCjk},
    {"microsoft yahei", kCjk},
    {"宋体", kCjk},
    {"新宋体", kCjk},
    {"黑体", kCjk},
    {"微软雅黑", kCjk},
};

QString LowerCase(const char* face)
{
    return QString::fromUtf8(face ? face : "").trimmed().toLower();
}

const char* FamilyByKind(BYTE pitchAndFamily)
{
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return kSerif;
    if ((pitchAndFamily & 0xF0) == FF_MODERN || (pitchAndFamily & 0x03) == FIXED_PITCH)
        return kMono;
    return kSans;
}

int CellHeight(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

// The em size in pixels whose cell height comes closest to the wanted one
// (the smaller size on a tie, so that text keeps to its line).
int PixelSizeForCellHeight(const QFont& font, int cellHeight)
{
    QFont probe = font;
    probe.setPixelSize(200);
    const QFontMetricsF metrics(probe);
    const double cellPerEm = (metrics.ascent() + metrics.descent()) / 200.0;
    const int lower = std::max(1, static_cast<int>(std::floor(cellHeight / cellPerEm)));
    const int upper = lower + 1;
    const int lowerMiss = std::abs(CellHeight(font, lower) - cellHeight);
    // Nothing comes closer than an exact fit, and measuring the next size
    // would load a font engine of its own.
    if (lowerMiss == 0)
        return lower;
    const int upperMiss = std::abs(CellHeight(font, upper) - cellHeight);
    return upperMiss < lowerMiss ? upper : lower;
}

bool IsSystemFace(const char* face)
{
    return LowerCase(face) == QLatin1String("system");
}

}  // namespace

QStringList FontFamiliesForFace(const char* face, BYTE pitchAndFamily, BYTE charSet)
{
    const QString name = LowerCase(face);
    const char* family = nullptr;
    for (const FaceMapping& mapping : kFaces) {
        if (name == QString::fromUtf8(mapping.face)) {
            family = mapping.family;
            break;
        }
    }
    if (!family)
        family = (charSet == GB2312_CHARSET || charSet == CHINESEBIG5_CHARSET) ? kCjk : FamilyByKind(pitchAndFamily);
    QStringList families{QString::fromLatin1(family)};
    if (family != kCjk)
        families << QString::fromLatin1(kCjk);
    return families;
}

LOGFONT SystemFontDescription()
{
    LOGFONT description{};
    description.lfHeight = kSystemCellHeight;
    description.lfWeight = FW_BOLD;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    SetLogFontFace(description, "System");
    return description;
}

namespace {

QFont Resolve(const LOGFONT& description)
{
    QFont font;
    font.setFamilies(FontFamiliesForFace(description.lfFaceName, description.lfPitchAndFamily, description.lfCharSet));
    const bool system = IsSystemFace(description.lfFaceName);
    const LONG weight = system ? FW_BOLD : description.lfWeight;
    font.setWeight(static_cast<QFont::Weight>(weight <= 0 ? FW_NORMAL : std::min<LONG>(weight, 1000)));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    if (description.lfQuality == NONANTIALIASED_QUALITY)
        font.setStyleStrategy(QFont::NoAntialias);

    LONG height = description.lfHeight;
    if (height == 0 || system)
        height = kSystemCellHeight;
    font.setPixelSize(height < 0 ? static_cast<int>(-height) : PixelSizeForCellHeight(font, height));

    if (description.lfWidth > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * description.lfWidth / natural)), 1, 4000));
    }
    return font;
}

}  // namespace

// Every window and font object asks for its font: the answer for a description
// is kept, which saves measuring the face again and lets the fonts share Qt's
// loaded glyphs.
QFont ResolveLogFont(const LOGFONT& description)
{
    static std::mutex lock;
    static std::map<std::string, QFont> resolved;
    // The face up to its end: what follows the terminator is not part of it.
    std::string key(reinterpret_cast<const char*>(&description), offsetof(LOGFONT, lfFaceName));
    key.append(description.lfFaceName, strnlen(description.lfFaceName, LF_FACESIZE));
    {
        std::lock_guard guard(lock);
        if (auto found = resolved.find(key); found != resolved.end())
            return found->second;
    }
    // Measured outside the lock, so that threads resolve in parallel; the
    // first answer kept is the one every thread gets.
    QFont font = Resolve(description);
    std::lock_guard guard(lock);
    return resolved.emplace(std::move(key), std::move(font)).first->second;
}

LONG PointSizeToHeight(int tenthsOfPoint, int dotsPerInch)
{
    return -MulDiv(std::abs(tenthsOfPoint), dotsPerInch, 720);
}
