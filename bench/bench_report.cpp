// A 1,000-person phone list: laid out by the report engine and written to PDF through the report painter,
// against the same lines drawn with QPainter straight into a PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/qt_main.h"
#include "platform/qt/report_painter.h"
#include "platform/report/engine.h"
#include "platform/runtime/files.h"

namespace {

// The row count for both benchmarks: people() builds this many rows, and phoneData copies each of
// them into the table, so both PDFs hold the same 1,000 lines.
constexpr int kPeople = 1000;

// The engine benchmark writes this definition to phone2.rpt and runs it by that name. The source
// name and the column names must match the table that phoneData builds.
const char* const kPhoneList = R"rpt(
report "Phone/Address List"
page letter portrait margin 0.5in
font 8pt
source [Scout - Personal]
order LastName, FirstName
page-header
  text 0in * "Phone/Address List" size 14pt bold center
  line
end
page-footer
  text 0in * "Page " & page() & " of " & pages() right
end
detail
  row
    text 0in 1.8in LastName & ", " & FirstName
    text 1.85in 1in HomePhone
    text 2.9in 2.6in Address
    text 5.55in * City & ", " & State & "  " & Zip
  end
end
)rpt";

// The city field already holds city, state and zip joined together for direct drawing. phoneData
// instead passes the three parts as separate columns.
struct Person {
    std::string last;
    std::string first;
    std::string phone;
    std::string address;
    std::string city;
};

const std::vector<Person>& people() {
    // The list is built once, on first use, so both benchmarks share it and no generation time
    // falls inside a timed loop. Last names scatter by (i * 7919) % 1000: i=1 gives Lastname919
    // and i=2 gives Lastname838, so the report's ordering has real sorting to do.
    static const std::vector<Person> list = [] {
        std::vector<Person> out;
        for (int i = 0; i < kPeople; ++i) {
            const std::string n = std::to_string(i);
            out.push_back({"Lastname" + std::to_string((i * 7919) % kPeople), "First" + n, "(555) 555-" + n,
                           n + " Maple Street, Apt " + n, "Springfield, IL  62701"});
        }
        return out;
    }();
    return list;
}

report::MemoryReader phoneData() {
    // The column order here must match the value order passed to each addRow below.
    report::Table t("Scout - Personal", {{"LastName", report::ValueType::Text},
                                         {"FirstName", report::ValueType::Text},
                                         {"HomePhone", report::ValueType::Text},
                                         {"Address", report::ValueType::Text},
                                         {"City", report::ValueType::Text},
                                         {"State", report::ValueType::Text},
                                         {"Zip", report::ValueType::Text}});
    for (const Person& p : people()) {
        t.addRow({p.last, p.first, p.phone, p.address, "Springfield", "IL", "62701"});
    }
    report::MemoryReader reader;
    reader.add(std::move(t));
    return reader;
}

std::filesystem::path scratchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "quill-bench-report";
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_ReportEngineToPdf(benchmark::State& state) {
    const auto folder = scratchFolder();
    runtime::writeWholeFile(folder / "phone2.rpt", kPhoneList);
    // The request names the report file relatively, so the working folder must be the one where
    // phone2.rpt was just written.
    std::filesystem::current_path(folder);
    report::MemoryReader reader = phoneData();
    const QString pdf = QString::fromStdString((folder / "engine.pdf").string());
    for (auto _ : state) {
        const report::RunRequest request{"phone2.rpt", "", {}, {}, "", runtime::Date::fromYmd(2026, 3, 5)};
        // Each iteration runs the full layout and rewrites engine.pdf.
        const report::RunResult result = report::runReport(request, reader);
        report::writePdf(*result.document, pdf, "Phone/Address List");
    }
}

// The same lines, fonts and page breaks, drawn directly.
void BM_QPainterStraightToPdf(benchmark::State& state) {
    const QString pdf = QString::fromStdString((scratchFolder() / "direct.pdf").string());
    for (auto _ : state) {
        // The writer and painter are created inside the loop so that each iteration starts and
        // finishes its own PDF; the painter ends when it goes out of scope.
        QPdfWriter writer(pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(1200);
        QPainter painter(&writer);
        // At 1200 dpi, scaling by 1200/72 lets the coordinates below be given in points on the 612
        // by 792 letter page.
        painter.scale(1200 / 72.0, 1200 / 72.0);
        QFont font(QStringLiteral("DejaVu Sans"));
        // The logical dpi is 1200, so this sets 8 * 72 / 1200 = 0.48, which the 16.67x scale
        // brings back to 8 pt on the page.
        font.setPointSizeF(8 * 72.0 / writer.logicalDpiY());
        painter.setFont(font);
        double y = 60;
        for (const Person& p : people()) {
            // Rows start at y = 60 and advance 9.6 pt, so about 71 rows (y up to 740) fit before a
            // new page.
            if (y > 740) {
                writer.newPage();
                y = 60;
            }
            painter.drawText(QPointF(36, y), QString::fromStdString(p.last + ", " + p.first));
            // Each x position is the report's column offset plus the 36 pt margin: 1.85in gives
            // 169, 2.9in gives 245 and 5.55in gives 436.
            painter.drawText(QPointF(169, y), QString::fromStdString(p.phone));
            painter.drawText(QPointF(245, y), QString::fromStdString(p.address));
            painter.drawText(QPointF(436, y), QString::fromStdString(p.city));
            y += 9.6;
        }
    }
}

BENCHMARK(BM_ReportEngineToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterStraightToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithQt<QGuiApplication>(argc, argv);
}
