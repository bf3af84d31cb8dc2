#pragma once
// The corporate taxes of a fiscal period estimated from its pre-tax profit: corporation tax with
// the reduced rate for small companies, the retained-earnings and undisclosed-expenditure taxes,
// enterprise tax, the inhabitant taxes (Tokyo, or prefectural and municipal), credits, and the
// total with its burden ratio, by the law in force around 2002. Amounts in thousands of yen;
// every tax amount is cut to whole thousand yen (TruncThousand).
//
// Every driver calls it in this order: 税務Ini; 平成14改正, 決算月数, 税引前当期利益, 資本金,
// 資本積立金, 交際費, 法人FLAG; 交際費不算入額 (addition row 1); 加算金額, 減算金額; 欠損金額;
// 課税所得; 控除前法人税額計算; 留保金額, 留保金税額計算; 使途不明金重課額; 法人税明細計算;
// 従業員数; the inhabitant taxes and levies; 事業税額計算; 利子割; 控除前地方税計;
// 控除前税率計算; the credits; 最終税額計算.
#include <cstdint>

namespace dorvo {

class 税務 {
public:
    // Every default, every computed amount 0 (as a new object has them).
    void 税務Ini();

    // ---- Inputs and constants ----
    std::int16_t 平成14改正 = 0;  // the amended entertainment-expense limit
    double 使途不明金重課額 = 0;
    double 交際費Bk3 = 3000, 交際費Bk4 = 4000;
    double 法人住民税額Bk = 10000, 法人住民税率207 = 0.207, 法人住民税率173 = 0.173;
    double 法人事業税所得Bk = 25000, 法人事業税率ALF = 1.05;
    double 法人事業税所得額区分80 = 8000, 法人事業税所得額区分40 = 4000;
    double 法人事業税率50 = 0.05, 法人事業税率73 = 0.073, 法人事業税率96 = 0.096;
    double 税引前当期利益 = 0, 加算金額 = 0;
    std::int16_t 法人FLAG = 0;
    double 減算金額 = 0, 前期利益積立金 = 0, 当期利益積立金 = 0, 欠損金額 = 0, 資本金 = 0, 資本積立金 = 0;
    double 法人税率30 = 0.3, 法人税区分額 = 8000, 法人税率22 = 0.22;
    double 法人住民税率 = 0, 法人事業税率 = 0;  // stored only
    double 税額控除法人税 = 0, 税額控除法人事業税 = 0, 税額控除住民税 = 0;
    double 交際費 = 0, 利子割 = 0;
    std::int16_t 従業員数 = 0;
    double 留保金額 = 0;
    double 交際費不算率 = 0.2;

    // Months of the period; also the month ratio m = months / 12.
    void Set決算月数(double months);
    double 決算月数() const { return months_; }

    // ---- Operations ----
    double 交際費不算入額計算();
    double Get交際費不算入額() { return 交際費不算入額計算(); }
    double 課税所得計算();
    double 控除前法人税額計算();
    double 留保控除額() const;
    double 留保金税額計算();
    double 法人税明細計算();
    double 都民税法人税割(double base);
    // Stores the cut amount and returns it.
    double 道府県民税法人税割(double base);
    double 市町村民税法人税割(double base);
    double 都民税均等割();
    double 道府県民税均等割();
    double 市町村民税均等割();
    double 事業税額計算();
    double 控除前地方税計();
    double 控除前税率計算();
    void 最終税額計算();

    // ---- Results ----
    double 法人住民税額 = 0, 法人税額 = 0, 法人税控除前額 = 0, 法人事業税額 = 0, 交際費不算入額 = 0;
    double 税総額 = 0, 税率 = 0, 法人事業税控除前額 = 0, 法人住民税控除前額 = 0, 控除前税率 = 0;
    double 税負担額 = 0, 課税所得 = 0, 控除前税総額 = 0, 留保金税額 = 0;
    // The inhabitant tax on corporation tax (prefectural + municipal) and the per-capita levies as
    // last computed.
    double 法人税割額 = 0, 均等割額 = 0, 市町村法人税割額 = 0, 市町村均等割額 = 0;

private:
    double InhabitantRate(double base, double reduced, double standard) const;
    double months_ = 12;
    double m_ = 1;
};

}  // namespace dorvo
