#pragma once
// The frame's exchange commands: the four sections of the data sheets exported to and imported
// from CSV files (ファイル → エクスポート / インポート, IMPO / EXPO) and the review proposal saved
// as a workbook (エクセル保存 on the proposal page).
#include <QObject>
#include <filesystem>

#include "exchange/SectionCsv.h"

namespace dorvo::ui {
class DataEntryWindow;
}

namespace dorvo::app {

struct AppServices;
class FrameController;
class MainWindow;

class ExchangeCommands : public QObject {
    Q_OBJECT
  public:
    ExchangeCommands(AppServices& services, FrameController& controller, MainWindow& frame);

    void Export(CsvSection section);
    void Import(CsvSection section);
    void SaveProposalWorkbook();
    // The proposal page of newly opened sheets: its workbook button.
    void Attach(ui::DataEntryWindow* sheets);

  private:
    void ConnectCommands();
    bool LinkedShown() const;

    AppServices& s_;
    FrameController& controller_;
    MainWindow& frame_;
    std::filesystem::path importFolder_;  // the last folder an import read from, while the program runs
    std::filesystem::path exportFolder_;
};

}  // namespace dorvo::app
