// The editor of the load combinations under the N–M diagram, as a user of a
// calculator reaches it: rows added and typed into the chart of the real
// rect-ecc calculator (run modally as the tool bar runs it), a row that is
// no number marked and not taken, the results and the governing row coming
// back, the calculator's check list and the diagram following, a row
// deleted, the table kept through a case file, and the calculator closed
// with the chart open leaving no window behind. The headers of each
// calculator's table: their units, and no column narrower than its header.
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/button.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/load_combinations.h"
#include "dialogs/registry.h"
#include "forms/conversion.h"
#include "forms/dialog_host.h"
#include "gui_test_support.h"
#include "res/rect_ecc_template.h"
#include "shell/combination_table.h"
#include "shell/form_view.h"
#include "shell/message_area.h"
#include "shell/nm_chart_window.h"
#include "shell/wx_dialog_host.h"
#include "shell/wx_text.h"

namespace {

using Table = shell::CombinationTable;

shell::FormView* ShownCalculator() {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* view = dynamic_cast<shell::FormView*>(window);
        if (view != nullptr && view->IsShown() && view->IsModal()) return view;
    }
    return nullptr;
}

int WindowsLeft() {
    int count = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        if (dynamic_cast<shell::FormView*>(window) != nullptr ||
            dynamic_cast<shell::NmChartWindow*>(window) != nullptr) {
            ++count;
        }
    }
    return count;
}

// The "nm" line of the calculator's check list; empty when it has none.
std::string NmLine(const shell::FormView& view) {
    for (const shell::MessageArea::ShownLine& line : view.MessageLine()->ShownLines()) {
        if (line.text.rfind("控制组合", 0) == 0) return line.text;
    }
    return {};
}

// A cell typed into through the grid's own editor, as a user leaves it.
void TypeIntoGrid(wxGrid& grid, int row, int column, const std::string& text) {
    grid.SetGridCursor(row, column);
    grid.EnableCellEditControl();
    wxGridCellEditor* editor = grid.GetCellEditor(row, column);
    if (auto* box = dynamic_cast<wxTextCtrl*>(editor->GetWindow())) box->SetValue(shell::FromUtf8(text));
    editor->DecRef();
    grid.DisableCellEditControl();  // saves the value: the grid raises its change
    gui_test::Pump(50);
}

void Press(wxButton* button) {
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    gui_test::Pump(30);
}

