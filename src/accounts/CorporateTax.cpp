/*
 * Estimates a period's corporate taxes step by step on one object. Each step reads inputs and
 * earlier results from the fields and stores its own result back, so the results depend on the
 * calling order. The month ratio m_ set by Set決算月数 scales every bracket and limit: a 6-month
 * period halves them.
 */
#include "accounts/CorporateTax.h"

#include <algorithm>

#include "base/Rounding.h"

namespace dorvo {

void 税務::税務Ini() { *this = 税務{}; }

void 税務::Set決算月数(double months) {
    months_ = months;
    m_ = months / 12;
}

double 税務::交際費不算入額計算() {
    const double E = 交際費;
    if (E <= 0) return 交際費不算入額 = 0;
    // Example with 資本金 8,000 and m = 1: 交際費 5,000 gives a limit of 4,000 and an excess of 1,000,
    // so 1,000 + 4,000 × 0.2 = 1,800 is not deductible. 交際費 3,000 stays within the limit and gives
    // 600.
    double L = 0;
    if (資本金 <= 10000) {
        L = 交際費Bk4 * m_;
    } else if (資本金 <= 50000) {
        L = (平成14改正 != 0 ? 交際費Bk4 : 交際費Bk3) * m_;
    } else {
        // Above 資本金 50000 no part is deductible; the amount is returned as it is.
        return 交際費不算入額 = E;
    }
    double X = E - L;
    if (X <= 0) {
        X = 0;
        L = E;
    }
    return 交際費不算入額 = TruncThousand(X + L * 交際費不算率);
}

double 税務::課税所得計算() { return 課税所得 = 税引前当期利益 + 加算金額 - 減算金額 - 欠損金額; }

double 税務::控除前法人税額計算() {
    const double I = 課税所得;
    double tax = 0;
    if (I > 0) {
        if (資本金 > 100000) {
            tax = I * 法人税率30;
        } else {
            const double B = 法人税区分額 * m_;
            // Example: income 10,000 with m = 1 gives 8,000 × 0.22 + 2,000 × 0.3 = 2,360.
            tax = I <= B ? I * 法人税率22 : B * 法人税率22 + (I - B) * 法人税率30;
        }
    }
    return 法人税控除前額 = TruncThousand(tax);
}

double 税務::留保控除額() const {
    return std::max({15000 * m_, 税引前当期利益 * 0.35, 資本金 * 0.25 - (前期利益積立金 - 当期利益積立金)});
}

double 税務::留保金税額計算() {
    // The brackets are taxed at 10, 15 and 20 percent. Example: T = 50,000 with m = 1 gives 3,000
    // + 20,000 × 0.15 = 6,000.
    const double T = 留保金額 - 留保控除額();
    double tax = 0;
    if (T > 0) {
        const double low = 30000 * m_, high = 100000 * m_;
        tax = std::min(T, low) * 0.10;
        if (T > low) tax += (std::min(T, high) - low) * 0.15;
        if (T > high) tax += (T - high) * 0.20;
    }
    return 留保金税額 = TruncThousand(tax);
}

double 税務::法人税明細計算() { return 法人税控除前額 + 留保金税額 + 使途不明金重課額; }

double 税務::InhabitantRate(double base, double reduced, double standard) const {
    // The reduced rate needs both the small capital and a base within the limit.
    return 資本金 + 資本積立金 <= 100000 && base <= 法人住民税額Bk * m_ ? reduced : standard;
}

double 税務::都民税法人税割(double base) {
    if (base <= 0) return 法人税割額 = 0;
    // Both prefectural variants write the same field, so the later call decides what 控除前地方税計 adds.
    return 法人税割額 = TruncThousand(base * InhabitantRate(base, 法人住民税率173, 法人住民税率207));
}

double 税務::道府県民税法人税割(double base) {
    if (base <= 0) return 法人税割額 = 0;
    return 法人税割額 = TruncThousand(base * InhabitantRate(base, 0.173, 0.207));
}

double 税務::市町村民税法人税割(double) { return 市町村法人税割額 = 0; }
double 税務::都民税均等割() { return 均等割額 = 0; }
double 税務::道府県民税均等割() { return 均等割額 = 0; }
double 税務::市町村民税均等割() { return 市町村均等割額 = 0; }

double 税務::事業税額計算() {
    const double I = 課税所得;
    if (I <= 0) return 法人事業税控除前額 = 0;
    // F is 1.05 for large capital or large income. Example: I = 10,000, m = 1 and F = 1 give 200 +
    // 292 + 192 = 684.
    const double F = 資本金 + 資本積立金 > 100000 || I > 法人事業税所得Bk ? 法人事業税率ALF : 1;
    const double D1 = 法人事業税所得額区分40 * m_, D2 = 法人事業税所得額区分80 * m_;
    double tax = 0;
    if (I <= D1) {
        tax = I * 法人事業税率50;
    } else if (I <= D2) {
        tax = D1 * 法人事業税率50 + (I - D1) * 法人事業税率73;
    } else {
        // The middle bracket is D2 − D1 wide (with the default constants that is D1).
        tax = D1 * 法人事業税率50 + (D2 - D1) * 法人事業税率73 + (I - D2) * 法人事業税率96;
    }
    return 法人事業税控除前額 = TruncThousand(TruncThousand(tax * F));
}

double 税務::控除前地方税計() {
    // The sum includes enterprise tax, which 最終税額計算 takes out again for the inhabitant amount.
    return 法人住民税控除前額 = 法人税割額 + 法人事業税控除前額 + 均等割額 + 市町村法人税割額 + 市町村均等割額 + 利子割;
}

double 税務::控除前税率計算() {
    控除前税総額 = 法人税控除前額 + 法人住民税控除前額;
    控除前税率 = 課税所得 > 0 && 税引前当期利益 != 0 ? 控除前税総額 / 税引前当期利益 * 100 : 0;
    return 控除前税率;
}

void 税務::最終税額計算() {
    // Only corporation tax is floored at 0 after its credit; the other two can go negative.
    法人税額 = std::max(0.0, 法人税控除前額 - 税額控除法人税);
    法人事業税額 = 法人事業税控除前額 - 税額控除法人事業税;
    法人住民税額 = 法人住民税控除前額 - 税額控除住民税 - 法人事業税控除前額;
    税総額 = 法人税額 + 法人事業税額 + 法人住民税額;
    税負担額 = 税総額;
    税率 = 税引前当期利益 > 0 ? 税総額 / 税引前当期利益 * 100 : 0;
}

}  // namespace dorvo
