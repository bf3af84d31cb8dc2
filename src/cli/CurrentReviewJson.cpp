/*
 * Builds the ordered JSON form of a current-scheme review result, scaling its integer fixed-point
 * values back to their units on the way.
 */
#include "cli/CurrentReviewJson.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// Values are held in thousandths, and dividing by 1000 gives the printed unit, e.g. 12345 becomes
// 12.345.
Json Thousandths(const std::array<std::int64_t, current::kIndicatorCount>& values) {
    Json out = Json::array();
    for (std::int64_t v : values)
        out.push_back(static_cast<double>(v) / 1000);
    return out;
}

}  // namespace

Json CurrentReviewJson(const current::CurrentReviewResult& r, const std::string& title, int seqNo) {
    Json items = Json::object();
    for (const auto& [name, points] : current::WItems(r.w))
        items[name] = points;
    Json workTypes = Json::array();
    for (const auto& w : r.workTypes) {
        workTypes.push_back({{"name", w.name},
                             {"X1", w.X1},
                             {"average", w.average},
                             {"Z1", w.Z1},
                             {"Z2", w.Z2},
                             {"Z", w.Z},
                             {"P", w.P}});
    }
    return Json{{"company", r.company},
                {"fiscalYear", r.fiscalYear},
                {"title", title},
                {"seqNo", seqNo},
                {"scheme", "current"},
                {"options", {r.options.KanAvrg, r.options.jikoshn, r.options.shokuin}},
                {"X21", r.X21},
                {"X22", r.X22},
                {"X2", r.X2},
                {"Y",
                 {{"indicators", Thousandths(r.y.computed)},
                  {"clamped", Thousandths(r.y.clamped)},
                  {"A", static_cast<double>(r.y.aHundredths) / 100},
                  {"Y", r.y.Y}}},
                {"W", {{"items", items}, {"sum", r.w.sum}, {"W", r.w.W}}},
                {"workTypes", workTypes}};
}

}  // namespace dorvo::cli
