/*
 * Turns a built report document into JSON text. PageJson walks the items of each page, ItemJson
 * converts each item by its variant alternative, and AnchorName gives anchors their JSON names.
 * The ordered JSON type keeps keys in insertion order, so the same layout always prints the same
 * way.
 */
#include "cli/PageJson.h"

#include "exchange/JsonText.h"

#include <nlohmann/json.hpp>

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;
using namespace reports;

const char* AnchorName(Anchor a) {
    switch (a) {
    case Anchor::TopLeft:
        return "topLeft";
    case Anchor::Centre:
        return "centre";
    case Anchor::Right:
        return "right";
    case Anchor::Left:
        return "left";
    case Anchor::Vertical:
        return "vertical";
    }
    // Reached only for a value outside the listed enumerators, which then writes an empty anchor.
    return "";
}

Json ItemJson(const PageItem& item) {
    if (const auto* t = std::get_if<TextItem>(&item)) {
        Json j = {{"type", "text"},      {"text", t->text},
                  {"x", t->x},           {"y", t->y},
                  {"size", t->size},     {"face", static_cast<int>(t->face)},
                  {"bold", t->bold},     {"anchor", AnchorName(t->anchor)}};
        // Optional fields are written only when set: a fitWidth above zero, or a nonzero box.
        if (t->fitWidth > 0)
            j["fitWidth"] = t->fitWidth;
        if (t->box != 0)
            j["box"] = t->box;
        return j;
    }
    if (const auto* l = std::get_if<LineItem>(&item)) {
        return {{"type", "line"}, {"x1", l->x1}, {"y1", l->y1}, {"x2", l->x2}, {"y2", l->y2}, {"width", l->width}};
    }
    if (const auto* pl = std::get_if<PolylineItem>(&item)) {
        Json points = Json::array();
        for (const auto& [x, y] : pl->points)
            points.push_back({x, y});
        return {{"type", "polyline"}, {"points", points}, {"closed", pl->closed}, {"width", pl->width}};
    }
    // Text, line and polyline are handled above, so any remaining alternative that is not a rect
    // makes std::get throw std::bad_variant_access.
    const auto& r = std::get<RectItem>(item);
    Json j = {{"type", "rect"}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    // Fill is written as an [r, g, b] array only for filled rects, while outline is always
    // written.
    if (r.filled)
        j["fill"] = {r.fill.r, r.fill.g, r.fill.b};
    j["outline"] = r.outline;
    return j;
}

}  // namespace

std::string PageJson(const Document& document) {
    Json pages = Json::array();
    for (const auto& page : document.pages) {
        Json items = Json::array();
        for (const auto& item : page.items)
            items.push_back(ItemJson(item));
        pages.push_back({{"items", items}});
    }
    // Width and height are the design-page constants, not the size of any paper chosen for a PDF.
    return JsonText(Json{{"title", document.title}, {"width", kDesignWidth}, {"height", kDesignHeight}, {"pages", pages}}, 1) +
           "\n";
}

}  // namespace dorvo::cli
