#pragma once
// A section caption written downwards in the narrow strip left of a table's rows, centred between
// the strip's rules and lowered a half point at a time until it keeps 0.5 mm clear of both. The
// report faces set stacked characters 1.1 em apart, each glyph filling the first em of its place.
#include <string>

#include "reports/Page.h"

namespace dorvo::reports {

inline void StripCaption(PageWriter& p, const std::string& caption, double x, double top, double bottom,
                         double size) {
    constexpr double kMillimetresPerPoint = 25.4 / 72.0;
    constexpr double kLineEms = 1.1, kClear = 0.5, kStep = 0.5;
    double characters = 0;
    for (const char c : caption) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            characters += 1;  // not a continuation byte
    }
    const auto height = [characters](double points) {
        return characters > 0 ? (kLineEms * (characters - 1) + 1) * points * kMillimetresPerPoint : 0;
    };
    while (size > kStep && height(size) > top - bottom - 2 * kClear)
        size -= kStep;
    p.Vertical(caption, x, (top + bottom + height(size)) / 2, size);
}

}  // namespace dorvo::reports
