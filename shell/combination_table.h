#pragma once
// The editor of a calculator's load combinations, under the N–M diagram of
// its chart window: one row per combination (名称, Nd, Md and the actions of
// the crack check), and the result of each row as the dialog checked it
// (比值 γ0Nd/Nu and 结论, the governing row marked 控制 and in bold).
//
// It holds no reference to the dialog: every edit hands the whole table to
// the owner's callback (which gives it to the dialog through
// LoadCombinationTable::SetCombinations), and the owner shows the table and
// its results back through ShowCombinations.
//
// A cell that is no number is marked (pale red) and not taken: the row keeps
// the value it had. A row added is taken once its Nd and Md are numbers;
// until then it stands in the editor only, marked, without a result.

#include <wx/panel.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/load_combinations.h"

class wxButton;
class wxGrid;
class wxGridEvent;

namespace shell {

// What the long-term action of a row (LoadCombination::Ml) is for the member:
// a moment of the eccentric compression members, the axial force of the
// tension member.
enum class LongTermAction { Moment, AxialForce };

class CombinationTable : public wxPanel {
public:
    enum Column { kName, kNd, kMd, kNs, kMs, kMl, kRatio, kVerdict, kColumns };

    using EditedCallback = std::function<void(std::vector<dialogs::LoadCombination>)>;

    CombinationTable(wxWindow* parent, LongTermAction longTerm, EditedCallback edited);

    // The dialog's table and its results. A table other than the one the
    // editor last handed on (a case opened) replaces the editor's rows and
    // marks; the same table refreshes the result columns only.
    void ShowCombinations(const std::vector<dialogs::LoadCombination>& rows,
                          const std::vector<dialogs::CombinationResult>& results);

    // What "添加组合" and "删除组合" do, and what an edit of a cell does
    // (the text as the user leaves it in the cell).
    void AddCombination();
    void DeleteCombination(int row);
    void EditCell(int row, int column, const std::string& text);

    int RowCount() const;
    std::string CellText(int row, int column) const;
    // A cell whose text is not taken: no number, or a name left empty.
    bool IsMarked(int row, int column) const;
    bool IsGoverning(int row) const;
    wxGrid* Grid() const { return grid_; }
    wxButton* AddButton() const { return addButton_; }
    wxButton* DeleteButton() const { return deleteButton_; }

private:
    // A row of the editor: the texts shown, and the combination last taken
    // from them (none while a row added has no Nd and Md yet).
    struct Row {
        std::vector<std::string> texts;  // by column, kName to kMl
        std::optional<dialogs::LoadCombination> taken;
    };

    // Reads the texts of a row into its combination, the cells that are no
    // number keeping the value taken before.
    void TakeRow(Row& row);
    std::vector<dialogs::LoadCombination> TakenRows() const;
    void HandOn();
    void OnCellChanged(wxGridEvent& event);
    // The grid from rows_ and results_.
    void Redraw();
    void FitColumns();

    std::vector<Row> rows_;
    std::vector<dialogs::CombinationResult> results_;  // one per taken row
    EditedCallback edited_;
    int redrawing_ = 0;
    wxGrid* grid_ = nullptr;
    wxButton* addButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
};

// The text of a value of the table as the editor first shows it: the
// shortest text that reads back as the same number ("1200", "0.35").
std::string CombinationValueText(double value);

}  // namespace shell
