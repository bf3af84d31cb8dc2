#pragma once
// The score-table store: the ten score tables of the reference database, loaded once at
// start-up and kept until the program ends, and every lookup of the review scores in them.
// There is one store per program, created at start-up and passed to whoever scores.
//
// Bracket semantics shared by the lookups: a lower bound is reached with the 0.001 tolerance
// (AtLeast), an upper bound is exclusive and exact; a value above the first row's threshold
// takes the first row, a value below the last row's upper bound takes the last row, anything
// else the first middle row that holds it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scoring/ScoreTableLoad.h"
#include "scoring/ScoreTableRows.h"

namespace dorvo {

// Upper bounds, lower bounds and points of a table, row by row, for the score charts, and the
// review's own lookup of a value's points: a chart draws the curve the score follows (within a
// bracket where the table interpolates) and puts its marker on the score the review gives.
struct ChartTable {
    std::vector<double> upper;
    std::vector<double> lower;
    std::vector<double> points;
    std::function<double(double value)> score;  // empty: each bracket's points over its range
};

class Class経審Tables_Serach {
  public:
    Class経審Tables_Serach() = default;
    // A store over tables already in memory (tests, benchmarks, tables being checked).
    explicit Class経審Tables_Serach(ScoreTableSet tables) : t_(std::move(tables)) { NoteDescents(); }

    // ---- Set-up ----
    void DataBaseName(const std::filesystem::path& path) { path_ = path; }
    // Loads the ten tables from the reference database (read only, no password: the files are
    // protected by their owner-only permissions). 0 when all loaded, -1 when any failed; the
    // other tables are loaded all the same and LoadProblems() names what failed.
    std::int16_t ClsInitalize();
    const std::vector<TableProblem>& LoadProblems() const { return problems_; }
    // Score tables the reference database marks as provisional (read by ClsInitalize).
    const std::vector<std::string>& ProvisionalTables() const { return provisional_; }
    const ScoreTableSet& Tables() const { return t_; }

    // The completed-works amount (thousands of yen) by which W2 chooses its band.
    void Set完工高(double amount) { completedWorks_ = amount; }
    std::int16_t X1TableVersion() const { return x1Version_; }

    // ---- X1 ----
    // Installs the points of version 0 or 1 into the loaded brackets (the table must have 45
    // rows), or with 2 the built-in formula table.
    void SetX1Value(std::int16_t version);
    void SetX1ValueV3();
    // X1 of the review result: the average of the twelve-month years by the average mode
    // (0 two years, 1 three years), in the given table version.
    std::int16_t CalcX1V2Ex(std::int16_t averageMode, double year1, double year2, double year3,
                            std::int16_t version);
    // X1 of an amount already averaged (thousands of yen).
    std::int16_t CalcX1V2ExSr(double amount, std::int16_t version);
    // X1 of the review navigation: a value on a bracket bound belongs to the lower bracket.
    std::int16_t CalcX1V2(std::int16_t averageMode, double year1, double year2, double year3,
                          std::int16_t version);

    // ---- X2 ----
    // Equity ratio (per mille) and staff ratio brackets: 0 and the points and zone text, or -1.
    std::int16_t Search_X21(double value, double& points, std::string& zone) const;
    std::int16_t Search_X22(double value, double& points, std::string& zone) const;
    // The points alone of the same brackets, as the review looks them up.
    std::int16_t X21Points(double value, double& points) const;
    std::int16_t X22Points(double value, double& points) const;
    // X2 points of a sum of bracket points; 0 when the sum is no key of the table.
    double Search_X20(double sum) const;
    // A bound of the bracket with the given points: its max when `upper` is nonzero, else its
    // min; error -1 and 0 when no bracket (last row excepted) has those points.
    double SearchX21Mins(double points, std::int16_t upper, std::int16_t& error) const;
    double SearchX22Mins(double points, std::int16_t upper, std::int16_t& error) const;

    // ---- Z ----
    static double CalZ引数(double grade1, double grade2, double other);
    // Z points of the weighted staff count of slot 1, or with the average flag 1 of the mean of
    // slots 1 and 2; the weighted value looked up is returned through zValue.
    std::int16_t CalcZp(std::int16_t averageFlag, double grade1, double grade2, double other,
                        double grade1Previous, double grade2Previous, double otherPrevious,
                        double& zValue) const;

