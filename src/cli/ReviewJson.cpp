/*
 * Builds the JSON form of a review result for the command line. ResultJson assembles the top-level
 * object from the result and its ResultContext, and hands the X2, Y and W blocks, each work type
 * and the proposal to small builders in this file. ReviewJson prints that object indented by two
 * with a closing newline, ReviewJsonValue returns it unprinted, and MitigationJson gathers one
 * such object per result under "results". The ordered_json alias keeps keys in the order they are
 * written, so the output follows the sequence listed in each builder.
 */
#include "cli/ReviewJson.h"

#include "exchange/JsonText.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/JsonAmount.h"
#include "scoring/ResultMarks.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

Json X2Json(const X2Figures& f) {
    return {{"equity", AmountJson(f.equity)},
            {"equityRatio", AmountJson(f.equityRatio)},
            {"equityPoints", AmountJson(f.equityPoints)},
            {"staff", AmountJson(f.staff)},
            {"staffRatio", AmountJson(f.staffRatio)},
            {"staffPoints", AmountJson(f.staffPoints)},
            {"pointsSum", AmountJson(f.pointsSum)},
            {"X2", AmountJson(f.X2)}};
}

// Indicators and groups become plain arrays of their values in stored order, without names; K is
// the one field written as it stands rather than through AmountJson.
Json YJson(const BusinessConditionBlock& b) {
    Json indicators = Json::array(), groups = Json::array();
    for (const auto& i : b.indicators)
        indicators.push_back(AmountJson(i.value));
    for (const auto& g : b.groups)
        groups.push_back(AmountJson(g.value));
    return {{"indicators", indicators},           {"groups", groups}, {"cashFlow", AmountJson(b.cashFlow)},
            {"valueAdded", AmountJson(b.valueAdded)}, {"H", AmountJson(b.H)}, {"Y", AmountJson(b.Y)},
            {"YBest", AmountJson(b.yBest)},           {"K", b.K}};
}

Json WJson(const WFigures& w) {
    return {{"W1", AmountJson(w.W1)},
            {"averageDeaths", AmountJson(w.averageDeaths)},
            {"averageInjuriesTenth", AmountJson(w.averageInjuriesTenth)},
            {"W2", AmountJson(w.W2)},
            {"safetyMetric", AmountJson(w.safetyMetric)},
            {"W3", AmountJson(w.W3)},
            {"clerkCount", AmountJson(w.clerkCount)},
            {"W4", AmountJson(w.W4)},
            {"sum", AmountJson(w.sum)},
            {"W", AmountJson(w.W)}};
}

// years holds year1 to year3 and staff holds staff1 and staff2, both as arrays in that order; the
// other amounts go through AmountJson.
Json WorkTypeJson(const WorkTypeScore& s) {
    return {{"index", s.index},
            {"name", s.workType},
            {"permit", s.permit},
            {"applied", s.applied},
            {"X1", AmountJson(s.X1)},
            {"Z", AmountJson(s.Z)},
            {"zValue", AmountJson(s.zValue)},
            {"P", AmountJson(s.P)},
            {"mark", s.mark},
            {"years", {AmountJson(s.year1), AmountJson(s.year2), AmountJson(s.year3)}},
            {"staff", {Json(s.staff1), Json(s.staff2)}}};
}

// When Proposal yields nothing, the key "proposal" is still written, with JSON null, so every
// result object carries the same keys.
Json ProposalJson(const ReviewResult& r) {
    const auto p = Proposal(r);
    if (!p)
        return nullptr;
    return {{"workType", p->workType}, {"X1", AmountJson(p->X1)}, {"X2", AmountJson(p->X2)}, {"Y", AmountJson(p->Y)},
            {"Z", AmountJson(p->Z)},       {"W", AmountJson(p->W)},   {"P", AmountJson(p->P)}};
}

// title, seqNo and provisionalTables come from the context and everything else from the result;
// options is a three-element array in the order KanAvrg, jikoshn, shokuin.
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
            {"completedWorksAverage", AmountJson(r.completedWorksAverage)},
            {"provisionalTables", c.provisionalTables},
            {"X2", X2Json(r.x2)},
            {"Y", YJson(r.y)},
            {"W", WJson(r.w)},
            {"workTypes", workTypes},
            {"proposal", ProposalJson(r)}};
}

}  // namespace

std::string ReviewJson(const ReviewResult& result, const ResultContext& context) {
    return JsonText(ResultJson(result, context), 2) + "\n";
}

nlohmann::ordered_json ReviewJsonValue(const ReviewResult& result, const ResultContext& context) {
    return ResultJson(result, context);
}

// Each result is built with the same context, so title, seqNo and provisionalTables repeat in
// every entry; an empty vector prints {"results": []}.
std::string MitigationJson(const std::vector<ReviewResult>& results, const ResultContext& context) {
    Json list = Json::array();
    for (const auto& r : results)
        list.push_back(ResultJson(r, context));
    return JsonText(Json{{"results", list}}, 2) + "\n";
}

}  // namespace dorvo::cli
