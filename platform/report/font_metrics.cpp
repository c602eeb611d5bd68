/*
 * Estimates how wide a UTF-8 string prints by summing a per-character advance, in thousandths of
 * the font size, and scaling by the size. A line's height is a fixed multiple of the size. Only
 * bold selects different widths; italic is not read.
 */
#include "platform/report/font_metrics.h"

#include <array>

#include "platform/runtime/utf8.h"

namespace report {

namespace {

// Advance widths of DejaVu Sans and DejaVu Sans Bold (the fonts the Qt backend draws reports with) in
// thousandths of the font size, read from the fonts' horizontal metrics: printable ASCII (32-126), then
// Latin-1 (160-255), then a few punctuation marks.
constexpr std::array<short, 95> kRegularAscii = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361,  318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635,  611, 732, 684, 989, 685,
    611, 685, 390, 337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352,  635, 634, 278, 278, 579,
    278, 974, 634, 612, 635, 635, 411, 521, 392, 634, 592, 818, 592, 592,  525, 636, 337, 636, 838,
};
constexpr std::array<short, 96> kRegularLatin1 = {
    318, 401, 636, 636, 636, 636, 337, 500, 500, 1000, 471, 612, 838, 361, 1000, 500, 500, 838, 401, 401,
    500, 636, 636, 318, 500, 401, 471, 612, 969, 969,  969, 531, 684, 684, 684,  684, 684, 684, 974, 698,
    632, 632, 632, 632, 295, 295, 295, 295, 775, 748,  787, 787, 787, 787, 787,  838, 787, 732, 732, 732,
    732, 611, 605, 630, 613, 613, 613, 613, 613, 613,  982, 550, 615, 615, 615,  615, 278, 278, 278, 278,
    612, 634, 612, 612, 612, 612, 612, 838, 612, 634,  634, 634, 634, 592, 635,  592,
};
constexpr std::array<short, 95> kBoldAscii = {
    348, 456,  521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415,  380, 365, 696, 696,  696,
    696, 696,  696, 696, 696, 696,  696, 400, 400, 838, 838, 838, 580, 1000, 774, 762, 734, 830,  683,
    683, 821,  837, 372, 372, 775,  637, 995, 837, 850, 733, 850, 770, 720,  682, 812, 774, 1103, 771,
    724, 725,  457, 365, 457, 838,  500, 500, 675, 716, 593, 716, 678, 435,  716, 712, 343, 343,  665,
    343, 1042, 712, 687, 716, 716,  493, 595, 478, 712, 652, 924, 645, 652,  582, 712, 365, 712,  838,
};
constexpr std::array<short, 96> kBoldLatin1 = {
    348, 456, 696, 696, 636, 696, 365, 500, 500,  1000, 564,  646, 838, 415, 1000, 500, 500, 838, 438,  438,
    500, 736, 636, 380, 500, 438, 564, 646, 1035, 1035, 1035, 580, 774, 774, 774,  774, 774, 774, 1085, 734,
    683, 683, 683, 683, 372, 372, 372, 372, 838,  837,  850,  850, 850, 850, 850,  838, 850, 812, 812,  812,
    812, 724, 738, 719, 675, 675, 675, 675, 675,  675,  1048, 593, 678, 678, 678,  678, 343, 343, 343,  343,
    687, 712, 687, 687, 687, 687, 687, 838, 687,  712,  712,  712, 712, 652, 716,  652,
};

struct Punctuation {
    char32_t codePoint;
    short regular;
    short bold;
};

constexpr std::array<Punctuation, 9> kPunctuation = {{
    {0x2013, 500, 500},
    {0x2014, 1000, 1000},
    {0x2018, 318, 380},
    {0x2019, 318, 380},
    {0x201C, 518, 657},
    {0x201D, 518, 657},
    {0x2022, 590, 639},
    {0x2026, 1000, 1000},
    {0x20AC, 636, 696},
}};

// Most other characters are about as wide as a digit.
constexpr short kOtherRegular = 636;
constexpr short kOtherBold = 696;

int advance(char32_t c, bool bold) {
    // Printable ASCII and Latin-1 are indexed from their range's first code point. Other
    // characters are matched exactly against the punctuation list, then fall back to the default
    // width.
    if (c >= 32 && c <= 126) {
        return (bold ? kBoldAscii : kRegularAscii)[c - 32];
    }
    if (c >= 160 && c <= 255) {
        return (bold ? kBoldLatin1 : kRegularLatin1)[c - 160];
    }
    for (const Punctuation& p : kPunctuation) {
        if (p.codePoint == c) {
            return bold ? p.bold : p.regular;
        }
    }
    return bold ? kOtherBold : kOtherRegular;
}

}  // namespace

double textWidth(std::string_view text, const Font& font) {
    long total = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        // The loop relies on decode moving offset past each character it reads.
        total += advance(runtime::utf8::decode(text, offset), font.bold);
    }
    // Three characters found in no table, at size 12 and regular: 3 × 636 = 1908 thousandths,
    // times 12 / 1000 gives 22.896 points.
    return static_cast<double>(total) * font.size / 1000.0;
}

double lineHeight(const Font& font) {
    return font.size * 1.2;
}

}  // namespace report
