#pragma once
// The joint-venture commands of the frame: ツール → 経常JV and the toolbar's JV1 open the
// joint-venture window (the data sheets closed and the explorer hidden while it is open; the
// list shown afresh), データ操作 → JVリスト登録 adds the dataset chosen in the explorer to the
// member list or takes it out again, and the window's calculation combines the checked members
// and shows the joint-venture notice in the preview. The member list is loaded once, when the
// program starts.
#include <memory>
#include <optional>

#include "app/commands/SubWindowCommand.h"
#include "dataset/ExplorerTree.h"
#include "scoring/JointVentureList.h"
#include "scoring/ReviewResult.h"

namespace dorvo::ui {
class JointVentureWindow;
}

namespace dorvo::app {

class JointVentureCommand : public SubWindowCommand {
    Q_OBJECT
  public:
    JointVentureCommand(AppServices& services, FrameController& controller, MainWindow& frame);
    ~JointVentureCommand() override;

    void Show();
    ui::JointVentureWindow* Window() const;
    ClassJV経審& List() { return *list_; }

    // The member name a dataset is registered under, and whether the list holds it.
    std::string MemberName(const ExplorerNode& node) const;
    bool IsRegistered(const ExplorerNode& node) const;
    // JVリスト登録 on the node chosen in the explorer: registered when it is not, else removed.
    void ToggleRegistration();
    // The checked members combined; the notice in the preview, or the message when none is checked.
    void Compute();
    const std::optional<ReviewResult>& LastResult() const { return result_; }

  private:
    void Register(const ExplorerNode& node);

    std::unique_ptr<ClassJV経審> list_;
    std::optional<ReviewResult> result_;
};

}  // namespace dorvo::app
