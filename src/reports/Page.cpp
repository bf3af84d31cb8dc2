/*
 * Turns each drawing call into one item appended to the writer's page, so items keep the order of
 * the calls. The text calls differ only in the anchor they set and in the fit width or box they
 * add, and all of them go through Add, which drops empty text. Lines, rectangles and polylines are
 * appended whatever their size, and a circle becomes one closed polyline.
 */
#include "reports/Page.h"

#include <cmath>

namespace dorvo::reports {
namespace {

// Leaves outline, fill and pen width at the RectItem defaults, so Box and Fill each set only what
// differs from them.
RectItem Rect(double x, double y, double width, double height) {
    RectItem r;
    r.x = x, r.y = y, r.width = width, r.height = height;
    return r;
}

}  // namespace

void PageWriter::Add(TextItem item) {
    // An empty text draws nothing: the item is left out.
    if (!item.text.empty()) page_.items.emplace_back(std::move(item));
}

// The only text call that can set bold; every other call passes false.
void PageWriter::Text(const std::string& text, double x, double y, double size, Face face, bool bold) {
    Add({text, x, y, size, face, bold, Anchor::TopLeft});
}

// The box follows TextItem's rule: 0 draws none, 99 square corners, any other value rounded
// corners of that many millimetres.
void PageWriter::Centred(const std::string& text, double x, double y, double size, Face face, int box) {
    TextItem item{text, x, y, size, face, false, Anchor::Centre};
    item.box = box;
    Add(std::move(item));
}

void PageWriter::Right(const std::string& text, double x, double y, double size, Face face) {
    Add({text, x, y, size, face, false, Anchor::Right});
}

void PageWriter::Left(const std::string& text, double x, double y, double size, Face face) {
    Add({text, x, y, size, face, false, Anchor::Left});
}

void PageWriter::Vertical(const std::string& text, double x, double y, double size, Face face) {
    Add({text, x, y, size, face, false, Anchor::Vertical});
}

// A width above 0 makes the renderer lower the size until every line fits; with Anchor::Spread it
// is also the width the characters are spread across.
void PageWriter::Fitted(const std::string& text, double x, double y, double size, double width, Anchor anchor,
                        Face face) {
    TextItem item{text, x, y, size, face, false, anchor};
    item.fitWidth = width;
    Add(std::move(item));
}

void PageWriter::Line(double x1, double y1, double x2, double y2, double width) {
    LineItem line;
    line.x1 = x1, line.y1 = y1, line.x2 = x2, line.y2 = y2, line.width = width;
    page_.items.emplace_back(line);
}

void PageWriter::Box(double x, double y, double width, double height, double penWidth) {
    RectItem r = Rect(x, y, width, height);
    r.penWidth = penWidth;
    page_.items.emplace_back(r);
}

// Outline is turned off, so only the coloured area is drawn, with no border.
void PageWriter::Fill(double x, double y, double width, double height, Colour colour) {
    RectItem r = Rect(x, y, width, height);
    r.outline = false;
    r.filled = true;
    r.fill = colour;
    page_.items.emplace_back(r);
}

void PageWriter::Polyline(std::vector<std::pair<double, double>> points, bool closed, double width, bool dashed) {
    page_.items.emplace_back(PolylineItem{std::move(points), closed, width, dashed});
}

// With 144 segments a point falls every 2.5 degrees, starting at (cx + radius, cy). Because the
// polyline is closed, the first point is not repeated at the end.
void PageWriter::Circle(double cx, double cy, double radius, double width) {
    constexpr int kSegments = 144;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * M_PI * i / kSegments;
        points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    Polyline(std::move(points), true, width);
}

}  // namespace dorvo::reports
