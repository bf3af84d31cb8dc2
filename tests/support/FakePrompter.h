#pragma once
// A Prompter that records what it was asked and answers as told.
#include <vector>

#include "base/Prompter.h"

namespace dorvo::test {

class FakePrompter : public Prompter {
public:
    void Show(const Notice& notice) override { shown.push_back(notice); }
    bool Confirm(const Notice& notice) override {
        asked.push_back(notice);
        return answer;
    }
    std::vector<Notice> shown;
    std::vector<Notice> asked;
    bool answer = true;
};

}  // namespace dorvo::test
