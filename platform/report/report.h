#pragma once
// The report control: a plain object that holds the settings of the next run and, when its action is set to
// 1, runs the report into the preview window. Setting a property never fails and never reads anything; the
// run checks everything. The run never changes a setting: the file name, formula, sort fields, parameter
// fields, title and geometry stay as they were, and clearing sort and parameter fields is the caller's job.
// A title therefore stays for every later run until it is set again; a caller that wants the template's own
// title sets "".
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/report/data_reader.h"

namespace report {

class Report {
  public:
    using ReaderFactory = std::function<std::unique_ptr<DataReader>()>;

    // Runs read QUILRY.MDB in the current folder of the moment.
    Report();
    // Runs read through readers made by the factory, one per run.
    explicit Report(ReaderFactory readers);

    const std::string& ReportFileName() const { return fileName_; }
    void SetReportFileName(std::string name) { fileName_ = std::move(name); }
    const std::string& SelectionFormula() const { return formula_; }
    void SetSelectionFormula(std::string formula) { formula_ = std::move(formula); }
    // Indexed from 0; an index never set reads "".
    std::string SortFields(int index) const;
    void SetSortFields(int index, std::string field);
    std::string ParameterFields(int index) const;
    void SetParameterFields(int index, std::string field);
    // "" shows the template's own title.
    const std::string& WindowTitle() const { return title_; }
    void SetWindowTitle(std::string title) { title_ = std::move(title); }
    // The preview window's place and size in screen pixels.
    int WindowLeft() const { return left_; }
    void SetWindowLeft(int left) { left_ = left; }
    int WindowTop() const { return top_; }
    void SetWindowTop(int top) { top_ = top; }
    int WindowWidth() const { return width_; }
    void SetWindowWidth(int width) { width_ = width; }
    int WindowHeight() const { return height_; }
    void SetWindowHeight(int height) { height_ = height; }

    // 1 runs the report into the preview window and returns once the preview is shown. A failure raises the
    // engine's numbered error (29001-29008) and shows nothing. Any other action raises 380.
    void SetAction(int action);

  private:
    void run();

    ReaderFactory readers_;
    std::string fileName_;
    std::string formula_;
    std::map<int, std::string> sortFields_;
    std::map<int, std::string> parameterFields_;
    std::string title_;
    int left_ = 50;
    int top_ = 50;
    int width_ = 700;
    int height_ = 500;
};

}  // namespace report