TEST(NmCombinationTable, EditedInTheChartOfTheRealCalculator) {
    std::vector<std::string> failures;
    auto expect = [&](bool holds, const std::string& what) {
        if (!holds) failures.push_back(what);
    };
    bool finished = false;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (shell::FormView* view = ShownCalculator()) view->EndModal(wxID_CANCEL);
    });
    watchdog.StartOnce(30000);

    const std::string casePath = ::testing::TempDir() + "nm_combinations_case.json";
    shell::WxDialogHost& host = shell::DialogHostInstance();
    std::unique_ptr<forms::CDialog> model = dialogs::FindCalculator("rect-ecc")->create(&host);
    auto* dialogTable = dynamic_cast<dialogs::LoadCombinationTable*>(model.get());
    ASSERT_NE(dialogTable, nullptr);
    wxTheApp->CallAfter([&] {
        shell::FormView* view = nullptr;
        gui_test::PumpUntil([&] { return (view = ShownCalculator()) != nullptr; });
        if (view == nullptr) {
            failures.push_back("the calculator did not show");
            return;
        }
        view->ShowDiagramChart();
        shell::NmChartWindow* chart = view->DiagramChart();
        Table* table = chart != nullptr ? chart->Combinations() : nullptr;
        if (table == nullptr) {
            failures.push_back("the chart has no table of combinations");
            return;
        }
        expect(table->RowCount() == 0 && !table->DeleteButton()->IsEnabled(),
               "a calculator without a table shows rows, or deletes one");
        const size_t pointsBefore = chart->Diagram() ? chart->Diagram()->designPoints.size() : 0;

        // A row added stands in the editor only until its Nd and Md are numbers.
        table->AddCombination();
        expect(table->RowCount() == 1 && table->CellText(0, Table::kName) == "组合 1",
               "\"添加组合\" gave no row \"组合 1\"");
        expect(table->CellText(0, Table::kVerdict) == "未计入" && table->IsMarked(0, Table::kNd),
               "a row without forces is not shown as left out");
        table->EditCell(0, Table::kNd, "1500");
        expect(dialogTable->Combinations().empty(), "a row without Md reached the dialog");
        table->EditCell(0, Table::kMd, "200");
        expect(dialogTable->Combinations().size() == 1 && dialogTable->Combinations()[0].Nd == 1500 &&
                   dialogTable->Combinations()[0].Md == 200 && !dialogTable->Combinations()[0].Ns,
               "the first row did not reach the dialog as typed");

        // The second, through the grid's editor, with a moment that is no number first.
        Press(table->AddButton());
        TypeIntoGrid(*table->Grid(), 1, Table::kNd, "2500");
        TypeIntoGrid(*table->Grid(), 1, Table::kMd, "9x0");
        expect(table->IsMarked(1, Table::kMd) && dialogTable->Combinations().size() == 1,
               "a moment of \"9x0\" was taken");
        expect(table->Grid()->GetCellBackgroundColour(1, Table::kMd) ==
                   shell::InputStateBackground(forms::InputState::Invalid),
               "a moment of \"9x0\" is not marked");
        TypeIntoGrid(*table->Grid(), 1, Table::kMd, "900");
        expect(dialogTable->Combinations().size() == 2 && !table->IsMarked(1, Table::kMd),
               "the second row typed into the grid did not reach the dialog");

        // The results come back, one per row, the governing one marked.
        const std::vector<dialogs::CombinationResult> results = dialogTable->CombinationResults();
        if (results.size() != 2) {
            failures.push_back("the dialog has " + std::to_string(results.size()) + " results");
            return;
        }
        for (int row = 0; row < 2; ++row) {
            const dialogs::CombinationResult& result = results[static_cast<size_t>(row)];
            const std::string verdict = table->CellText(row, Table::kVerdict);
            const std::string expected =
                std::string(calc::StatusText(result.check.status)) + (result.governing ? "（控制）" : "");
            expect(std::isfinite(result.ratio) &&
                       table->CellText(row, Table::kRatio) == forms::FormatFixed(result.ratio, 3),
                   "row " + std::to_string(row) + " shows the ratio " + table->CellText(row, Table::kRatio));
            expect(verdict == expected, "row " + std::to_string(row) + " reads " + verdict);
            expect(table->IsGoverning(row) == result.governing &&
                       table->Grid()->GetCellFont(row, Table::kVerdict).GetWeight() ==
                           (result.governing ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL),
                   "row " + std::to_string(row) + " is not shown as governing as it is");
        }
        const dialogs::CombinationResult& governing = results[0].governing ? results[0] : results[1];
        expect(results[0].governing != results[1].governing, "not one governing row");
        expect(NmLine(*view).find("“" + governing.name + "”（共2个组合）") != std::string::npos,
               "the check list does not name the governing row: " + NmLine(*view));
        expect(chart->Diagram() && chart->Diagram()->designPoints.size() == 2 &&
                   chart->Diagram()->designPoints[1].name == "组合 2" && pointsBefore == 1,
               "the diagram does not draw the two rows");

        // A force that is no number in a row taken: marked, the row keeps its value.
        table->EditCell(0, Table::kNd, "abc");
        expect(table->IsMarked(0, Table::kNd) && table->CellText(0, Table::kNd) == "abc" &&
                   dialogTable->Combinations()[0].Nd == 1500,
               "Nd = \"abc\" was taken or not marked");
        table->EditCell(0, Table::kNd, "1500");
        table->EditCell(0, Table::kNs, "1000");
        expect(dialogTable->Combinations()[0].Ns == 1000.0, "Ns was not taken");

        // Saved, the table emptied, opened again: the editor shows the case's rows.
        expect(!view->SaveCaseTo(casePath), "the case was not saved");
        table->DeleteCombination(1);
        table->DeleteCombination(0);
        expect(dialogTable->Combinations().empty() && table->RowCount() == 0 && NmLine(*view).empty(),
               "deleting both rows left a table or its check line");
        expect(chart->Diagram() && chart->Diagram()->designPoints.size() == 1 &&
                   chart->Diagram()->designPoints[0].name == "设计荷载",
               "without a table the diagram does not draw the calculator's own point");
        expect(!view->OpenCase(casePath), "the case did not open");
        expect(table->RowCount() == 2 && table->CellText(0, Table::kNs) == "1000" &&
                   table->CellText(1, Table::kMd) == "900" && !table->CellText(1, Table::kRatio).empty(),
               "the opened case's table is not in the editor");

        // A row deleted: the other governs alone.
        table->Grid()->SelectRow(0);
        Press(table->DeleteButton());
        expect(dialogTable->Combinations().size() == 1 && dialogTable->Combinations()[0].name == "组合 2" &&
                   table->RowCount() == 1 && table->IsGoverning(0),
               "\"删除组合\" did not take the selected row away");
        expect(NmLine(*view).find("“组合 2”（共1个组合）") != std::string::npos,
               "the check list did not follow the deletion: " + NmLine(*view));

        // The calculator closed while the chart is open.
        expect(chart->IsShown(), "the chart closed on its own");
        view->Close();
        finished = true;
    });
    const int result = host.RunModal(*model);
    watchdog.Stop();
    gui_test::Pump(100);
    std::remove(casePath.c_str());

    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_TRUE(finished);
    EXPECT_EQ(result, forms::IDCANCEL);
    EXPECT_EQ(WindowsLeft(), 0) << "a window outlived the calculator";
}

