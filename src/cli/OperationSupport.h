#pragma once
// What the file, simulation and period commands share: finding the data file and its period,
// answering the operations' questions from the command line, reporting refusals.
#include <optional>
#include <string>

#include "base/Prompter.h"
#include "cli/CliContext.h"
#include "dataset/Catalogue.h"

namespace dorvo::cli {

// Answers every question with the answer the command line was given (--yes, --overwrite).
class AnswerPrompter : public Prompter {
  public:
    explicit AnswerPrompter(bool answer) : answer_(answer) {}
    void Show(const Notice& notice) override { last = notice; }
    bool Confirm(const Notice& notice) override {
        last = notice;
        return answer_;
    }
    std::optional<Notice> last;

  private:
    bool answer_;
};

// The catalogue entry of data file NAME of the home; false (with a message) when there is none.
bool FindDataFile(CliContext& ctx, const std::string& name, CatalogueFile& file);
// The index of the period with 事業年度 `year`; false (with a message) when there is none.
bool FindPeriod(CliContext& ctx, const CatalogueFile& file, int year, int& index);

// A refusal: the system's own text on the error stream, exit code 2.
int Refuse(CliContext& ctx, const Notice& notice);

}  // namespace dorvo::cli
