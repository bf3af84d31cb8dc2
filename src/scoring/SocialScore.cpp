/*
 * Computes the company's W through the table store: W1 to W4 in turn, their sum floored, then
 * converted by the W key table, with every intermediate figure returned.
 */
#include "scoring/SocialScore.h"

#include "base/Rounding.h"

namespace dorvo {

WFigures ComputeW(Class経審Tables_Serach& tables, const SocialRow& s, const CompanyInfoRow& company,
                  double completedWorksAverage) {
    WFigures w;
    w.W1 = tables.Calc_W1(s.雇用保険加入の有無, s.健康保険及び厚生年金加入の有無, s.賃金不払の件数,
                          s.建設業退職金共済制度加入の有無, s.退職一時金制度導入の有無,
                          s.企業年金制度導入の有無, s.法定労働災害補償制度加入の有無);
    // Must come before Calc_W2, which picks its band from this stored amount.
    tables.Set完工高(completedWorksAverage);
    tables.Calc_W2(s.前年業務災害による死亡者の数, s.前々年業務災害による死亡者の数,
                   s.前年業務災害による負傷者の数, s.前々年業務災害による負傷者の数, w.averageDeaths,
                   w.averageInjuriesTenth, w.W2, w.safetyMetric);
    w.W3 = tables.Calc_W3(company.営業年度);
    w.W4 = tables.Calc_W4(completedWorksAverage, s.建設業経理事務士1級, s.建設業経理事務士2級,
                          s.建設業経理事務士3級, w.clerkCount);
    w.sum = static_cast<double>(Floor(w.W1 + w.W2 + w.W3 + w.W4));
    // A sum the W table lacks leaves W at 0.
    tables.Calc_W0(w.sum, w.W);
    return w;
}

}  // namespace dorvo
