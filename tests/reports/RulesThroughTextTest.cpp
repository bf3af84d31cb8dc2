// No rule of a printed page runs through a text, and no text stands over another. A text's box is
// estimated from the page model alone, as the renderer places it: its nominal size (lowered to its
// fit width as the renderer lowers it), its anchor and its characters, a full-width character 1 em
// wide and a half-width one (ASCII, half-width katakana) 0.5 em. The renderer sets lines (and the
// characters of a vertical text) 1.1 em apart, the IPA faces' ascent and descent; the glyphs fill
// the first em of each. Lines, rectangle outlines and polylines are rules; filled areas without an
// outline are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "dataset/DatasetLoader.h"
#include "reports/LicenceLine.h"
#include "reports/ReportBuilder.h"
#include "scoring/current/CurrentTableLoad.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo::reports {
namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72.0;
constexpr double kFitStep = 0.5;  // points, as the renderer lowers a fitted text
constexpr double kLineEms = 1.1;  // the line advance of the IPA faces
// How far a rule may reach into a text's estimated box and still only touch it: the box is the
// em square of each character, and a glyph keeps clear of its em square's edges by about a tenth
// of an em (0.28 mm at 8 pt).
constexpr double kTouch = 0.3;

struct Box {
    double left, bottom, right, top;
};

struct Segment {
    double x1, y1, x2, y2;
};

// The characters of a UTF-8 text, each as its code point.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool HalfWidth(char32_t c) {
    return c < 0x7F || (c >= 0xFF61 && c <= 0xFF9F);
}

// A line's width in ems.
double Ems(const std::string& line) {
    double ems = 0;
    for (const char32_t c : CodePoints(line))
        ems += HalfWidth(c) ? 0.5 : 1.0;
    return ems;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

Box TextBox(const TextItem& t) {
    const std::vector<std::string> lines = LinesOf(t.text);
    double widest = 0;
    for (const auto& line : lines)
        widest = std::max(widest, Ems(line));
    double size = t.size;
    if (t.fitWidth > 0) {
        while (size > kFitStep && widest * size * kMillimetresPerPoint >= t.fitWidth)
            size -= kFitStep;
    }
    const double em = size * kMillimetresPerPoint;
    const double width = widest * em;
    // From the top of the first line to the end of the last line's glyphs.
    const auto inked = [em](std::size_t count) {
        return (kLineEms * static_cast<double>(count - 1) + 1) * em;
    };
    const double n = static_cast<double>(lines.size());
    const double top = t.y + kLineEms * em * n / 2;  // of a block centred on y
    switch (t.anchor) {
        case Anchor::TopLeft:
            return {t.x, t.y - inked(lines.size()), t.x + width, t.y};
        case Anchor::Centre:
            return {t.x - width / 2, top - inked(lines.size()), t.x + width / 2, top};
        case Anchor::Right:
            return {t.x - width, top - inked(lines.size()), t.x, top};
        case Anchor::Left:
            return {t.x, top - inked(lines.size()), t.x + width, top};
        case Anchor::Vertical: {
            // Each character on its own line, centred on x.
            double widestCharacter = 0;
            std::size_t count = 0;
            for (const auto& line : lines) {
                for (const char32_t c : CodePoints(line)) {
                    widestCharacter = std::max(widestCharacter, HalfWidth(c) ? 0.5 : 1.0);
                    ++count;
                }
            }
            return {t.x - widestCharacter * em / 2, t.y - inked(std::max<std::size_t>(count, 1)),
                    t.x + widestCharacter * em / 2, t.y};
        }
        case Anchor::Spread:
            return {t.x, t.y - em, t.x + t.fitWidth, t.y};
    }
    return {};
}

std::vector<Segment> RulesOf(const PageItem& item) {
    if (const auto* l = std::get_if<LineItem>(&item))
        return {{l->x1, l->y1, l->x2, l->y2}};
    if (const auto* r = std::get_if<RectItem>(&item)) {
        if (!r->outline)
            return {};
        const double x2 = r->x + r->width, y2 = r->y + r->height;
        return {{r->x, r->y, x2, r->y}, {x2, r->y, x2, y2}, {x2, y2, r->x, y2}, {r->x, y2, r->x, r->y}};
    }
    if (const auto* pl = std::get_if<PolylineItem>(&item)) {
        std::vector<Segment> out;
        const auto& p = pl->points;
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            out.push_back({p[i].first, p[i].second, p[i + 1].first, p[i + 1].second});
        if (pl->closed && p.size() > 2)
            out.push_back({p.back().first, p.back().second, p[0].first, p[0].second});
        return out;
    }
    return {};
}

// Whether the segment enters the box (clipped against each of its four edges in turn).
bool Enters(const Segment& s, const Box& b) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    double from = 0, to = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - b.left, b.right - s.x1, s.y1 - b.bottom, b.top - s.y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0)
            from = std::max(from, r);
        else
            to = std::min(to, r);
        if (from > to)
            return false;
    }
    return true;
}