    // ---- W ----
    // W points of the sum of the four item points: 0 when found, else -1 with `points` unchanged.
    std::int16_t Calc_W0(double sum, double& points) const;
    // The points of each of the seven labour-welfare answers ① to ⑦, and their sum as W1 (③ the
    // number of unpaid-wage cases).
    std::array<double, 7> W1ItemPoints(const std::string& employment, const std::string& healthPension,
                                       const std::string& unpaidWages, const std::string& retirementMutualAid,
                                       const std::string& retirementLumpSum, const std::string& corporatePension,
                                       const std::string& accidentCompensation) const;
    double Calc_W1(const std::string& employment, const std::string& healthPension,
                   const std::string& unpaidWages, const std::string& retirementMutualAid,
                   const std::string& retirementLumpSum, const std::string& corporatePension,
                   const std::string& accidentCompensation) const;
    // Safety-record points of the accident counts (texts, read leniently) in the band of the
    // amount set by Set完工高: 0, or -1 when no band holds the amount.
    std::int16_t Calc_W2(const std::string& deathsLastYear, const std::string& deathsYearBefore,
                         const std::string& injuriesLastYear, const std::string& injuriesYearBefore,
                         double& averageDeaths, double& averageInjuriesTenth, double& points,
                         double& metric) const;
    double Calc_W3(double years) const;
    // Accounting-clerk points in the band of the completed-works amount (thousands of yen).
    double Calc_W4(double completedWorks, double grade1, double grade2, double grade3,
                   double& clerkCount) const;

    // The 有 and 無 values of the labour-welfare items, shown beside each answer.
    double 雇用保険有() const { return t_.W1[0].yes; }
    double 雇用保険無() const { return t_.W1[0].no; }
    double 健保厚生有() const { return t_.W1[1].yes; }
    double 健保厚生無() const { return t_.W1[1].no; }
    double 賃金不払有() const { return t_.W1[2].yes; }
    double 退職共済有() const { return t_.W1[3].yes; }
    double 退職共済無() const { return t_.W1[3].no; }
    double 退職一時金有() const { return t_.W1[4].yes; }
    double 退職一時金無() const { return t_.W1[4].no; }
    double 企業年金有() const { return t_.W1[5].yes; }
    double 企業年金無() const { return t_.W1[5].no; }
    double 労災補償有() const { return t_.W1[6].yes; }
    double 労災補償無() const { return t_.W1[6].no; }

    // ---- Chart tables ----
    // The X1 brackets as set up for a table version, row 1 first, and one entry more: upper
    // bound of row 1 = 2500 (the chart's top), lower bound of the last row = 0.05, then an entry
    // with bounds 0 and the last row's points. Points: the brackets' own (versions 0 and 1), or
    // the formula at the bracket's upper bound, A × max ÷ B + C, just C where B is 0 (version 2).
    // The store's tables are not changed.
    ChartTable X1TableTran(std::int16_t version) const;
    // The same for the version of the last X1 lookup.
    ChartTable X1TableTran() const;
    ChartTable X2TableTran() const;  // key table: upper = lower = the key
    ChartTable X21TableTran() const;
    ChartTable X22TableTran() const;
    ChartTable ZTableTran() const;

  private:
    // Which bracket and key tables are Descending (BracketSearch), noted whenever the tables
    // change, so that their lookups bisect.
    struct Descents {
        bool X1 = false, Z = false, X21 = false, X22 = false, X2 = false;
    };
    void NoteDescents();
    std::int16_t X1OfValue(double v, std::int16_t version);

    std::filesystem::path path_;
    ScoreTableSet t_;
    std::vector<TableProblem> problems_;
    std::vector<std::string> provisional_;
    Descents descending_;
    double completedWorks_ = 0;
    std::int16_t x1Version_ = 0;
    // The X1 table version whose points or rows the X1 table holds; -1 as loaded. Installing the
    // version already there would write the same values again.
    std::int16_t x1Installed_ = -1;
};

}  // namespace dorvo
