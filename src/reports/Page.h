#pragma once
// The page model of the reports: what a page shows, in millimetres on the 363 × 257 mm design
// page (B4 landscape), x from the left edge and y from the bottom edge upwards. A builder fills
// pages with items; a renderer only draws them (it measures text but computes no figures).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dorvo::reports {

inline constexpr double kDesignWidth = 363.0;
inline constexpr double kDesignHeight = 257.0;

// The three faces of the reports: a proportional gothic, a brush face and a proportional mincho.
enum class Face { Gothic = 0, Brush = 1, Mincho = 2 };

// Where a text stands relative to its position:
// - TopLeft: the top-left corner of its first line;
// - Centre: centred horizontally on x, its block of lines centred vertically on y;
// - Right: its right edge on x, centred vertically on y (amount columns);
// - Left: its left edge on x, centred vertically on y (text columns);
// - Vertical: the characters stacked downwards from y, each centred on x;
// - Spread: its top-left corner at (x, y), the characters placed with equal gaps so that the text
//   fills its fit width exactly.
enum class Anchor { TopLeft, Centre, Right, Left, Vertical, Spread };

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

struct TextItem {
    std::string text;  // lines separated by "\n"
    double x = 0, y = 0;
    double size = 8;  // nominal size in points
    Face face = Face::Mincho;
    bool bold = false;
    Anchor anchor = Anchor::TopLeft;
    // When above 0, the size is lowered a step at a time until every line is narrower.
    double fitWidth = 0;
    // When above 0, a box is drawn 1 mm around the text; 99 gives square corners, any other
    // value rounded corners of that many millimetres.
    int box = 0;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.2;  // millimetres
    bool dotted = false;
    Colour colour;
};

struct RectItem {
    double x = 0, y = 0;  // the lower-left corner
    double width = 0, height = 0;
    bool outline = true;
    bool filled = false;
    Colour fill;
    double penWidth = 0.2;
    double radius = 0;  // rounded corners, millimetres
};

// A line through several points (a chart's polygon or a circle drawn as one).
struct PolylineItem {
    std::vector<std::pair<double, double>> points;
    bool closed = false;
    double width = 0.2;
    bool dashed = false;
};

using PageItem = std::variant<TextItem, LineItem, RectItem, PolylineItem>;

struct Page {
    std::vector<PageItem> items;
};

// The pages of one report, in printing order.
struct Document {
    std::string title;
    std::vector<Page> pages;
};

// Fills a page item by item; every position in millimetres as above.
class PageWriter {
public:
    explicit PageWriter(Page& page) : page_(page) {}

    void Text(const std::string& text, double x, double y, double size, Face face = Face::Mincho, bool bold = false);
    void Centred(const std::string& text, double x, double y, double size, Face face = Face::Mincho, int box = 0);
    void Right(const std::string& text, double x, double y, double size, Face face = Face::Mincho);
    void Left(const std::string& text, double x, double y, double size, Face face = Face::Mincho);
    void Vertical(const std::string& text, double x, double y, double size, Face face = Face::Mincho);
    void Fitted(const std::string& text, double x, double y, double size, double width, Anchor anchor,
                Face face = Face::Mincho);
    void Line(double x1, double y1, double x2, double y2, double width = 0.2);
    void Box(double x, double y, double width, double height, double penWidth = 0.2);
    void Fill(double x, double y, double width, double height, Colour colour);
    void Polyline(std::vector<std::pair<double, double>> points, bool closed, double width = 0.2, bool dashed = false);
    void Circle(double cx, double cy, double radius, double width = 0.2);

private:
    void Add(TextItem item);
    Page& page_;
};

}  // namespace dorvo::reports
