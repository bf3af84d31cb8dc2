#pragma once
// Which dataset the record holds: the file, the period and real data or a simulation, with the
// period slot counts.
#include <cstdint>
#include <filesystem>
#include <string>

namespace dorvo {

struct DatasetSelection {
    std::string DB;                // data-file name without extension
    std::filesystem::path DBpath;  // folder of the data file
    std::string displayTitle;      // "実データ" or the simulation's label
    std::int32_t Mode = 0;         // 0 real data, 1 simulation
    std::int16_t NenDo = 0;        // 事業年度 of the selected period
    std::int16_t SymNo = 0;        // simulation number (0 for real data)
    std::int16_t SeqNo = 0;        // SeqNo of the selected period
    std::int16_t worksSlots = 0;
    std::int16_t staffSlots = 2;
    std::int16_t incomeSlots = 2;
    std::int16_t balanceSlots = 2;

    bool IsSimulation() const { return Mode != 0; }
    std::filesystem::path FilePath() const { return DBpath / (DB + ".qzd"); }
    // T: "実データ" or "ｼﾐｭﾚｰｼｮﾝ-" + SymNo formatted "000".
    std::string Title() const;
    // E: the title of the earlier-period rows: "実データ" for real data, else T + ":実データ(" + SeqNo + ")".
    std::string EarlierTitle() const;
    // The real data of the same file and period.
    DatasetSelection RealData() const;
};

}  // namespace dorvo
