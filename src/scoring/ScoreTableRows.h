#pragma once
// The rows of the ten score tables as the score-table store holds them in memory. Every table
// keeps the row order of the reference database; the first row is at index 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dorvo {

// A bracket: points for values from min (inclusive, 0.001 tolerance) up to max (exclusive).
struct BracketRow {
    double points = 0;
    double max = 0;  // max（未満）
    double min = 0;  // min（以上）
};

// An X1 bracket with the coefficients of the formula A × v ÷ B + C of the table version that has
// one; the flag marks rows of the built-in formula table.
struct X1Row {
    double points = 0;
    double max = 0;
    double min = 0;
    double A = 0, B = 0, C = 0;
    std::int16_t flag = 0;
};

// A row of a key table (X2, W): the points of one exact key value.
struct KeyRow {
    double points = 0;
    double key = 0;
};

// One column of a band row: the range of the measure that earns the column's points.
struct BandCell {
    double min = 0;
    double max = 0;
};

// A completed-works band (in 億円) with its columns; the points of a column are fixed by its
// position (W2: 30, 25, … 0; W4: 10, 8, … 0).
struct BandRow {
    double lower = 0;  // 完工高（以上）
    double upper = 0;  // 完工高（未満）
    std::vector<BandCell> cells;
};

// The 有 and 無 values of one labour-welfare item.
struct W1Slot {
    double yes = 0;
    double no = 0;
};

inline constexpr int kW2Columns = 7;
inline constexpr int kW4Columns = 6;
inline constexpr int kW1Slots = 7;

struct ScoreTableSet {
    std::vector<KeyRow> W;
    std::array<W1Slot, kW1Slots> W1{};
    std::vector<BandRow> W2;
    std::vector<BracketRow> W3;
    std::vector<BandRow> W4;
    std::vector<X1Row> X1;
    std::vector<KeyRow> X2;
    std::vector<BracketRow> X21;  // table X2-1
    std::vector<BracketRow> X22;  // table X2-2
    std::vector<BracketRow> Z;
};

// The ten score tables in the order the store loads them.
inline constexpr std::array<const char*, 10> kScoreTableNames = {"W",  "W1", "W2",   "W3",   "W4",
                                                                 "X1", "X2", "X2-1", "X2-2", "Z"};

}  // namespace dorvo