TEST(NmCombinationTable, HeadersShowTheUnitsOfEachCalculatorAndFitTheirColumns) {
    struct Case {
        const char* calculator;
        const char* longTermHeader;
    };
    for (const Case& c : {Case{"rect-ecc", "Ml (kN·m)"}, Case{"circ-ecc", "Ml (kN·m)"},
                          Case{"tension", "Nl (kN)"}}) {
        SCOPED_TRACE(c.calculator);
        forms::RecordingHost host;
        std::unique_ptr<forms::CDialog> model = dialogs::FindCalculator(c.calculator)->create(&host);
        model->Create();
        auto* view = new shell::FormView(nullptr, *model);
        view->Show();
        view->ShowDiagramChart();
        gui_test::Pump(100);
        ASSERT_NE(view->DiagramChart(), nullptr);
        Table* table = view->DiagramChart()->Combinations();
        ASSERT_NE(table, nullptr);
        wxGrid& grid = *table->Grid();
        const std::vector<std::string> headers = {"名称",      "Nd (kN)",        "Md (kN·m)", "Ns (kN)",
                                                  "Ms (kN·m)", c.longTermHeader, "比值 γ0Nd/Nu", "结论"};
        wxClientDC dc(&grid);
        dc.SetFont(grid.GetLabelFont());
        for (int column = 0; column < Table::kColumns; ++column) {
            const wxString label = grid.GetColLabelValue(column);
            EXPECT_EQ(shell::ToUtf8(label), headers[static_cast<size_t>(column)]);
            EXPECT_GT(grid.GetColSize(column), dc.GetTextExtent(label).x) << shell::ToUtf8(label);
        }
        // The whole table shows in the window: no column hidden behind a scroll bar.
        const int columnsWidth = grid.GetRowLabelSize() + [&] {
            int width = 0;
            for (int column = 0; column < Table::kColumns; ++column) width += grid.GetColSize(column);
            return width;
        }();
        EXPECT_LE(columnsWidth, grid.GetClientSize().x);
        EXPECT_TRUE(table->GetScreenRect().Intersect(view->DiagramChart()->GetScreenRect()) ==
                    table->GetScreenRect());
        view->Destroy();
        gui_test::Pump(50);
    }
    EXPECT_EQ(WindowsLeft(), 0);
}

}  // namespace
