#pragma once
// W, the social score: labour welfare (W1), safety record (W2), years in business (W3) and
// accounting clerks (W4), added and converted by the W key table. One figure for the company.
#include "scoring/ScoreTables.h"
#include "storage/Records.h"

namespace dorvo {

struct WFigures {
    double W1 = 0;
    double averageDeaths = 0;         // (前年 + 前々年 deaths) / 2
    double averageInjuriesTenth = 0;  // (前年 + 前々年 injuries) / 20
    double W2 = 0;
    double safetyMetric = 0;  // average deaths + average injuries / 10
    double W3 = 0;
    double clerkCount = 0;  // weighted number of accounting clerks
    double W4 = 0;
    double sum = 0;  // Int(W1 + W2 + W3 + W4)
    double W = 0;    // 評点（Ｗ）
};

// W2 and W4 choose their bands by the completed-works average (thousands of yen); the store
// keeps that amount as its W2 amount afterwards.
WFigures ComputeW(Class経審Tables_Serach& tables, const SocialRow& social, const CompanyInfoRow& company,
                  double completedWorksAverage);

}  // namespace dorvo
