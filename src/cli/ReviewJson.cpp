#include "cli/ReviewJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "scoring/ResultMarks.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers as integers, so that a score reads 739 and not 739.0.
Json Number(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
        return static_cast<std::int64_t>(v);
    return v;
}

Json X2Json(const X2Figures& f) {
    return {{"equity", Number(f.equity)},
            {"equityRatio", Number(f.equityRatio)},
            {"equityPoints", Number(f.equityPoints)},
            {"staff", Number(f.staff)},
            {"staffRatio", Number(f.staffRatio)},
            {"staffPoints", Number(f.staffPoints)},
            {"pointsSum", Number(f.pointsSum)},
            {"X2", Number(f.X2)}};
}

Json YJson(const BusinessConditionBlock& b) {
    Json indicators = Json::array(), groups = Json::array();
    for (const auto& i : b.indicators)
        indicators.push_back(Number(i.value));
    for (const auto& g : b.groups)
        groups.push_back(Number(g.value));
    return {{"indicators", indicators},           {"groups", groups}, {"cashFlow", Number(b.cashFlow)},
            {"valueAdded", Number(b.valueAdded)}, {"H", Number(b.H)}, {"Y", Number(b.Y)},
            {"YBest", Number(b.yBest)},           {"K", b.K}};
}

Json WJson(const WFigures& w) {
    return {{"W1", Number(w.W1)},
            {"averageDeaths", Number(w.averageDeaths)},
            {"averageInjuriesTenth", Number(w.averageInjuriesTenth)},
            {"W2", Number(w.W2)},
            {"safetyMetric", Number(w.safetyMetric)},
            {"W3", Number(w.W3)},
            {"clerkCount", Number(w.clerkCount)},
            {"W4", Number(w.W4)},
            {"sum", Number(w.sum)},
            {"W", Number(w.W)}};
}

Json WorkTypeJson(const WorkTypeScore& s) {
    return {{"index", s.index},
            {"name", s.workType},
            {"permit", s.permit},
            {"applied", s.applied},
            {"X1", Number(s.X1)},
            {"Z", Number(s.Z)},
            {"zValue", Number(s.zValue)},
            {"P", Number(s.P)},
            {"mark", s.mark},
            {"years", {Number(s.year1), Number(s.year2), Number(s.year3)}},
            {"staff", {Json(s.staff1), Json(s.staff2)}}};
}

Json ProposalJson(const ReviewResult& r) {
    const auto p = Proposal(r);
    if (!p)
        return nullptr;
    return {{"workType", p->workType}, {"X1", Number(p->X1)}, {"X2", Number(p->X2)}, {"Y", Number(p->Y)},
            {"Z", Number(p->Z)},       {"W", Number(p->W)},   {"P", Number(p->P)}};
}

Json ResultJson(const ReviewResult& r, const ResultContext& c) {
    Json workTypes = Json::array();
    for (const auto& s : r.workTypes)
        workTypes.push_back(WorkTypeJson(s));
    return {{"company", r.company},
            {"label", r.label},
            {"fiscalYear", r.fiscalYear},
            {"title", c.title},
            {"seqNo", c.seqNo},
            {"options", {r.options.KanAvrg, r.options.jikoshn, r.options.shokuin}},
            {"x1TableVersion", r.x1TableVersion},
            {"periodMonths", r.periodMonths},
            {"completedWorksAverage", Number(r.completedWorksAverage)},
            {"provisionalTables", c.provisionalTables},
            {"X2", X2Json(r.x2)},
            {"Y", YJson(r.y)},
            {"W", WJson(r.w)},
            {"workTypes", workTypes},
            {"proposal", ProposalJson(r)}};
}

}  // namespace

std::string ReviewJson(const ReviewResult& result, const ResultContext& context) {
    return ResultJson(result, context).dump(2) + "\n";
}

std::string MitigationJson(const std::vector<ReviewResult>& results, const ResultContext& context) {
    Json list = Json::array();
    for (const auto& r : results)
        list.push_back(ResultJson(r, context));
    return Json{{"results", list}}.dump(2) + "\n";
}

}  // namespace dorvo::cli