// Each text a rule runs through, with the rule: "完成工事高 (124.5, 185.0) × (128.0, 188.0)–(128.0, 32.0)".
std::vector<std::string> RulesThroughText(const Page& page) {
    std::vector<Segment> rules;
    for (const auto& item : page.items) {
        for (const Segment& s : RulesOf(item))
            rules.push_back(s);
    }
    std::vector<std::string> found;
    for (const auto& item : page.items) {
        const auto* t = std::get_if<TextItem>(&item);
        if (!t)
            continue;
        const Box b = TextBox(*t);
        const Box inner{b.left + kTouch, b.bottom + kTouch, b.right - kTouch, b.top - kTouch};
        if (inner.left >= inner.right || inner.bottom >= inner.top)
            continue;
        for (const Segment& s : rules) {
            if (!Enters(s, inner))
                continue;
            char where[160];
            std::snprintf(where, sizeof where, " (%.1f, %.1f) × (%.1f, %.1f)–(%.1f, %.1f)", t->x, t->y, s.x1,
                          s.y1, s.x2, s.y2);
            found.push_back(t->text + where);
        }
    }
    return found;
}

// Each pair of texts whose boxes overlap by more than a touch: "A (x, y) × B (x, y)".
std::vector<std::string> TextsOverText(const Page& page) {
    std::vector<std::pair<const TextItem*, Box>> texts;
    for (const auto& item : page.items) {
        if (const auto* t = std::get_if<TextItem>(&item))
            texts.emplace_back(t, TextBox(*t));
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            const Box& a = texts[i].second;
            const Box& b = texts[k].second;
            const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double up = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
            if (across <= 2 * kTouch || up <= 2 * kTouch)
                continue;
            char where[160];
            std::snprintf(where, sizeof where, " (%.1f, %.1f) × ", texts[i].first->x, texts[i].first->y);
            char other[80];
            std::snprintf(other, sizeof other, " (%.1f, %.1f)", texts[k].first->x, texts[k].first->y);
            found.push_back(texts[i].first->text + where + texts[k].first->text + other);
        }
    }
    return found;
}

TextItem Text(const char* text, double x, double y, double size, Anchor anchor, double fitWidth = 0) {
    TextItem t{text, x, y, size, Face::Mincho, false, anchor};
    t.fitWidth = fitWidth;
    return t;
}

// The estimate itself: 8 pt is 2.822 mm an em, so "完成工事高" centred on 124.5 spans 117.44 to
// 131.56 mm; centred on 185 mm, its line of 1.1 em runs from 186.55 mm and its glyphs end an em
// lower, at 183.73 mm.
TEST(RulesThroughText, ARuleCrossesATextsBoxButMayTouchIt) {
    struct Case {
        const char* what;
        TextItem text;
        Segment rule;
        bool crosses;
    };
    const Case cases[] = {
        {"a column rule through a centred heading",
         Text("完成工事高", 124.5, 185, 8, Anchor::Centre),
         {128, 188, 128, 32},
         true},
        {"a column rule beside it",
         Text("完成工事高", 124.5, 185, 8, Anchor::Centre),
         {131.7, 188, 131.7, 32},
         false},
        {"a row rule touching its bottom",
         Text("完成工事高", 124.5, 185, 8, Anchor::Centre),
         {100, 183.9, 150, 183.9},
         false},
        {"a row rule 0.4 mm inside its bottom",
         Text("完成工事高", 124.5, 185, 8, Anchor::Centre),
         {100, 184.13, 150, 184.13},
         true},
        // An amount of eleven half-width characters right of 126: 5.5 em = 15.52 mm to 110.48.
        {"an amount's left end over a rule",
         Text("999,999,999", 126, 170, 8, Anchor::Right),
         {111, 175, 111, 165},
         true},
        // Two characters stacked down from 75 mm: the second's glyph ends 2.1 em (5.93 mm) lower, at 69.07
        // mm.
        {"a rule under a vertical caption",
         Text("検算", 16.5, 75, 8, Anchor::Vertical),
         {13, 72.5, 20, 72.5},
         true},
        {"a rule touching its last character",
         Text("検算", 16.5, 75, 8, Anchor::Vertical),
         {13, 69.2, 20, 69.2},
         false},
        {"a rule through its last character",
         Text("検算", 16.5, 75, 8, Anchor::Vertical),
         {13, 69.6, 20, 69.6},
         true},
        // Eight full-width characters at 10 pt are 28.2 mm: lowered to 9.5 pt, 26.8 mm from 97.5 to 124.3 mm.
        {"a fitted text lowered to its width",
         Text("その他資本剰余金", 97.5, 71.8, 10, Anchor::TopLeft, 27),
         {125, 227, 125, 25.4},
         false},
        {"a fitted text over a rule",
         Text("その他資本剰余金", 97.5, 71.8, 10, Anchor::TopLeft, 27),
         {123.5, 227, 123.5, 25.4},
         true},
        // The diagonal of a heading cell falls 16 mm over 29 mm: 220.4 mm at x 20, above 科目's box
        // (213.5 to 217 mm) at 10 to 17.1 mm, through a box reaching 221 mm there.
        {"a diagonal above a text", Text("科目", 10, 217, 10, Anchor::TopLeft), {8, 227, 37, 211}, false},
        {"a diagonal through a text", Text("科目", 20, 221, 10, Anchor::TopLeft), {8, 227, 37, 211}, true},
    };
    for (const Case& c : cases) {
        Page page;
        page.items.emplace_back(c.text);
        LineItem rule;
        rule.x1 = c.rule.x1, rule.y1 = c.rule.y1, rule.x2 = c.rule.x2, rule.y2 = c.rule.y2;
        page.items.emplace_back(rule);
        EXPECT_EQ(RulesThroughText(page).size(), c.crosses ? 1u : 0u) << c.what;
    }
    // A framed rectangle and a closed polyline are rules on each of their sides.
    Page framed;
    framed.items.emplace_back(Text("検算", 16.5, 75, 8, Anchor::Vertical));
    RectItem frame;
    frame.x = 10, frame.y = 72, frame.width = 20, frame.height = 10;
    framed.items.emplace_back(frame);
    framed.items.emplace_back(PolylineItem{{{14, 70}, {19, 70}, {19, 60}}, true});
    EXPECT_EQ(RulesThroughText(framed).size(), 2u);
    RectItem fill = frame;
    fill.outline = false;
    fill.filled = true;
    framed.items = {Text("検算", 16.5, 75, 8, Anchor::Vertical), fill};
    EXPECT_TRUE(RulesThroughText(framed).empty()) << "a filled area is no rule";

    // A vertical caption running into a row's label (83.7 mm down to 6.5 em lower, 65.36 mm; the
    // label from 67.75 to 64.93 mm), and the same caption ending above it (86 mm to 67.66 mm).
    Page texts;
    texts.items = {Text("最終税負担額", 16.5, 83.7, 8, Anchor::Vertical),
                   Text("税引前当期利益に対する法人課税の実効税率", 15, 66.2, 8, Anchor::Left)};
    EXPECT_EQ(TextsOverText(texts).size(), 1u);
    texts.items[0] = Text("最終税負担額", 16.5, 86, 8, Anchor::Vertical);
    EXPECT_TRUE(TextsOverText(texts).empty());
}

// Every report of the print-all set, the journal slips and the current scheme's summary, for the
// sample's real data and its simulation, on screen and for the printer, with the review options as
// stored and with every option the other way (the notice's headings carry their marks then): no
// rule through a text, no text over another.
TEST(RulesThroughText, NoRuleOfAnyReportRunsThroughAText) {
    test::TempFolder tmp;
    const auto file = test::MakeSampleCompany(tmp.Path());
    Class経審Tables_Serach store;
    store.DataBaseName(test::BuiltReferenceDb());
    ASSERT_EQ(store.ClsInitalize(), 0);
    const AuthorityNames authorities = [&] {
        auto db = Database::Open(file, OpenMode::ReadOnly);
        return ReadAuthorityNames(db);
    }();
    std::vector<TableProblem> problems;
    auto reference = Database::Open(test::BuiltReferenceDb(), OpenMode::ReadOnly);
    const current::CurrentScheme currentScheme{current::ReadCurrentTables(reference, problems),
                                               current::ReadCurrentProvisionalTables(reference)};
    ASSERT_TRUE(problems.empty());
    const LoadedDataset real = LoadDataset(test::SampleSelection(file, 3), LoadCause::Switch);
    const std::optional<LoadedDataset> previous = LoadPreviousRealData(real.selection);
    ASSERT_TRUE(previous);
    for (const int simulation : {0, 1}) {
        const LoadedDataset shown =
            simulation == 0 ? real
                            : LoadDataset(test::SampleSelection(file, 3, simulation), LoadCause::Switch);
        for (const ReviewOptions options : {ReviewOptions{}, ReviewOptions{1, 1, 1}}) {
            for (const bool printed : {false, true}) {
                ReportSource source{shown.record, store, options, authorities};
                source.selection = &shown.selection;
                source.taxVariant = VariantInForce(simulation != 0, TaxLinkage{});
                source.realRecord = simulation == 0 ? nullptr : &real.record;
                source.previousRealRecord = &previous->record;
                source.printed = printed;
                source.currentScheme = &currentScheme;
                for (const int code : {7, 8, 9, 10, 11, 12, 13, 17, 24}) {
                    if (code == 8 && simulation == 0)
                        continue;  // the journal slips are a simulation's
                    const ReportOutcome out = BuildReport(code, source);
                    ASSERT_FALSE(out.refused) << code << ": " << out.refused->text;
                    ASSERT_FALSE(out.document.pages.empty()) << code;
                    for (std::size_t p = 0; p < out.document.pages.size(); ++p) {
                        std::vector<std::string> faults = RulesThroughText(out.document.pages[p]);
                        for (std::string& overlap : TextsOverText(out.document.pages[p]))
                            faults.push_back(overlap);
                        for (const std::string& fault : faults)
                            ADD_FAILURE() << "report " << code << " page " << p + 1 << " simulation "
                                          << simulation << (printed ? " printed" : "") << ": " << fault;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace dorvo::reports
